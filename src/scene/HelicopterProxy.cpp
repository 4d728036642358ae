/*
 * Flies a helicopter model to and from its pad with chained tweens, and switches its rotors
 * between turning blades and a blur. Show moves it level to a point above the pad, from where
 * Descend lands it; Hide lifts it to that point, and FlyAway takes it back to the spawn point and
 * hides it. Init must come first, as it binds the nodes that the others use. Show, Hide and
 * Recycle first call Stop, so that an earlier flight does not pull at the model too.
 */
#include "scene/HelicopterProxy.h"

#include "framework/CoDelegator.h"
#include "framework/ToolMgr.h"
#include "framework/Util.h"
#include "framework/components/RotateProxy.h"
#include "model/boosts/ADUpMgr.h"
#include "platform/input/Collider.h"

namespace pebblor {
namespace {

constexpr float kSpinUpTime = 0.5f;
constexpr float kFlightTime = 3;
// Of landing, of taking off, and of the turn that goes with each.
constexpr float kLiftTime = 1;
constexpr Vec3 kLandedEuler{0, -90, 0};

}  // namespace

PropellerView::PropellerView(Node& baseModel, Node& runModel)
    : m_blades(&baseModel.AddMissingComponent<RotateProxy>()), m_runModel(&runModel) {}

void PropellerView::Run(bool run) {
  // A spin-up still waiting would otherwise bring up the blur half a second after the rotor was
  // told to stop.
  m_coDelay.Stop();
  m_blades->SetEnabled(run);
  if (run) {
    m_coDelay = CoDelegator::Start(CoSpinUp());
  } else {
    RefreshModel(false);
  }
}

void PropellerView::RefreshModel(bool inPlay) {
  if (inPlay) m_blades->SetEnabled(false);
  m_blades->GetNode().SetActive(!inPlay);
  m_runModel->SetActive(inPlay);
}

Routine PropellerView::CoSpinUp() {
  co_await Seconds{kSpinUpTime};
  RefreshModel(true);
}

void HelicopterProxy::Init() {
  Util::Bind(GetNode(), m_model, "Helicopter");
  Util::Bind(GetNode(), m_psIdle, "Effect_Idle");
  Util::Bind(GetNode(), m_collider, "");
  m_spawnPos = GetNode().Get("SpawnPosTr").LocalPosition();
  m_model->SetActive(false);
  SetLanded(false);
  // A repeated Init resets the state above, but must not add the same rotors again.
  if (!m_propellerViews.empty()) return;
  m_propellerViews.emplace_back(m_model->Get("Cone001"), m_model->Get("Cone"));
  m_propellerViews.emplace_back(m_model->Get("Cone002"), m_model->Get("Cone (1)"));
}

void HelicopterProxy::Refresh() {
  if (!ADUpMgr::Instance().IsAircraftWaiting()) return;
  m_model->SetLocalPosition(Vec3(0));
  m_model->SetLocalEuler(kLandedEuler);
  m_model->SetActive(true);
  SetLanded(true);
  RunPropellers(false);
}

void HelicopterProxy::Show() {
  Stop();
  m_model->SetLocalPosition(m_spawnPos);
  // Faces from the spawn point to the pad, with the height left out to keep the model level: a
  // spawn point of (10, 8, 5) gives (-10, 0, -5).
  m_model->SetForward({-m_spawnPos.x, 0, -m_spawnPos.z});
  m_model->SetActive(true);
  // It arrives in full flight, so the blur shows at once, without the spin-up that Run would go
  // through.
  for (PropellerView& propeller : m_propellerViews) propeller.RefreshModel(true);
  m_tweenerMove = Tween::LocalMove(*m_model, {0, m_spawnPos.y, 0}, kFlightTime).OnComplete([this] { Descend(); });
}

void HelicopterProxy::Descend() {
  m_tweenerTurn = Tween::LocalRotate(*m_model, kLandedEuler, kLiftTime);
  m_tweenerMove = Tween::LocalMove(*m_model, Vec3(0), kLiftTime).OnComplete([this] {
    RunPropellers(false);
    SetLanded(true);
    Send::SendMsg(SendType::ShowAircraftBtn);
  });
}

void HelicopterProxy::Hide() {
  Stop();
  SetLanded(false);
  RunPropellers(true);
  m_tweenerMove = Tween::LocalMove(*m_model, {0, m_spawnPos.y, 0}, kLiftTime).OnComplete([this] { FlyAway(); });
}

void HelicopterProxy::FlyAway() {
  // The heading from the pad to the spawn point, so that it leaves nose first.
  const float yaw = ToolMgr::SignedAngleBetween(kForward, {m_spawnPos.x, 0, m_spawnPos.z}, kUp);
  m_tweenerTurn = Tween::LocalRotate(*m_model, {0, yaw, 0}, kLiftTime);
  m_tweenerMove = Tween::LocalMove(*m_model, m_spawnPos, kFlightTime).SetEase(Ease::Linear).OnComplete([this] {
    m_model->SetActive(false);
  });
}

void HelicopterProxy::Recycle() {
  Stop();
  m_model->SetActive(false);
  SetLanded(false);
  RunPropellers(false);
}

void HelicopterProxy::SetLanded(bool landed) {
  m_psIdle->SetActive(landed);
  m_collider->SetEnabled(landed);
}

void HelicopterProxy::RunPropellers(bool run) {
  for (PropellerView& propeller : m_propellerViews) propeller.Run(run);
}

void HelicopterProxy::Stop() {
  m_tweenerMove.Kill();
  m_tweenerTurn.Kill();
}

}  // namespace pebblor
