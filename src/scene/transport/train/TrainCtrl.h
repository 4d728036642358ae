#pragma once

#include "framework/SingletonComponent.h"
#include "framework/bus/Send.h"
#include "scene/transport/train/TrainCtrlView.h"

namespace pebblor {

// The scene of the current world's railway. A forklift with a load asks it for a train, asks that for a carriage,
// reserves the carriage with Use(true), and releases and fills it with Use(false, type, count).
class TrainCtrl : public SingletonComponent<TrainCtrl> {
 public:
  void Init();

  // Null before Init.
  TrainCtrlView* CtrlView() const { return m_ctrlView; }
  // Null when every train is full.
  TrainView* GetCanUseTrainView(Vec3 forkliftPos) const;
  // Whether a forklift may drive on, as the level crossing allows; `ahead` is where it will be a little later.
  bool MayCross(const Node& forklift, Vec3 ahead) const;
  void LeaveCrossing(const Node& forklift) const;

 private:
  void SpawnModel();
  void InitMsg();

  TrainCtrlView* m_ctrlView = nullptr;
  Listeners m_listeners;
};

}  // namespace pebblor
