#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "scene/transport/train/TrainView.h"

namespace pebblor {

// A world's railway: one train for each machine level, queueing at a row of slots. They stay away during an order.
class TrainCtrlView : public Component {
 public:
  void Init();
  // Follows the machine level.
  void Refresh();
  void Recycle();

  bool InOrder() const { return m_inOrder; }
  void SetInOrder(bool inOrder);
  // Follows the state of the world's order.
  void OrderStateChange();

  // In the order that they entered service.
  std::span<TrainView* const> InUseTrainList() const { return m_inUseTrainList; }
  // The train with room whose slot is nearest, or null. During an order it is the hidden order train.
  TrainView* GetCanUseTrainView(Vec3 forkliftPos);

  // An arriving train is not seen beyond this.
  float TrackEndX() const { return m_trackEndX; }

  // Sends the train at the first slot off, if it is ready.
  void CheckFull();
  // Every train moves up one slot, and the first becomes the last.
  void RefreshTrainPos();

 private:
  void Bind();
  void ShowOrderTrain(bool init);

  std::deque<TrainView> m_trainPool;
  std::vector<TrainView*> m_inUseTrainList;
  std::vector<Vec3> m_defaultPosList;
  std::optional<TrainView> m_orderTrain;
  float m_trackEndX = 0;
  bool m_inOrder = false;
};

}  // namespace pebblor
