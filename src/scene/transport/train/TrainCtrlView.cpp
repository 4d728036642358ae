#include "scene/transport/train/TrainCtrlView.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/ObjectPool.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/orders/OrderMgr.h"

namespace pebblor {
namespace {

bool IsOrderRunning() {
  const OrderInfo* order = OrderMgr::Instance().CurOrder();
  return order && order->State() == OrderState::Doing;
}

}  // namespace

void TrainCtrlView::Init() {
  m_inOrder = IsOrderRunning();
  if (!m_orderTrain) Bind();
  Refresh();
  ShowOrderTrain(true);
}

void TrainCtrlView::Bind() {
  for (Node& train : GetNode().Get("Trains").Children()) {
    m_trainPool.emplace_back(*this, train, train.SiblingIndex());
    m_defaultPosList.push_back(train.Position());
    train.SetActive(false);
  }
  m_trackEndX = GetNode().Get("TrackEnd").Position().x;
  m_orderTrain.emplace(*this, GetNode().Get("OrderTrain"), static_cast<int>(m_trainPool.size()));
  m_orderTrain->Go().SetActive(false);
}

void TrainCtrlView::Refresh() {
  const auto machineLv = MachineMgr::Instance().CurInfo()->GetLv(MachineDataType::MachineLv);
  while (std::ssize(m_inUseTrainList) < std::min<std::ptrdiff_t>(machineLv, std::ssize(m_trainPool))) {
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
    train.RefreshPos(m_defaultPosList[i], i);
    train.Recycle();
    train.Go().SetActive(false);
  }
  m_inUseTrainList.clear();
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
  const auto distance = [&](const TrainView* train) { return glm::distance(train->Pos(), forkliftPos); };
  TrainView* nearest = nullptr;
  for (TrainView* train : m_inUseTrainList) {
    if (!train->IsFull() && (!nearest || distance(train) < distance(nearest))) nearest = train;
  }
  return nearest;
}

void TrainCtrlView::CheckFull() {
  const auto first = std::ranges::find(m_inUseTrainList, 0, &TrainView::CurPosID);
  if (first != m_inUseTrainList.end()) (*first)->CheckFull();
}

void TrainCtrlView::RefreshTrainPos() {
  const int count = static_cast<int>(m_inUseTrainList.size());
  for (TrainView* train : m_inUseTrainList) {
    const int slot = (train->CurPosID() + count - 1) % count;
    train->Go().SetName(fmt::format("Tarin + {}", slot));
    train->RefreshPos(m_defaultPosList[slot], slot);
  }
}

}  // namespace pebblor
