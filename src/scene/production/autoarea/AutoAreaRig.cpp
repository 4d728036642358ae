/*
 * Runs the rig's round of digging and unloading as a chain of steps. Driving, lowering, lifting
 * and tipping are tweens whose completion starts the next step, while Digging and Unloading are
 * advanced by Update, which picks between them by m_state. The phases share one tween and one
 * clock, so each timed phase leaves the clock at 0 for the next. Recycle kills the tween, and
 * FindSandDigPos starts the round again.
 */
#include "scene/production/autoarea/AutoAreaRig.h"

#include "framework/components/RotateProxy.h"
#include "model/areas/autoarea/AutoAreaInfo.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "scene/NodeQuery.h"
#include "scene/production/autoarea/BoxSandProxy.h"
#include "scene/production/autoarea/SandLayerProxy.h"
#include "scene/transport/SandLoad.h"

namespace pebblor {
namespace {

constexpr float kMoveSpeed = 1;
// A step of digging takes this many seconds for each step that the box holds.
constexpr float kStepTimePerBoxStep = 0.1f * 0.01f / 0.15f / 0.05f;
constexpr float kUnloadTime = 3;
constexpr float kTipTime = 1;
constexpr Vec3 kTipped{-95, 0, 0};

}  // namespace

// The default positions are read from the nodes as they stand, so the rig has to be made before
// anything moves them. Several members are looked up under m_rigTr and m_rigBoxTr, which must
// therefore stay declared ahead of them.
AutoAreaRig::AutoAreaRig(Node& rigModel, SandLayerProxy& sandLayer)
    : m_rigModel(rigModel),
      m_rigTr(rigModel.Get("Dummy002")),
      m_rigBoxTr(rigModel.Get("Dummy006")),
      m_psDig(m_rigTr.Get("SmokeDarkSoft")),
      m_rigRot(m_rigTr.Get<RotateProxy>("Dummy003")),
      m_rigModelRot(rigModel.Get<RotateProxy>("Dummy005")),
      m_imgFill(rigModel.Get<Image>("car_slider/Canvas/imgFill")),
      m_sandLayer(sandLayer),
      m_psSandLvList(ChildrenNamed(rigModel, "Smoke_Sand")),
      m_boxSandLvList(ChildrenNamed(m_rigBoxTr, "Sand_Lv")),
      m_defaultPos(rigModel.Position()),
      m_defaultRigPos(m_rigTr.Position()) {}

void AutoAreaRig::RefreshData(const AutoAreaInfo& info) {
  m_capacity = info.GetValue(AutoAreaDataType::RigCapacity);
  // A capacity of 100 with a RigSpeed of 20 gives 5 - 1 = 4 steps. A speed equal to the capacity
  // gives 0, and IsFull then holds from the start.
  m_boxSteps = std::max(ToInt(m_capacity / info.GetValue(AutoAreaDataType::RigSpeed)), 1) - 1;
}

void AutoAreaRig::ShowModel(int level) {
  m_look = level - 1;
  ShowOnly(m_psSandLvList, m_look);
  ShowOnly(m_boxSandLvList, m_look);
  if (Node* engine = m_rigModel.Find("Lv2")) engine->SetActive(level == 2);
  // The newly shown box needs the present fill. An empty one is set directly, since m_boxSteps may
  // be 0.
  SetSliderFill(m_dugSteps > 0 ? Progress(m_dugSteps, m_boxSteps) : 0);
}

void AutoAreaRig::FindSandDigPos() {
  m_state = RigState::ToSand;
  // Only x changes; height and depth stay those of the starting place.
  Move(m_rigModel, {m_sandLayer.GetSandLayerDigPos(), m_defaultPos.y, m_defaultPos.z}, &AutoAreaRig::StartDig);
}

void AutoAreaRig::Update() {
  if (m_state == RigState::Digging) {
    Dig();
  } else if (m_state == RigState::Unloading) {
    Unload();
  }
}

void AutoAreaRig::Recycle() {
  m_state = RigState::Idle;
  m_tweener.Kill();
  m_rigModel.SetPosition(m_defaultPos);
  m_rigTr.SetPosition(m_defaultRigPos);
  m_rigBoxTr.SetLocalRotation(kNoRotation);
  m_curTime = 0;
  // Sand still in the box is dropped, as a load counts only once onUnloaded has fired.
  m_dugSteps = 0;
  SetDigging(false);
  Pouring().Stop();
}

float AutoAreaRig::PouredSand() const {
  return m_state == RigState::Unloading ? m_addSand * Progress(m_curTime, kUnloadTime) : 0;
}

void AutoAreaRig::StartDig() {
  m_state = RigState::StartDig;
  m_rigModelRot.SetEnabled(true);
  const Vec3 drill = m_rigTr.Position();
  Move(m_rigTr, {drill.x, m_sandLayer.GetSandLayerDepth(), drill.z}, &AutoAreaRig::BeginDigging);
}

void AutoAreaRig::BeginDigging() {
  m_state = RigState::Digging;
  SetDigging(true);
}

void AutoAreaRig::SetDigging(bool digging) {
  // The model's own rotation runs only while the drill is lowered, and both ways out of that phase
  // come through here, so it is switched off whatever `digging` says.
  m_rigModelRot.SetEnabled(false);
  m_rigRot.SetEnabled(digging);
  m_psDig.SetActive(digging);
}

void AutoAreaRig::Dig() {
  m_curTime += Time::Delta();
  // With 4 steps to a box, a step takes 4 x 0.133 = 0.53 seconds and a whole box about 2.1. More
  // steps make each one slower too.
  const float progress = Progress(m_curTime, kStepTimePerBoxStep * m_boxSteps);
  m_sandLayer.DigProgress(progress);
  m_rigModel.SetPosition({m_sandLayer.GetSandLayerDigPos(progress), m_defaultPos.y, m_defaultPos.z});
  SetSliderFill(Progress(m_dugSteps + progress, m_boxSteps));

  bool layerLeft = true;
  if (progress >= 1) {
    m_curTime = 0;
    ++m_dugSteps;
    layerLeft = m_sandLayer.ReduceSand();
  }
  // A used-up layer ends the dig even if the box has room, because the rig has to lift the drill
  // and drive to the next layer.
  if (!layerLeft || IsFull()) StopDig();
}

void AutoAreaRig::StopDig() {
  m_state = RigState::StopDig;
  m_curTime = 0;
  SetDigging(false);
  const Vec3 drill = m_rigTr.Position();
  Move(m_rigTr, {drill.x, m_defaultRigPos.y, drill.z}, &AutoAreaRig::LeaveCut);
}

void AutoAreaRig::LeaveCut() {
  // When the layer ran out first, m_dugSteps is kept and the box goes on filling at the next
  // layer.
  if (!IsFull()) return FindSandDigPos();
  m_state = RigState::ToStation;
  // The load is fixed here, so an upgrade on the way back or during pouring does not change what
  // is poured and reported.
  m_addSand = m_capacity;
  Move(m_rigModel, m_defaultPos, &AutoAreaRig::TipBox);
}

void AutoAreaRig::TipBox() {
  // The state stays ToStation while the box tips, so Update does not start the unloading clock
  // before the sand can run.
  m_tweener = Tween::LocalRotate(m_rigBoxTr, kTipped, kTipTime).SetEase(Ease::Linear).OnComplete([this] {
    m_state = RigState::Unloading;
    Pouring().Play();
  });
}

void AutoAreaRig::Unload() {
  m_curTime += Time::Delta();
  SetSliderFill(Progress(m_dugSteps, m_boxSteps) * (1 - Progress(m_curTime, kUnloadTime)));
  if (m_curTime < kUnloadTime) return;

  // State and counters are reset before onUnloaded fires, so a listener that adds the load finds
  // PouredSand already at 0.
  m_state = RigState::Idle;
  m_curTime = 0;
  m_dugSteps = 0;
  Pouring().Stop();
  m_tweener = Tween::LocalRotate(m_rigBoxTr, Vec3(0), kTipTime).OnComplete([this] { FindSandDigPos(); });
  onUnloaded(m_addSand);
}

void AutoAreaRig::Move(Node& part, Vec3 to, void (AutoAreaRig::*next)()) {
  m_tweener.Kill();
  // The duration follows the distance to keep the speed constant: 3 units take 3 seconds. The
  // callback holds `this`, so the rig must stay at its address.
  m_tweener = Tween::Move(part, to, glm::distance(part.Position(), to) / kMoveSpeed)
                  .SetEase(Ease::Linear)
                  .OnComplete([this, next] { (this->*next)(); });
}

void AutoAreaRig::SetSliderFill(float progress) {
  ShowLoadBar(m_imgFill, progress);
  m_boxSandLvList.at(m_look)->Get<BoxSandProxy>("").SetProgress(progress);
}

ParticleSystem& AutoAreaRig::Pouring() const { return m_psSandLvList.at(m_look)->Get<ParticleSystem>(""); }

}  // namespace pebblor
