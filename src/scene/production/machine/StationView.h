#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "scene/LoadingStation.h"
#include "scene/production/machine/RidingBrick.h"

namespace pebblor {

class Animator;
class MachineCtrlView;
class StationInfo;
class Text;

// A product station: the conveyor out of the kiln and the pile where forklifts load.
class StationView : public LoadingStation {
 public:
  void Init(MachineCtrlView& ctrlView, int index, float speed);
  // `init` takes the count from the model.
  void RefreshData(bool init);
  void Recycle();

  int BrickTypeID() const;
  Vec3 PilePosition() const;

  // Sends a batch down that line. A line that the station does not have moves nothing.
  void ProductItem(int lineID);
  // Takes up to `count` bricks, and returns how many.
  int ReduceItem(int count);

 private:
  void OnUpdate() override;

  StationInfo& Info() const;
  void AddToStation();
  void RefreshItemCount();

  MachineCtrlView* m_ctrlView = nullptr;
  int m_index = 0;

  std::vector<Animator*> m_animTrackList;
  std::vector<LinePathProxy*> m_pathList;
  std::vector<ProductView> m_productList;
  float m_defaultSpeed = 1;
  float m_productSpeed = 1;
  // The look of the last brick sent.
  int m_modelID = 1;

  Text* m_txtCount = nullptr;
  Animator* m_animBrick = nullptr;
  std::vector<Node*> m_brickList;
};

}  // namespace pebblor
