/*
 * Opens a rewarded advert from the shop twice, closing the first early and letting the second run
 * on, and checks that only the second uses up a free chest. A chest with a price, tapped by its
 * place on the screen, shows whether taps reach the shop beneath the card.
 */
#include <fstream>

#include "model/currency/CurrencyMgr.h"
#include "platform/outside/local/Journal.h"
#include "platform/ui/Canvas.h"
#include "play/GameTest.h"

namespace pebblor {
namespace {

class RewardedAdvertTest : public GameTest {
 protected:
  int Journalled(std::string_view text) const {
    std::ifstream file(temp.Path() / Journal::kFile);
    int count = 0;
    // A line adds one at most, however often it holds the text.
    for (std::string line; std::getline(file, line);) count += line.find(text) != line.npos;
    return count;
  }
};

TEST_F(RewardedAdvertTest, OnlyAWatchedCardPaysAndTheGameUnderItHearsNoTap) {
  StartPastTutorial();
  Run("diamonds 1000\n open ShopWindow\n wait 1");
  // Taken before the card covers the shop, so that later taps hit this point whatever lies on top.
  const Vec2 buy = Canvas::InterfaceToScreen(NodePath::Get("Rare/BG/btnBuy").Position());
  const auto buysAChest = [&] {
    const double diamonds = CurrencyMgr::Instance().Diamond();
    Run(Format("tap {0} {1}\n wait 0.5", buy.x, buy.y));
    return CurrencyMgr::Instance().Diamond() < diamonds;
  };

  Run("tap Free/BG/btnBuy\n wait 1");
  ASSERT_TRUE(IsShown("HouseAdCard"));
  EXPECT_FALSE(buysAChest());
  Run("tap HouseAdCard/Btn_close\n wait 10");
  EXPECT_FALSE(IsShown("HouseAdCard"));
  EXPECT_EQ(Run("text Free/BG/btnBuy/layout/Text"), "Free[5/5]");
  EXPECT_TRUE(buysAChest());

  Run("tap Free/BG/btnBuy\n wait 15");
  EXPECT_FALSE(IsShown("HouseAdCard"));
  EXPECT_EQ(Run("saved FreeChestCount"), "4");
  // Both cards count as shown, but only one as rewarded.
  EXPECT_EQ(Journalled(R"("service":"primary","name":"ad_Total_Reward_Showed")"), 2);
  EXPECT_EQ(Journalled(R"("service":"primary","name":"ad_Reward_Count_1")"), 1);
}

}  // namespace
}  // namespace pebblor
