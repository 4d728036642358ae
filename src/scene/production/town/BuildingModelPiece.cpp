/*
 * Animates single pieces of a building: they pop up or grow, and fall outwards when an order is
 * lost. A piece whose name ends in "_L" is a beam, which gains length step by step through
 * AddLength. Road pieces add an outline material, worn from ReadyToBuild until Appear restores
 * their own, and rise out of the ground after a fall.
 */
#include "scene/production/town/BuildingModelPiece.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace pebblor {
namespace {

// The z scale that a beam gains in one step.
constexpr float kPerCountLength = 0.1f;
constexpr float kPopTime = 0.25f;

constexpr float kFallTime = 0.5f;
constexpr float kFallReach = 0.25f;
constexpr float kFallHop = 0.25f;

constexpr float kRoadSinkDepth = 0.5f;
constexpr float kRoadRiseTime = 2;

MeshRenderer& FirstMesh(const Node& piece) {
  MeshRenderer* renderer = piece.GetComponentInChildren<MeshRenderer>();
  if (!renderer) throw ContentError(piece.Path() + " has no mesh");
  return *renderer;
}

// Along the piece's z axis, at a scale of 1.
float MeshLength(const Node& piece) {
  MeshRenderer& renderer = FirstMesh(piece);
  float length = renderer.GetMesh().GetBounds().Size().z;
  // Scales between the mesh and the piece are multiplied in, but not the piece's own. A mesh 2
  // long under a child scaled by 0.5 gives 1.
  for (const Node* node = &renderer.GetNode(); node != &piece; node = node->Parent()) length *= node->LocalScale().z;
  return length;
}

}  // namespace

BuildingModelPiece::BuildingModelPiece(Node& tr)
    : m_tr(tr), m_defaultPoint(PointData::Local(tr)), m_changeLength(tr.Name().ends_with("_L")) {
  if (!m_changeLength) return;
  // A beam with a z scale of 0.5 has 5 steps of 0.1.
  m_lengthCount = m_curLastLength = ToInt(m_defaultPoint.scale.z / kPerCountLength);
  m_perCountPosZ = kPerCountLength * MeshLength(tr);
}

Vec3 BuildingModelPiece::GetCenterPos() const {
  if (!m_changeLength) return m_tr.Position();
  // Only the turn about y is used, so the point stays level with the beam's origin even if the
  // beam is tilted.
  const Vec3 along = FromEuler({0, m_tr.Euler().y, 0}) * kForward;
  return m_tr.Position() + along * (m_perCountPosZ * static_cast<float>(UnitsGrown() + 1));
}

void BuildingModelPiece::Reset() {
  m_tweener.Kill();
  m_curLastLength = m_lengthCount;
  m_tr.SetActive(false);
  m_tr.SetLocalPosition(m_defaultPoint.pos);
  m_tr.SetLocalEuler(m_defaultPoint.euler);
  m_tr.SetLocalScale(m_defaultPoint.scale);
}

void BuildingModelPiece::Show(float delayTime) {
  // A beam's z scale belongs to AddLength, and a pop tween that writes the whole scale would undo
  // it.
  if (m_changeLength || delayTime <= 0) {
    Appear();
    m_tr.SetLocalScale(m_defaultPoint.scale);
    return;
  }
  m_tweener = Tween::Value(m_tr, 0, 1, kPopTime, [this](float share) {
    Appear();
    m_tr.SetLocalScale(m_defaultPoint.scale * share);
  });
  m_tweener.SetDelay(delayTime);
}

void BuildingModelPiece::AddLength() {
  // The count drops before UnitsGrown() is read, so that the new scale includes this step.
  --m_curLastLength;
  Vec3 scale = m_defaultPoint.scale;
  scale.z = kPerCountLength * static_cast<float>(UnitsGrown());
  m_tr.SetLocalScale(scale);
}

void BuildingModelPiece::Broken(Vec3 center) {
  m_tweener.Kill();
  if (!m_tr.ActiveSelf()) return;
  const Vec3 start = m_tr.Position();
  // With the centre at (0, 0, 0), a piece at (3, 2, 4) has its foot at (3, 0, 4), lands at (3.15,
  // 0, 4.2) and passes through (3.075, 1.25, 4.1) on the way.
  const Vec3 foot(start.x, center.y, start.z);
  const Vec3 end = foot + Normalized(foot - center) * kFallReach;
  const Vec3 top = Lerp(start, end, 0.5f) + kUp * kFallHop;
  m_tweener = Tween::Path(m_tr, {start, top, end}, kFallTime).SetEase(Ease::Linear);
  m_tweener.OnComplete([this] { BrokenFlyComplete(); });
}

RoadModelPiece::RoadModelPiece(Node& tr)
    : BuildingModelPiece(tr),
      m_mr(&FirstMesh(tr)),
      m_defaultM(m_mr->SharedMaterial()),
      m_readyM(&Material::Require("Material/Arrow_road")),
      m_defaultHeight(tr.LocalPosition().y) {}

void RoadModelPiece::Reset() {
  BuildingModelPiece::Reset();
  m_mr->SetMaterial(m_defaultM);
}

void RoadModelPiece::Show(float delayTime) {
  // Stopping the rise midway would leave the piece partly sunk, so its height is set by hand.
  if (m_rise.IsRunning()) {
    m_rise.Kill();
    const Vec3 position = Tr().LocalPosition();
    Tr().SetLocalPosition({position.x, m_defaultHeight, position.z});
  }
  BuildingModelPiece::Show(delayTime);
}

void RoadModelPiece::ReadyToBuild() {
  // An active piece is either outlined already or laid, and a laid one must not turn back into an
  // outline.
  if (Tr().ActiveSelf()) return;
  m_mr->SetMaterial(m_readyM);
  Tr().SetActive(true);
}

void RoadModelPiece::Appear() {
  // A pop calls this at each step of its tween, so the material is set only when it differs.
  if (m_mr->SharedMaterial() != m_defaultM) m_mr->SetMaterial(m_defaultM);
  BuildingModelPiece::Appear();
}

// The outline is put back while the piece is still on its way up, so it surfaces from the ground.
void RoadModelPiece::BrokenFlyComplete() {
  BuildingModelPiece::BrokenFlyComplete();
  Tr().SetLocalPosition(Tr().LocalPosition() - kUp * kRoadSinkDepth);
  m_rise = Tween::LocalMoveY(Tr(), m_defaultHeight, kRoadRiseTime);
}

}  // namespace pebblor
