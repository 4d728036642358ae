/*
 * Plays through hiring managers by tapping the real windows, then compares what the windows show
 * with the state of the cards. Most steps go through one tap helper that waits half a second, so
 * each tap meets a window that has had time to react. Cards are shared through a singleton, which
 * lets a test grant pieces directly and later read which position a card holds.
 */
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "play/GameTest.h"

namespace pebblor {
namespace {

class ManagerWindowsTest : public GameTest {
 protected:
  static ManagerCardInfo& Card(int id) { return *ManagerCardMgr::Instance().GetCardInfo(id); }
  void Tap(std::string_view path) { Run(Format("tap {0}\nwait 0.5", path)); }
  // Taps whatever that window's finger is on.
  void FollowFinger(std::string_view window) {
    // Taps only the first active finger and returns at once, so the search never goes on over
    // nodes that the tap may have changed.
    for (Node* node : NodePath::Get(window).Descendants()) {
      if (node->Name() == "Tutorial" && node->ActiveInScene()) return Tap(node->Path());
    }
    FAIL() << window << " shows no finger";
  }
  // Joins the descriptions of all upgrade rows into one string, so a change in any row makes two
  // sheets differ. It opens and closes the window itself, so the caller must have the way to it
  // clear.
  std::string MachineSheet() {
    Run("open MachineUpgradeWindow\nwait 0.5");
    std::string text;
    for (const Node* row : NodePath::FindAll("Box_Upgrade/list/Up01")) text += row->Get<Text>("txtDesc").GetText();
    Run("close MachineUpgradeWindow\nwait 0.5");
    return text;
  }
};

TEST_F(ManagerWindowsTest, TheTutorialLeadsFromTheFreeChestToAHireThatChangesTheSheet) {
  StartPastTutorial({"MgrTutorialID 1", "MissionGuide 0"});
  // With every other card unlocked, the tutorial's card is far down the list.
  for (ManagerCardInfo* card : ManagerCardMgr::Instance().GetUnlockList(false)) card->AddPiece(1);
  Card(ManagerCardMgr::kTutorialMgrCardID).AddPiece(500);
  // Taken before any hire, as the last line of the test compares against it.
  const std::string before = MachineSheet();

  Tap("BtnChest");
  Run("tap Win_ChestWindow/btnClose\nwait 2\ntap Win_ChestWindow/btnClose\nwait 20");
  ASSERT_FALSE(IsOpen("ChestWindow")) << "one reward takes two taps";
  Tap("BtnManagers");
  FollowFinger("Win_ManagerPositionWindow");
  // While the finger points at a card the list's scrolling is off. It must be on again when the
  // window is next opened without the tutorial, which is checked below.
  EXPECT_FALSE(NodePath::Get("Win_ManagersWindow/Root/bg/Box_Managers").Get<ScrollView>("").Enabled());
  FollowFinger("Win_ManagersWindow");

  EXPECT_EQ(Card(ManagerCardMgr::kTutorialMgrCardID).GetAssignID(), 1);
  EXPECT_EQ(ManagerCardMgr::Instance().TutorialType(), MgrTutorialType::Finished);
  EXPECT_FALSE(IsOpen("ManagersWindow"));
  EXPECT_FALSE(IsShown("Manager01/Tutorial"));
  Tap("cell#2/Manager01");
  EXPECT_TRUE(NodePath::Get("Win_ManagersWindow/Root/bg/Box_Managers").Get<ScrollView>("").Enabled());
  Run("close ManagersWindow\nclose ManagerPositionWindow");
  EXPECT_NE(MachineSheet(), before);
}

TEST_F(ManagerWindowsTest, ResetReleasesTheCardsOwnPositionAndALockedCardDoesNothing) {
  StartPastTutorial({"MgrTutorialID 3"});
  // One piece is enough to unlock this card, which puts it first in the list, ahead of the locked
  // ones.
  Card(1006).AddPiece(1);
  Tap("BtnManagers");
  Tap("cell#2/Manager01");
  // The second card is still locked, so the tap must neither hire nor close the window.
  Tap("cell#2/Card/Btn_Hire");
  EXPECT_TRUE(IsOpen("ManagersWindow"));
  Tap("cell/Card/Btn_Hire");
  EXPECT_EQ(Card(1006).GetAssignID(), 2);

  Tap("cell#2/Manager01/ManagerIcon/magnifier");
  EXPECT_EQ(Run("text Win_ManagerShowWindow/Root/bg/Title/txtName"), "Zefa");
  Tap("Btn_great");

  // Opens the list from position 3 although the card works at position 2. The button must read the
  // card's own position: Reset frees position 2, and the assigned number falls back to 0, meaning
  // none.
  Tap("cell#3/Manager01");
  EXPECT_EQ(Run("text cell/Card/Btn_Hire/Text"), "Reset");
  Tap("cell/Card/Btn_Hire");
  EXPECT_EQ(Card(1006).GetAssignID(), 0);
  EXPECT_EQ(Run("text cell/Card/Btn_Hire/Text"), "Hire");
  EXPECT_TRUE(IsShown("cell#2/Manager01/Add"));

  Tap("Getmanager/Btn");
  EXPECT_EQ(Run("windows"), "BattleWindow ShopWindow");
}

TEST_F(ManagerWindowsTest, APositionCostsDiamonds) {
  StartPastTutorial({"MgrTutorialID 3"});
  Tap("BtnManagers");
  Tap("Extra/Btn_unlock");
  EXPECT_TRUE(IsOpen("MsgTipWindow"));
  EXPECT_FALSE(IsShown("cell#5/Manager01"));

  // The inner call reads the price from the button, and exactly that sum is granted. The balance
  // was too small for the first tap, and ending at 0 shows that the full price was taken.
  Run(Format("diamonds {0}", Run("text Extra/Btn_unlock/Text")));
  Tap("Extra/Btn_unlock");
  EXPECT_TRUE(IsShown("cell#5/Manager01/Add"));
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
}

TEST_F(ManagerWindowsTest, AnAreasOwnPageSellsPositionsAndListsOnlyItsCards) {
  StartPastTutorial({"MgrTutorialID 3"});
  Run("diamonds 50\nopen OfficeUpgradeWindow\nwait 0.5");
  // Its tab is hidden while managers work on shared positions.
  NodePath::Get("Win_OfficeUpgradeWindow").Get("Root/bg/Box_Managers").SetActive(true);
  Run("wait 0.1");
  Tap("Extra/Btn_unlock");
  Tap("list/Manager01#2");
  EXPECT_EQ(Run("text cell/Card/Skills/txtTitle"), "Office");
  Tap("Getmanager/Btn");
  // Lists the windows still open, so this also proves that the office window and the card list
  // were closed on the way to the shop.
  EXPECT_EQ(Run("windows"), "BattleWindow ShopWindow");
}

TEST_F(ManagerWindowsTest, ACardAtTheTopLevelHasAFullBarAndNoNextValue) {
  StartPastTutorial({"MgrTutorialID 3"});
  // Enough pieces to pass every level, whereas the other card gets one and stays at the start. The
  // first cell then shows a full bar without a next value, and the second still has one.
  Card(4005).AddPiece(1'000'000);
  Card(1001).AddPiece(1);
  Tap("BtnManagers");
  Tap("cell/Manager01");
  EXPECT_EQ(Run("text cell/Card/Skills/txtTitle"), "Auto Area");
  EXPECT_EQ(NodePath::Get("cell/Card").Get<Image>("Slider/imgFill").FillAmount(), 1);
  EXPECT_FALSE(IsShown("cell#1/Card/Skills/txtNext"));
  EXPECT_TRUE(IsShown("cell#2/Card/Skills/txtNext"));
}

}  // namespace
}  // namespace pebblor
