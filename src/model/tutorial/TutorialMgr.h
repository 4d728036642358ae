#pragma once

#include <optional>

#include "framework/Singleton.h"
#include "model/areas/AreaTypes.h"
#include "model/tutorial/BaseTutorialState.h"

namespace pebblor {

// The walk along the production chain that opens a new game. It runs in the very first launch only: its step is not
// saved, and a restart skips the rest.
class TutorialMgr : public Singleton<TutorialMgr> {
 public:
  // The camera's sizes for what moves, and for a whole area.
  static constexpr float kVehicleView = 2;
  static constexpr float kAreaView = 3.5f;

  // Counts the launch and decides whether the tutorial is due. After the wallets.
  void Init();
  // At every start of play. A tutorial that is due begins at `Welcome`.
  void StartBattle();

  static bool InBaseTutorial() { return CurState() != BaseTutorialState::None; }
  // `None` outside the tutorial.
  static BaseTutorialState CurState() { return Instance().m_state; }
  // The area that the player is asked to upgrade now.
  static std::optional<AreaType> AwaitedArea();
  // Vehicles, production and taps hold while an upgrade is awaited and, with `checkDesc`, while a page explains.
  static bool CantMove(bool checkDesc);
  // The overlay offers its hold-to-speed-up button.
  static bool CanAddSpeed();
  static bool CanProduct();

  // Reports that `state` is over. Anything but the current step is ignored.
  void NextBaseTutorial(BaseTutorialState state);
  // Taps the vehicle that the step is about.
  void SpeedUp();
  // Points the camera at what the step is about, if it has such a thing.
  void LookAtStep() const;

 private:
  void EnterState(BaseTutorialState state);
  void CheckState();
  void SaveFinished();
  void Finish();

  BaseTutorialState m_state = BaseTutorialState::None;
};

}  // namespace pebblor
