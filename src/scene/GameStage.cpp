/*
 * Carries out the model's requests by turning a StageTarget into a node or a vehicle's view, and
 * handing that to the camera or acting on the view. NodeOf looks up the fixed places itself and
 * leaves vehicles to WithVehicle. ClickSpeedUp and SpawnFx use WithVehicle directly, because they
 * need the view's own class.
 */
#include "scene/GameStage.h"

#include "platform/core/Random.h"
#include "scene/CameraCtrl.h"
#include "scene/production/BuildingCtrl.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/machine/ForkliftView.h"
#include "scene/production/machine/MachineCtrlView.h"
#include "scene/production/town/BuildingView.h"
#include "scene/transport/mining/MiningFactoryCtrl.h"
#include "scene/transport/mining/MiningFactoryCtrlView.h"
#include "scene/transport/mining/MiningFactoryExcavatorView.h"
#include "scene/transport/sand/ExcavatorView.h"
#include "scene/transport/sand/SandCtrl.h"
#include "scene/transport/truck/TruckCtrl.h"
#include "scene/transport/truck/TruckView.h"

namespace pebblor {
namespace {

ForkliftView* AnyForklift() {
  const MachineCtrlView* view = MachineCtrl::Instance().CtrlView();
  const auto working = view ? view->GetCanUseForklift() : std::vector<ForkliftView*>();
  // The empty check has to come first, so that the draw has at least one index to choose from. A
  // missing view counts as no forklifts.
  return working.empty() ? nullptr : working[Random::Range(0, static_cast<int>(working.size()))];
}

// Calls `use` with the vehicle's view, if the target is a vehicle and is there.
template <class Use>
void WithVehicle(StageTarget target, Use use) {
  // Generic, because the getters return pointers to different view classes. `use` is compiled for
  // each of them and has to accept them all.
  const auto offer = [&use](auto* vehicle) {
    if (vehicle) use(*vehicle);
  };
  switch (target) {
    case StageTarget::FirstExcavator:
      return offer(SandCtrl::Instance().GetFirstExcavator());
    case StageTarget::LastExcavator:
      return offer(SandCtrl::Instance().GetLastExcavator());
    case StageTarget::FirstTruck:
      return offer(TruckCtrl::Instance().GetFirstTruck());
    case StageTarget::LastTruck:
      return offer(TruckCtrl::Instance().GetLastTruck());
    case StageTarget::FirstForklift:
      return offer(MachineCtrl::Instance().GetFirstForklift());
    case StageTarget::LastForklift:
      return offer(MachineCtrl::Instance().GetLastForklift());
    case StageTarget::LastMiningExcavator:
      return offer(MiningFactoryCtrl::Instance().CtrlView()->GetLastExcavator());
    case StageTarget::AnyForklift:
      return offer(AnyForklift());
    // Fixed places and None end here, without a call to `use`.
    default:
      return;
  }
}

const Node* CurSiteCenter() {
  const BuildingView* town = BuildingCtrl::Instance().CurBuilding();
  return town && town->CurArea() ? &town->CurArea()->Center() : nullptr;
}

const Node* NodeOf(StageTarget target) {
  if (target == StageTarget::CurBuildingArea) return CurSiteCenter();
  if (target == StageTarget::SandArea) return SandCtrl::Instance().GetSand();
  if (target == StageTarget::Machine) return MachineCtrl::Instance().GetMachine();
  if (target == StageTarget::Office) return TruckCtrl::Instance().GetOffice();
  // Stays null for None and for a vehicle that is not there, as the lambda then does not run.
  const Node* node = nullptr;
  WithVehicle(target, [&node](const Component& vehicle) { node = &vehicle.GetNode(); });
  return node;
}

}  // namespace

void GameStage::RebuildArea(AreaType area) { BaseAreaCtrl::Of(area).Recycle(); }

float GameStage::CameraSize() const { return CameraCtrl::Instance().Size(); }

void GameStage::LookAtTarget(StageTarget target, float size) {
  const Node* node = NodeOf(target);
  // Null is passed on only for None, which ends the following. When a vehicle is missing, the
  // camera keeps doing what it did.
  if (node || target == StageTarget::None) CameraCtrl::Instance().LookAtTarget(node, size);
}

void GameStage::SetCameraLookPos(StageTarget target) {
  if (const Node* node = NodeOf(target)) CameraCtrl::Instance().SetCameraLookPos(node->Position());
}

void GameStage::ClickSpeedUp(StageTarget vehicle) {
  WithVehicle(vehicle, [](auto& view) {
    // For a view class without this method the lambda compiles to nothing, so the request has no
    // effect.
    if constexpr (requires { view.ClickSpeedUp(); }) view.ClickSpeedUp();
  });
}

Action GameStage::SpawnFx(StageTarget vehicle) {
  Action play;
  // The action refers to the view without owning it, so it must run while that view exists. With
  // no vehicle, the result stays empty.
  WithVehicle(vehicle, [&play](auto& view) { play = [&view] { view.PlaySpawnFx(); }; });
  return play;
}

void GameStage::GotoMissionArea(AreaType area) { BaseAreaCtrl::Of(area).Area().GotoTarget(true, true); }

}  // namespace pebblor
