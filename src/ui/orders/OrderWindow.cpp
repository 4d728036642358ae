/*
 * Shows the current world's order with a picture of the chosen building, and offers the actions
 * that the order's state allows. OpenWindow stores the building, OnPreOpen fetches the order, and
 * RefreshOrder draws both. From then on the RefreshOrder message redraws everything, while
 * OnUpdate ticks the clock and polls for a change of state. Accepting, collecting, the advert and
 * dropping a late order close the window; the paid refresh does not.
 */
#include "ui/orders/OrderWindow.h"

#include "framework/TimeText.h"
#include "model/ads/QelAdMgr.h"
#include "model/orders/OrderMgr.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/production/town/BuildingArea.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {
namespace {

// A run of house models that take turns in one image.
struct SharedImage {
  // Both ends belong to the run.
  int firstModel;
  int lastModel;
  std::string_view name;
};
constexpr std::array kSharedImages{SharedImage{2, 5, "House02"}, SharedImage{6, 9, "House03"}};

struct Picture {
  std::string image;
  // Empty where the image has its own.
  std::string sprite;
};

// Names the image node to show and, for a shared image, the sprite to put in it. Model 3 falls in
// the run 2 to 5 and gives House02 with house_0003; model 12 is in no run and gives House12 with
// no sprite.
Picture PictureOf(int modelID, bool roadBuilt) {
  if (modelID == BaseAreaBuilding::kNoModel) return {roadBuilt ? "P" : "Road", {}};
  for (const SharedImage& shared : kSharedImages) {
    if (modelID < shared.firstModel || modelID > shared.lastModel) continue;
    return {std::string(shared.name), Format("house_{0:0000}", modelID)};
  }
  return {Format("House{0:00}", modelID), {}};
}

}  // namespace

void OrderWindow::OpenWindow(const BaseAreaBuilding* building) {
  if (!building) {
    Log::Error("OrderWindow was opened without a building");
    return;
  }
  // Stored before Open, because OnPreOpen draws the picture from these fields.
  m_curAreaBuilding = building;
  m_modelBuildingID = building->ModelBuildingID();
  m_buildingID = building->Index();
  Open();
}

void OrderWindow::InitCtrl() {
  Bind(m_acceptTr, "Root/bg/Accept");
  Bind(m_txtDesc, "Root/bg/Content/1/Text");
  Bind(m_txtBrick, "Root/bg/Order_info/Text_brick");
  Bind(m_txtTime, "Root/bg/Order_info/Text_time");
  Bind(m_txtReward, "Root/bg/Order_info/Orderdetails/reward/Text");
  Bind(m_txtRefreshTime, "Root/bg/Accept/Text_refresh/Text");
  Bind(m_txtBtnReward, "Root/bg/DoOrder/Btn_Reward/Text");
  Bind(m_imgFill, "Root/bg/Order_info/slider/imgFill");

  CloseOnClick("Root/bg/Btn_closed");
  OnClick("Root/bg/Accept/Btn_Accept", &OrderWindow::OnAcceptClick);
  // Reads m_curOrderInfo at the click, since each opening sets it anew.
  OnClick("Root/bg/Accept/Btn_Refresh", [this] { m_curOrderInfo->DiamondRandom(); });
  m_btnReward = &OnSilentClick("Root/bg/DoOrder/Btn_Reward", [this] { OnRewardClick(); });
  m_btnAd = &OnClick("Root/bg/DoOrder/layout/Btn_ads", &OrderWindow::OnAdClick);
  m_btnOutTime = &OnClick("Root/bg/DoOrder/layout/Btn_Refresh", &OrderWindow::OnOutTimeClick);

  const Node& bg = GetNode().Get("Root/bg");
  Util::SetText(&bg.Get<Text>("DoOrder/layout/Btn_ads/layout/Text"), "Add {0} minute", OrderInfo::kAdRewardMin);
  bg.Get<Text>("Accept/Btn_Refresh/Text").SetText(FormatNumber(OrderInfo::kRefreshCost));
  // Gathers the images that RefreshPicture switches; one whose name contains "people" is left out,
  // so the choice of house does not hide it.
  for (const Node& child : bg.Get("Content/bg").Children()) {
    Image* image = child.GetComponent<Image>();
    if (image && child.Name().find("people") == std::string::npos) m_imgBuildingList.push_back(image);
  }
}

void OrderWindow::OnPreOpen() {
  m_curOrderInfo = OrderMgr::Instance().CurOrder();
  RefreshOrder();
}

void OrderWindow::InitMsg() { m_listeners.Add(SendType::RefreshOrder, this, &OrderWindow::RefreshOrder); }

void OrderWindow::OnUpdate() {
  if (!HasOpen() || !m_curOrderInfo) return;
  if (m_refreshTimer.Tick()) RefreshTime();
  // Catches a change of state that came without a message. RefreshPanels stores the new state, so
  // one change brings one redraw.
  if (m_curOrderInfo->State() != m_state) Refresh();
}

void OrderWindow::RefreshOrder() {
  if (!m_curOrderInfo) return;
  // Refresh writes the full time limit, which RefreshTime must then replace with the time left
  // while the order runs.
  Refresh();
  RefreshTime();
}

void OrderWindow::Refresh() {
  m_txtBrick->SetText(FormatNumber(m_curOrderInfo->Target()));
  m_txtTime->SetText(MinutesText(m_curOrderInfo->TargetTime()));
  m_txtReward->SetText(FormatNumber(m_curOrderInfo->TargetReward()));
  m_txtBtnReward->SetText(m_txtReward->GetText());
  RefreshPanels();
  RefreshPicture();
}

// Idle shows the accept panel, Doing the advert button, OutTime that button and the one for
// dropping the order, and Done the reward button.
void OrderWindow::RefreshPanels() {
  m_state = m_curOrderInfo->State();
  m_txtDesc->SetActive(m_state != OrderState::Idle);
  m_acceptTr->SetActive(m_state == OrderState::Idle);
  m_btnAd->GetNode().SetActive(m_state == OrderState::Doing || m_state == OrderState::OutTime);
  m_btnReward->GetNode().SetActive(m_state == OrderState::Done);
  m_btnOutTime->GetNode().SetActive(m_state == OrderState::OutTime);
}

void OrderWindow::RefreshPicture() {
  const Picture picture = PictureOf(m_modelBuildingID, m_curAreaBuilding && m_curAreaBuilding->Area().IsRoadBuilt());
  for (Image* image : m_imgBuildingList) {
    const bool shown = image->GetNode().Name() == picture.image;
    image->GetNode().SetActive(shown);
    // Set at each draw, as another model of the same run may have used the image last.
    if (shown && !picture.sprite.empty()) Util::SetSprite(image, picture.sprite, "House");
  }
}

void OrderWindow::RefreshTime() {
  m_refreshTimer.Reset();
  const OrderState state = m_curOrderInfo->State();
  if (state == OrderState::Doing) m_txtTime->SetText(MinutesText(m_curOrderInfo->RemainTime()));
  if (state == OrderState::Idle) m_txtRefreshTime->SetText(MinutesText(m_curOrderInfo->RemainTime()));
  m_imgFill->SetFillAmount(m_curOrderInfo->GetProgress());
}

void OrderWindow::OnAcceptClick() {
  m_curOrderInfo->AcceptOrder(m_buildingID);
  Refresh();
  CloseWindow();
}

void OrderWindow::OnRewardClick() {
  PlayCollectSound();
  m_curOrderInfo->GetReward();
  CloseWindow();
}

void OrderWindow::OnAdClick() {
  // The order's pointer is captured, so the extra time goes to the order whose advert was watched,
  // even if m_curOrderInfo has changed since.
  QelAdMgr::Instance().ShowRewardAD("CompleteOrder", [this, order = m_curOrderInfo] {
    // The last bricks may have come during the advert, and more time would set the finished order running again.
    if (order->State() == OrderState::Doing || order->State() == OrderState::OutTime) order->AddMinute();
    Refresh();
    CloseWindow();
  });
}

void OrderWindow::OnOutTimeClick() {
  // Runs before the message is sent, so that a listener finds the order as this call leaves it.
  m_curOrderInfo->RandomOrder();
  Send::SendMsg(SendType::OrderCancel);
  CloseWindow();
}

}  // namespace pebblor
