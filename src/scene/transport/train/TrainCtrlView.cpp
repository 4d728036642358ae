/*
 * Assigns trains to slots, and decides who may use the track and the crossing. Trains call MayMove
 * before they set off, and OnUpdate asks again for those still waiting; forklifts call MayCross as
 * they drive. When the first train leaves full, it calls RefreshTrainPos, which moves the others
 * up and gives it the last slot to come back to.
 */
#include "scene/transport/train/TrainCtrlView.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "framework/ObjectPool.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/orders/OrderMgr.h"

namespace pebblor {
namespace {

// The road over the crossing is this wide, and the trains' slots leave it free.
constexpr float kCrossingHalfWidth = 0.5f;
// A forklift with its middle nearer than this to the track can touch a train.
constexpr float kTrackReach = 0.45f;

// Each vector is a stretch from x to y. Stretches that just touch do not overlap, such as 0 to 1
// and 1 to 2.
bool Overlap(Vec2 one, Vec2 other) { return one.x < other.y && other.x < one.y; }

bool IsOrderRunning() {
  const OrderInfo* order = OrderMgr::Instance().CurOrder();
  return order && order->State() == OrderState::Doing;
}

}  // namespace

void TrainCtrlView::Init() {
  m_inOrder = IsOrderRunning();
  // The order train doubles as the sign that the parts are bound, so a second Init does not add
  // the trains again.
  if (!m_orderTrain) Bind();
  Refresh();
  ShowOrderTrain(true);
}

void TrainCtrlView::Bind() {
  for (Node& train : GetNode().Get("Trains").Children()) {
    // The view list points into this pool and carriages point back to their train, so trains must
    // not move in memory. A deque leaves its elements in place as it grows at the end.
    m_trainPool.emplace_back(*this, train, train.SiblingIndex());
    m_defaultPosList.push_back(train.Position());
    train.SetActive(false);
  }
  m_trackEndX = GetNode().Get("TrackEnd").Position().x;
  m_crossing = {GetNode().Get("Crossing").Position().x, 0, m_defaultPosList.front().z};
  m_orderTrain.emplace(*this, GetNode().Get("OrderTrain"), static_cast<int>(m_trainPool.size()));
  m_orderTrain->Go().SetActive(false);
}

void TrainCtrlView::Refresh() {
  const auto machineLv = MachineMgr::Instance().CurInfo()->GetLv(MachineDataType::MachineLv);
  // Trains are added but not taken away here. With 5 in the pool, level 3 gives 3 trains and level
  // 9 gives 5.
  while (std::ssize(m_inUseTrainList) < std::min<std::ptrdiff_t>(machineLv, std::ssize(m_trainPool))) {
    // The n trains in service hold slots 0 to n - 1 in some order, so the next one finds its own
    // slot n free.
    TrainView& train = m_trainPool[m_inUseTrainList.size()];
    train.Go().SetActive(true);
    train.InOrder(m_inOrder, true);
    m_inUseTrainList.push_back(&train);
  }
}

void TrainCtrlView::Recycle() {
  // The next world with this look may have a lower machine level.
  for (int i = 0; i < std::ssize(m_inUseTrainList); ++i) {
    TrainView& train = *m_inUseTrainList[i];
    train.InOrder(false, true);
    // This may start a drive to the slot. The train's Recycle then ends it and stands the train
    // there at once, so it has to come second.
    train.RefreshPos(m_defaultPosList[i], i);
    train.Recycle();
    train.Go().SetActive(false);
  }
  m_inUseTrainList.clear();
  m_crossingForklifts.clear();
  ObjectPool::Instance().Recycle(GetNode(), false);
}

void TrainCtrlView::SetInOrder(bool inOrder) {
  m_inOrder = inOrder;
  ShowOrderTrain(false);
}

void TrainCtrlView::OrderStateChange() { SetInOrder(IsOrderRunning()); }

void TrainCtrlView::ShowOrderTrain(bool init) {
  for (TrainView* train : m_inUseTrainList) train->InOrder(m_inOrder, init);
}

TrainView* TrainCtrlView::GetCanUseTrainView(Vec3 forkliftPos) {
  if (m_inOrder) return m_orderTrain ? &*m_orderTrain : nullptr;
  // The distance is to the train's slot, even if the train is still on its way there.
  const auto distance = [&](const TrainView* train) { return glm::distance(train->Pos(), forkliftPos); };
  TrainView* nearest = nullptr;
  for (TrainView* train : m_inUseTrainList) {
    if (!train->IsFull() && (!nearest || distance(train) < distance(nearest))) nearest = train;
  }
  return nearest;
}

void TrainCtrlView::OnUpdate() {
  // A forklift that went back to the pool must not still hold the crossing when it is used again.
  std::erase_if(m_crossingForklifts, [](const Node* forklift) { return !forklift->ActiveInScene(); });
  // Those nearest the tunnel first, so that a row of trains waiting for each other sets off together.
  std::vector<TrainView*> waiting;
  std::ranges::copy_if(m_inUseTrainList, std::back_inserter(waiting), &TrainView::Waiting);
  std::ranges::sort(waiting, {}, [](const TrainView* train) { return train->Go().Position().x; });
  for (TrainView* train : waiting) train->TryToStart();
}

bool TrainCtrlView::MayMove(const TrainView& train) const {
  const Vec2 sweep = train.Sweep();
  const Vec2 road{m_crossing.x - kCrossingHalfWidth, m_crossing.x + kCrossingHalfWidth};
  if (Overlap(sweep, road) && ForkliftOnCrossing()) return false;
  // Trains drive towards -x, so a smaller x means further ahead. Of two waiting at 4 and 6 whose
  // sweeps overlap, the one at 6 is held until the other sets off.
  const float x = train.Go().Position().x;
  return std::ranges::none_of(m_inUseTrainList, [&](const TrainView* other) {
    return other != &train && other->Waiting() && other->Go().Position().x < x && Overlap(other->Sweep(), sweep);
  });
}

bool TrainCtrlView::OnCrossing(Vec3 point) const {
  return std::abs(point.x - m_crossing.x) < kCrossingHalfWidth && std::abs(point.z - m_crossing.z) < kTrackReach;
}

bool TrainCtrlView::TrainOnCrossing() const {
  const Vec2 road{m_crossing.x - kCrossingHalfWidth, m_crossing.x + kCrossingHalfWidth};
  // InMove also counts a train that is waiting. That keeps new forklifts off, so the crossing
  // empties and the train gets its turn.
  return std::ranges::any_of(m_inUseTrainList, [&](const TrainView* train) {
    return train->Go().ActiveSelf() && train->InMove() && Overlap(train->Sweep(), road);
  });
}

// A forklift that went back to the pool has left.
bool TrainCtrlView::ForkliftOnCrossing() const {
  return std::ranges::any_of(m_crossingForklifts, &Node::ActiveInScene);
}

bool TrainCtrlView::MayCross(const Node& forklift, Vec3 ahead) {
  const bool on = OnCrossing(forklift.Position());
  if (!on && !OnCrossing(ahead)) {
    LeaveCrossing(forklift);
    return true;
  }
  // A forklift that has been let on keeps its right, even if a train has begun to wait since.
  if (std::ranges::count(m_crossingForklifts, &forklift) > 0) return true;
  // One that is on it already drives off it.
  if (!on && TrainOnCrossing()) return false;
  // From here on MayMove holds back trains whose sweep meets the road, until the forklift leaves.
  m_crossingForklifts.push_back(&forklift);
  return true;
}

void TrainCtrlView::LeaveCrossing(const Node& forklift) { std::erase(m_crossingForklifts, &forklift); }

void TrainCtrlView::CheckFull() {
  const auto first = std::ranges::find(m_inUseTrainList, 0, &TrainView::CurPosID);
  if (first != m_inUseTrainList.end()) (*first)->CheckFull();
}

void TrainCtrlView::RefreshTrainPos() {
  const int count = static_cast<int>(m_inUseTrainList.size());
  for (TrainView* train : m_inUseTrainList) {
    // Adding count - 1 steps back by one and wraps round: with three trains, slots 0, 1 and 2
    // become 2, 0 and 1.
    const int slot = (train->CurPosID() + count - 1) % count;
    train->Go().SetName(fmt::format("Tarin + {}", slot));
    // The train that is leaving is already in a move, so it just notes its new slot and drives in
    // there later.
    train->RefreshPos(m_defaultPosList[slot], slot);
  }
}

}  // namespace pebblor
