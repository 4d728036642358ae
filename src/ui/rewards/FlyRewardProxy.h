#pragma once

#include <vector>

#include "model/boosts/BoostTypes.h"
#include "platform/base/Math.h"
#include "platform/core/Component.h"
#include "platform/motion/Tween.h"

namespace pebblor {

// The bonus that drifts about the HUD until it is tapped or its time is up. It outlasts a change of world.
// data/lib/ui/hud_panels.lua has its template; the points are world positions, mirrored at every other flight.
//
//   FlyRewardProxy = { spawnPos = { 4, 0, 100 },   -- where it comes in and leaves
//                      posList = { ... } }         -- where it hovers: at least two
class FlyRewardProxy : public Component {
 public:
  void Init();
  // For `time` seconds.
  void Show(FlyRewardType type, float time);

 private:
  void Load(const Props& props) override;
  void OnUpdate() override;

  bool IsAircraft() const { return m_curRewardType == FlyRewardType::Aircraft; }
  void ShowModel();
  Vec3 PickHoverPoint();
  void Fly();
  void FlyTo(Vec3 point, float seconds);
  void Expire();
  void OnRewardClick();

  Vec3 m_spawnPos{0};
  std::vector<Vec3> m_posList;
  // Of the present hover point.
  int m_posIndex = 0;
  // The side of the present flight: 1 or -1.
  float m_dir = 1;

  FlyRewardType m_curRewardType = FlyRewardType::SpeedUp;
  // Neither tapped nor expired.
  bool m_inFly = false;
  double m_endTime = 0;
  double m_nextFlightTime = 0;
  Tween m_moveTW;
};

}  // namespace pebblor
