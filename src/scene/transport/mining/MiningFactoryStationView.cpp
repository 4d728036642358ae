/*
 * Carries ore along the station's belt and counts the gems that reach its box. ProductItem puts a
 * piece at the start, OnUpdate moves the pieces on and swaps ore for a gem on the way, and those
 * at the end join the count that ReduceItem takes from. The view counts arrivals by itself; the
 * model is read in RefreshData with `init` and told of the gems taken.
 */
#include "scene/transport/mining/MiningFactoryStationView.h"

#include "framework/AcNumMgr.h"
#include "framework/LocalAssetMgr.h"
#include "framework/ObjectPool.h"
#include "framework/Util.h"
#include "model/areas/mining/MiningFactoryInfo.h"
#include "platform/core/Time.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "scene/NodeQuery.h"
#include "scene/WorldModel.h"

namespace pebblor {
namespace {

constexpr std::string_view kFolder = "MiningFactory";
constexpr float kRideTime = 6;
constexpr float kOreGrowTime = 0.25f;
constexpr float kCutAt = 0.5f;
constexpr Vec3 kGemLift{0, 0.035f, 0};
constexpr float kEffectTime = 1;
constexpr Vec3 kEffectOffset{0, 0.25f, 0};

}  // namespace

void ShowSpeedStep(std::span<Node* const> steps, const MiningFactoryInfo& info) {
  const BaseDataInfo* speed = info.GetData(MiningFactoryType::ProductSpeed);
  const int last = static_cast<int>(steps.size()) - 1;
  // Whole levels: 5 steps over 100 levels take 25 each, so level 60 shows step 2 and level 100
  // step 4. Without speed data, with a single step, or with too few levels to share out, the first
  // step shows.
  const int levelsPerStep = speed && last > 0 ? speed->MaxLv() / last : 0;
  ShowOnly(steps, levelsPerStep > 0 ? std::min(speed->Lv() / levelsPerStep, last) : 0);
}

void MiningFactoryStationView::Init(int index) {
  m_index = index;
  Util::Bind(GetNode(), m_animItem, "gemBox");
  Util::Bind(GetNode(), m_txtCount, "Text (TMP)");
  m_itemList = ChildrenOf(m_animItem->GetNode());
  // The points are appended, so a second Init would double the path.
  for (const Node& point : GetNode().Get("path").Children()) {
    if (!m_pathList.empty()) m_totalDistance += glm::distance(m_pathList.back(), point.Position());
    m_pathList.push_back(point.Position());
  }
}

void MiningFactoryStationView::RefreshGround(int modelID) const {
  const Material* ground = LocalAssetMgr::Load_Material("Material", Format("Miningbox{0:00}", modelID));
  for (const Node* part : ChildrenNamed(GetNode(), "miningbox")) part->Get<MeshRenderer>("").SetMaterial(ground);
}

void MiningFactoryStationView::RefreshData(MiningFactoryInfo& info, bool init) {
  m_stationInfo = info.GetStation(m_index);
  ShowSpeedStep(ChildrenNamed(GetNode().Get("factory"), "factory_lv"), info);
  ShowSpeedStep(ChildrenOf(GetNode().Get("Conveyor/conveyor")), info);
  ShowSpeedStep(ChildrenOf(GetNode().Get("Conveyor (1)/conveyor")), info);
  if (init) m_curItemCount = m_stationInfo ? m_stationInfo->CurGemCount() : 0;
  RefreshItemCount();
}

void MiningFactoryStationView::Recycle() {
  for (const MiningFactoryProductView& product : m_productList) ObjectPool::Instance().Recycle(*product.go);
  m_productList.clear();
  m_curItemCount = 0;
  m_inUse = false;
}

void MiningFactoryStationView::ProductItem() {
  Node& ore = SpawnPooled(kFolder, "MinePile", GetNode());
  ore.SetPosition(GetPoint(0));
  ore.SetLocalScale(0);
  Tween::Scale(ore, 1, kOreGrowTime);
  // New pieces go to the back and all ride equally long, so the front one is the furthest along.
  // OnUpdate counts on that when it stops at the first piece still riding.
  m_productList.push_back({&ore});
}

int MiningFactoryStationView::ReduceItem(int count) {
  // A box with 7 gems gives 7 when 10 are asked for, and the view and the model are lowered by the
  // same number.
  const int taken = std::min(m_curItemCount, count);
  m_animItem->SetTrigger("Add");
  m_curItemCount -= taken;
  m_stationInfo->ReduceItem(taken);
  RefreshItemCount();
  return taken;
}

Vec3 MiningFactoryStationView::BoxPosition() const { return m_animItem->GetNode().Position(); }

void MiningFactoryStationView::OnUpdate() {
  for (MiningFactoryProductView& product : m_productList) Ride(product);
  for (; !m_productList.empty() && m_productList.front().curTime >= kRideTime; m_productList.pop_front()) {
    ObjectPool::Instance().Recycle(*m_productList.front().go, false);
    AddToStation();
  }
}

void MiningFactoryStationView::Ride(MiningFactoryProductView& product) {
  product.curTime += Time::Delta();
  const float progress = product.curTime / kRideTime;
  // The exchange lets the swap happen once; the gem keeps the ore's clock.
  if (progress >= kCutAt && !std::exchange(product.isProcessing, true)) {
    ObjectPool::Instance().Recycle(*product.go, false);
    product.go = &SpawnPooled(kFolder, "miningGem", GetNode());
  }
  product.go->SetPosition(GetPoint(progress) + (product.isProcessing ? kGemLift : Vec3(0)));
}

Vec3 MiningFactoryStationView::GetPoint(float progress) const {
  // On legs of 2 and 6 units, progress 0.5 means 4 units: the first leg uses up 2, and the other 2
  // are a third of the second. A piece that overshoots the end in its last frame gets the last
  // point.
  float left = progress * m_totalDistance;
  for (std::size_t i = 1; i < m_pathList.size(); ++i) {
    const float length = glm::distance(m_pathList[i - 1], m_pathList[i]);
    if (left <= length) return Lerp(m_pathList[i - 1], m_pathList[i], Progress(left, length));
    left -= length;
  }
  return m_pathList.back();
}

void MiningFactoryStationView::AddToStation() {
  m_animItem->SetTrigger("Add");
  // Added in double, as an int sum could overflow before ToInt sees it.
  m_curItemCount = ToInt(m_curItemCount + 1.0);
  RefreshItemCount();
  ObjectPool::Instance().PlayFx("Effect_mining", kEffectTime, BoxPosition() + kEffectOffset);
}

void MiningFactoryStationView::RefreshItemCount() const {
  ShowFirst(m_itemList, m_curItemCount);
  m_txtCount->SetText(AcNumMgr::ACNum(m_curItemCount));
}

}  // namespace pebblor
