#pragma once

#include <string_view>

#include "model/areas/AreaTypes.h"
#include "platform/core/Component.h"

namespace pebblor {

class ArrowProxy;

// What the models of the five upgradable areas share: a centre that the camera goes to, the upgrade arrow, and a tap on
// the model's collider that opens the upgrade window.
class AreaView : public Component {
 public:
  // Shows the current world's area. The model may have served another world before.
  virtual void Init() = 0;
  // Sets the vehicles to work.
  virtual void StartBattle() {}
  // Ends all that is under way, before the model goes back to the pool.
  virtual void Recycle() = 0;

  AreaType Area() const { return m_area; }
  // It carries the area's tag.
  Node& Center() const { return *m_center; }

  // Moves the view here and opens the upgrade window, as far as CameraCtrl::ClickObj allows.
  void GotoTarget(bool ignoreUI = false, bool isMissionTip = false) const;
  void PlayUpgradeEffect() const;
  // Wakes the arrow while the player can buy something here.
  void RefreshArrow() const;

 protected:
  // A pooled model is bound once.
  bool IsBound() const { return m_center != nullptr; }
  void BindArea(AreaType area, std::string_view centerPath = "Center", std::string_view arrowPath = "Arrow");

  // During the tutorial only the area whose upgrade is awaited answers.
  void OnTap() override;

 private:
  AreaType m_area{};
  Node* m_center = nullptr;
  ArrowProxy* m_arrow = nullptr;
};

}  // namespace pebblor
