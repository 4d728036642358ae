#pragma once

#include <vector>

#include "framework/IntervalTimer.h"
#include "scene/transport/sand/ExcavatorView.h"
#include "scene/transport/sand/ShipProductView.h"

namespace pebblor {

class LinePathProxy;
class RotateProxy;
class SandPuff;

// A dredger: it fills while it creeps along its own lane, then sails back to the start. Sand ships empty it.
class ShipExcavatorView : public ExcavatorView {
 public:
  // It lies idle until it is given a lane.
  void Init(SandCtrlView& ctrlView) override;
  void Recycle() override;
  // Starts work at the head of the lane.
  void SetPath(LinePathProxy& lane);

  Vec3 LaneStart() const;

 private:
  // Seconds between lumps.
  static constexpr float kProductTime = 0.25f;

  bool HasWorkplace() const override { return m_path != nullptr; }
  void PlayPsUnload(bool play) override;
  void OnUpdate() override;

  void BindParts();
  void EnterState(ExcavatorState state) override;
  void Dredge();
  void SetCutting(bool cutting);
  void SpinCutter(bool fast);

  void UpdateProducts();
  void Product();
  // A lump has reached the top of the chute.
  void RecycleProduct();

  LinePathProxy* m_path = nullptr;
  LinePathProxy* m_sandPath = nullptr;
  RotateProxy* m_rotateProxy = nullptr;
  Vec3 m_rotSpeed{0};
  SandPuff* m_psProductSand = nullptr;
  ParticleSystem* m_psRestingSand = nullptr;
  ParticleSystem* m_psTrail = nullptr;
  std::vector<ShipProductView> m_productViews;
  IntervalTimer m_productTimer{kProductTime};
};

}  // namespace pebblor
