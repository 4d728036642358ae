#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "scene/transport/train/TrainView.h"

namespace pebblor {

// A world's railway: one train for each machine level, queueing at a row of slots. They stay away during an order.
//
// Trains and forklifts take turns at the level crossing. A train that is to move over it waits until the forklifts on
// it have left, and holds it until it is past; meanwhile forklifts wait short of it. A train also waits while one
// that it would run into waits.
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

  // Whether the train may set off on the move that it waits for.
  bool MayMove(const TrainView& train) const;
  // Whether a forklift that is there, and would be at `ahead` a little later, may drive on. One that may is let onto
  // the crossing and keeps it until it has left.
  bool MayCross(const Node& forklift, Vec3 ahead);
  void LeaveCrossing(const Node& forklift);

  // Sends the train at the first slot off, if it is ready.
  void CheckFull();
  // Every train moves up one slot, and the first becomes the last.
  void RefreshTrainPos();

 private:
  void OnUpdate() override;
  void Bind();
  void ShowOrderTrain(bool init);
  // Whether a forklift with its middle there can be touched by a train.
  bool OnCrossing(Vec3 point) const;
  bool TrainOnCrossing() const;
  bool ForkliftOnCrossing() const;

  std::deque<TrainView> m_trainPool;
  std::vector<TrainView*> m_inUseTrainList;
  std::vector<Vec3> m_defaultPosList;
  std::optional<TrainView> m_orderTrain;
  float m_trackEndX = 0;
  Vec3 m_crossing{0};
  std::vector<const Node*> m_crossingForklifts;
  bool m_inOrder = false;
};

}  // namespace pebblor
