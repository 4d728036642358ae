/*
 * Ties the current world's order to the site it is building on. CheckCurArea picks the first
 * incomplete site, and the panels, effects and bricks then follow m_curArea. Bricks are counted
 * here as they are thrown, ahead of the order's own count, and RefreshPiece brings the two back
 * together. The end of an order, by completion or by running out of time, first turns m_canClick
 * off, and the second step turns it on again.
 */
#include "scene/production/town/BuildingView.h"

#include "framework/AcNumMgr.h"
#include "framework/ObjectPool.h"
#include "framework/ToolMgr.h"
#include "framework/Util.h"
#include "framework/windows/UIRootTwoD.h"
#include "model/Screens.h"
#include "model/buildings/BuildingMgr.h"
#include "model/currency/CurrencyType.h"
#include "model/orders/OrderMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/NodeQuery.h"
#include "scene/RayTriggerProxy.h"
#include "scene/SceneScreens.h"
#include "scene/WorldModel.h"
#include "scene/production/town/BuildingModelView.h"
#include "services/SDKBundle.h"

namespace pebblor {
namespace {

// Above this height bricks are thrown from the second set of points.
constexpr float kOffsetHeight = 0.85f;
constexpr Vec3 kSmokeOffset{0, -0.1f, 0};

constexpr char kFinishOrderKey = 'a';
constexpr char kExpireOrderKey = 'o';

}  // namespace

void BuildingView::OnCreate() {
  Node& town = GetNode();
  town.AddMissingComponent<RayTriggerProxy>();
  for (const Node& point : town.Get("points").Children()) m_pointList.emplace_back(*this, point);
  for (const Node& point : town.Get("points2").Children()) m_offsetPointList.emplace_back(*this, point);

  Util::Bind(town, m_uiTr, "UI");
  m_bldUI.emplace(town.Get("UI/Bld_UI"), [this] { OnOrderClick(); });
  Util::Bind(town, m_unlockUI, "UI/Unlock");
  Util::Bind(town, m_txtUnlockCost, "UI/Unlock/Canvas/Image/Text_money");
  Util::Bind(town, m_imgLock, "UI/Unlock/Canvas/Image/Btn/bg_gray");
  Util::OnClick(town.Get<Button>("UI/Unlock/Canvas/Image/Btn"), [this] { OnUnlockClick(); });
  Util::Bind(town, m_psSmoke, "Effect_Smoke");

  // Sites are kept in child order, and Init pairs them by index with the infos of BuildingMgr.
  for (Node* site : ChildrenNamed(town.Get("Town"), "Bld")) m_areaList.emplace_back(*site);
}

void BuildingView::Init() {
  const int worldID = WorldMgr::Instance().CurWorldID();
  m_orderInfo = OrderMgr::Instance().GetOrderInfo(worldID);
  // The view may have gone back to the pool between the two steps of an order's end, with taps
  // still off.
  m_canClick = true;
  ShowWorldVariants(GetNode());
  for (int index = 0; BuildingArea & area : m_areaList) {
    area.SetInfo(*BuildingMgr::Instance().GetInfo(worldID, index++), *m_orderInfo);
  }
  CheckCurArea();
}

void BuildingView::Recycle() {
  // The points outlive a stay in the pool, so a forklift's claim from the last visit has to be
  // dropped here.
  for (BuildingPoint& point : m_pointList) point.SetInUse(false);
  for (BuildingPoint& point : m_offsetPointList) point.SetInUse(false);
  for (BuildingArea& area : m_areaList) area.Recycle();
  ObjectPool::Instance().Recycle(GetNode());
}

void BuildingView::CheckCurArea() {
  const auto open =
      std::ranges::find_if(m_areaList, [](const BuildingArea& area) { return !area.Info().IsComplete(); });
  // The pointer is into m_areaList and is null once every site is complete, which hides the panels
  // and leaves no building to show bricks on.
  m_curArea = open == m_areaList.end() ? nullptr : &*open;
  RefreshUI(false);
  RefreshBuildingModel();
}

BaseAreaBuilding* BuildingView::OrderBuilding() const { return m_curArea ? m_curArea->OrderBuilding() : nullptr; }

void BuildingView::OnUpdate() {
  // m_orderInfo is null until Init has run.
  if (!m_orderInfo || m_orderInfo->State() == OrderState::Idle) return;
  if (m_refreshTimer.Tick()) Panel().RefreshProgress(*m_orderInfo);
  if (m_orderInfo->State() == OrderState::Doing) ReadDeveloperKeys();
}

void BuildingView::ReadDeveloperKeys() {
  const bool finish = Input::KeyPressed(kFinishOrderKey);
  if (!(finish || Input::KeyPressed(kExpireOrderKey)) || !SDKBundle::IsEnableDevMode()) return;
  if (finish) {
    m_orderInfo->AddBrick(m_orderInfo->Target());
  } else {
    m_orderInfo->UseUpTime();
  }
}

BuildingPoint* BuildingView::GetPoint(Vec3 forkliftPos) {
  // m_curHeight is as fresh as the last GetBrickPoint call. At exactly 0.85 the first set is still
  // used.
  std::vector<BuildingPoint>& points = m_curHeight > kOffsetHeight ? m_offsetPointList : m_pointList;
  if (points.empty()) return nullptr;
  // The view needs a name: a filter view is not a borrowed range, so min_element on a temporary
  // would give no usable iterator.
  auto free = points | std::views::filter([](const BuildingPoint& point) { return !point.InUse(); });
  const auto nearest = std::ranges::min_element(
      free, {}, [forkliftPos](const BuildingPoint& point) { return distance(point.GetPos(), forkliftPos); });
  // The point is handed out unmarked; claiming it with SetInUse is left to the caller. The random
  // fallback means that a point may be shared.
  return nearest != free.end() ? &*nearest : &points[Random::Range(0, static_cast<int>(points.size()))];
}

Vec3 BuildingView::GetBrickPoint() {
  const Vec3 point = m_curArea ? m_curArea->GetBrickPoint() : GetNode().Position();
  // This also decides which set GetPoint draws from, so the call matters even where its result is
  // dropped, as in RefreshBuildingModel.
  m_curHeight = point.y;
  return point;
}

void BuildingView::AddBrick(float delayTime) {
  // Bricks that arrive when the order is no longer Doing are not shown.
  if (m_orderInfo->State() != OrderState::Doing) return;
  ++m_curBrickCount;
  ShowBrickCount(delayTime);
}

void BuildingView::RefreshPiece() {
  // Replaces the running count, bricks in the air included, with what the order has recorded, and
  // shows it without delay.
  m_curBrickCount = m_orderInfo->CurBrick();
  ShowBrickCount(0);
}

void BuildingView::ShowBrickCount(float delayTime) {
  BaseAreaBuilding* building = OrderBuilding();
  if (!building || m_curBrickCount == 0) return;
  const float progress = Progress(static_cast<float>(m_curBrickCount), static_cast<float>(m_orderInfo->Target()));
  building->RefreshProgress(progress, delayTime);
}

void BuildingView::RefreshBuildingModel() {
  if (m_curArea) m_curArea->RefreshBuildingModel();
  RefreshPiece();
  // Comes last, because the landing height depends on the models and pieces refreshed just before.
  GetBrickPoint();
}

void BuildingView::RefreshUI(bool accept) {
  m_uiTr->SetActive(m_curArea != nullptr);
  if (!m_curArea) return;
  m_uiTr->SetPosition(m_curArea->GetCenterPos());
  // Has to be set before RefreshUnlock, which does nothing while this sign is hidden.
  m_unlockUI->SetActive(!accept && !m_curArea->Info().IsUnlock());
  if (accept) {
    Panel().PopUp();
  } else {
    Panel().SetShown(m_orderInfo->State() != OrderState::Idle);
    m_txtUnlockCost->SetText(AcNumMgr::ACNum(m_curArea->Info().GetUnlockCost()));
    RefreshUnlock();
  }
  Panel().Refresh(*m_orderInfo);
}

void BuildingView::RefreshUnlock() {
  if (m_curArea && m_unlockUI->ActiveSelf()) m_imgLock->SetActive(!m_curArea->Info().CanUnlock());
}

void BuildingView::OnUnlockClick() {
  if (!m_canClick || !m_curArea) return;
  if (!m_curArea->Info().CanUnlock()) {
    Screens::Instance().ShowTip("Not much cash");
    return;
  }
  m_curArea->Info().Unlock();
  PlayUpgradeEffect();
  RefreshUI(false);
  RefreshBuildingModel();
}

void BuildingView::OnOrderClick() {
  if (m_canClick && m_curArea) SceneScreens::Instance().OpenOrderWindow(OrderBuilding());
}

void BuildingView::BeginComplete() {
  m_canClick = false;
  // m_curArea is left as it is, even if this was the site's last building, because Complete still
  // needs its centre.
  m_curArea->Info().CompleteBuilding(m_orderInfo->OrderBuildingID());
}

void BuildingView::Complete(int reward) {
  m_canClick = true;
  // The coins start on the canvas of the System windows, so the site's centre goes from world to
  // UI coordinates and then to that canvas's world space.
  const Vec3 onCanvas = ToolMgr::WorldPosToUI(m_curArea->GetCenterPos(), *Camera::Main());
  const Vec3 start = UIRootTwoD::Instance().CanvasOf(WindowType::System).ToWorld(onCanvas);
  Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, start, reward);
  PlayUpgradeEffect();
  // Effect and completion belong to the site just built on. CheckCurArea may move m_curArea to the
  // next site or to null, so it has to run after them.
  m_curArea->ShowCompletion();
  CheckCurArea();
}

void BuildingView::PlayUpgradeEffect() {
  if (!m_psUpgrade) {
    Node& effect = ObjectPool::Instance().Get("Building", "Effect_bldfinish", &GetNode(), false);
    m_psUpgrade = &effect.Get<ParticleSystem>("");
    // Read before the first SetPosition below overwrites it. The effect is fetched once and then
    // kept, so the offset is read once too.
    m_psUpgradePos = effect.LocalPosition();
  }
  m_psUpgrade->GetNode().SetPosition(m_curArea->GetCenterPos() + m_psUpgradePos);
  m_psUpgrade->Play();
}

void BuildingView::OutTimeBuilding() {
  if (BaseAreaBuilding* building = OrderBuilding()) building->OutTimeBuilding();
  m_psSmoke->GetNode().SetPosition(m_curArea->GetCenterPos() + kSmokeOffset);
  m_psSmoke->Play();
  StartRoutine(ClearRubble());
}

Routine BuildingView::ClearRubble() {
  // Waits the 2 seconds that a house needs to fall. Taps stay off meanwhile, so the unlock and
  // order buttons can't act on the site while its rubble is cleared.
  co_await Seconds{BuildingModelView::kCollapseTime};
  m_canClick = true;
  RefreshUI(false);
  m_curArea->RecycleBuilding();
}

}  // namespace pebblor
