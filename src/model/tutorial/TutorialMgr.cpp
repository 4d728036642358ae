/*
 * Steps a new player through the tutorial, one state at a time. Init decides whether it is due,
 * StartBattle enters Welcome, and each matching NextBaseTutorial report moves to the next state
 * until UpgradeOffice ends it. EnterState stores the state, tells listeners, then brings hints and
 * camera in line with it.
 */
#include "model/tutorial/TutorialMgr.h"

#include "framework/LocalSave.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/Stage.h"
#include "model/ads/QelAdMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/signin/SignMgr.h"

namespace pebblor {
namespace {

using enum BaseTutorialState;

constexpr std::string_view kTutorialKey = "TutorialID";
constexpr int kTutorialDue = 1;
constexpr int kTutorialDone = 2;

// The camera's size when it is over.
constexpr float kPlayView = 4.5f;

}  // namespace

void TutorialMgr::Init() {
  Saved<int> gameCount = LoadCount("GameCount");
  gameCount += 1;
  if (LocalSave::GetInt(kTutorialKey, kTutorialDue) != kTutorialDue) return;

  // A missing key reads as due, so players with coins or an earlier launch also get here and are
  // marked as finished. On the second launch GameCount goes from 1 to 2 and the tutorial is
  // skipped.
  if (CurrencyMgr::Instance().GetCoin() > 0 || gameCount > 1) {
    SaveFinished();
  } else {
    m_state = Welcome;
  }
}

void TutorialMgr::StartBattle() {
  if (InBaseTutorial()) EnterState(Welcome);
}

std::optional<AreaType> TutorialMgr::AwaitedArea() {
  switch (CurState()) {
    case UpgradeGrape:
      return AreaType::Sand;
    case UpgradeMachine:
      return AreaType::Machine;
    case UpgradeOffice:
      return AreaType::Office;
    default:
      return std::nullopt;
  }
}

bool TutorialMgr::CantMove(bool checkDesc) {
  return AwaitedArea() || (checkDesc && (CurState() == Welcome || CurState() == WorkerDesc));
}

bool TutorialMgr::CanAddSpeed() {
  const BaseTutorialState state = CurState();
  return state == WorkerGather || state == LoadingTruck || state == TruckTransport;
}

// Relies on the order of the enum: Product, Forklift and UpgradeOffice pass. None sorts below
// them, so being outside the tutorial needs its own test.
bool TutorialMgr::CanProduct() { return !InBaseTutorial() || CurState() >= Product; }

void TutorialMgr::NextBaseTutorial(BaseTutorialState state) {
  // A late or repeated report names a step that is already over and must not advance the current
  // one.
  if (!InBaseTutorial() || state != m_state) return;
  QelAdMgr::Instance().TrackEvent(Format("FinishTutorail:{0}", EnumName(state)));
  if (state == UpgradeOffice) {
    Finish();
  } else {
    // The next step is the next enumerator; UpgradeOffice is the last, so it has to be caught
    // above.
    EnterState(static_cast<BaseTutorialState>(static_cast<int>(state) + 1));
  }
}

void TutorialMgr::SpeedUp() {
  if (m_state == WorkerGather) {
    Stage::Instance().ClickSpeedUp(StageTarget::FirstExcavator);
  } else if (m_state == LoadingTruck || m_state == TruckTransport) {
    Stage::Instance().ClickSpeedUp(StageTarget::FirstTruck);
  } else if (m_state == Forklift) {
    Stage::Instance().ClickSpeedUp(StageTarget::FirstForklift);
  }
}

void TutorialMgr::EnterState(BaseTutorialState state) {
  m_state = state;
  Send::SendMsg(SendType::BaseTutorialStateChange);
  CheckState();
}

void TutorialMgr::CheckState() {
  if (m_state == UpgradeMachine || m_state == UpgradeOffice) Screens::Instance().NextGuideHint();
  LookAtStep();
  // A step can make an upgrade free, so whatever shows what is affordable looks again.
  Send::SendMsg(SendType::GoldChange);
}

void TutorialMgr::LookAtStep() const {
  Stage& stage = Stage::Instance();
  switch (m_state) {
    case WorkerGather:
    case WorkerDesc:
      stage.LookAtTarget(StageTarget::FirstExcavator, kVehicleView);
      break;
    case UpgradeGrape:
      stage.LookAtTarget(StageTarget::SandArea, kAreaView);
      break;
    case LoadingTruck:
      stage.LookAtTarget(StageTarget::FirstTruck, kVehicleView);
      break;
    case UpgradeMachine:
      stage.LookAtTarget(StageTarget::Machine, kAreaView);
      break;
    case Forklift:
      stage.LookAtTarget(StageTarget::FirstForklift, kVehicleView);
      break;
    case UpgradeOffice:
      stage.LookAtTarget(StageTarget::Office, kAreaView);
      break;
    // None, Welcome, TruckTransport, TruckUnload and Product leave the camera as it was, so
    // TruckTransport keeps the truck that LoadingTruck picked.
    default:
      break;
  }
}

void TutorialMgr::SaveFinished() {
  LocalSave::SetInt(kTutorialKey, kTutorialDone);
  Send::SendMsg(SendType::TutorialChange);
}

void TutorialMgr::Finish() {
  // Comes first, so that InBaseTutorial is already false for what follows.
  EnterState(None);
  SaveFinished();
  Stage::Instance().LookAtTarget(StageTarget::None, kPlayView);
  Stage::Instance().SetCameraLookPos(StageTarget::Machine);
  Screens::Instance().CloseGuideWindow();
  Screens::Instance().OpenBattleWindow();
  SignMgr::Instance().OpenWindow();
}

}  // namespace pebblor
