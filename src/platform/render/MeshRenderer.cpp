/*
 * Ties a node's solids and material to the MeshScene that draws them. It joins the scene when
 * enabled and leaves when disabled, and in between reports material swaps, because merged geometry
 * has the old material baked in. The mesh is built when first asked for.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/base/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Registry.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshScene.h"

namespace pebblor {

void MeshRenderer::SetMaterial(const Material* material) {
  if (!material) material = &Material::Plain();
  // An own copy has its own address, so passing the shared material again still drops that copy.
  if (material == &CurMaterial()) return;
  m_shared = material;
  m_own.reset();
  if (IsActive()) Registry::Get<MeshScene>().Disturb(*this);
}

Material& MeshRenderer::OwnMaterial() {
  if (!m_own) {
    m_own = std::make_unique<Material>(*m_shared);
    if (IsActive()) Registry::Get<MeshScene>().Disturb(*this);
  }
  return *m_own;
}

const Mesh& MeshRenderer::GetMesh() {
  if (m_mesh) return *m_mesh;
  try {
    m_mesh = m_solids.IsNil() ? std::make_shared<Mesh>() : Mesh::Shared(m_solids);
  } catch (const ContentError& error) {
    Log::Error("{}: Mesh: {}", GetNode().Path(), error.what());
    // Keeping an empty mesh stops the same mistake from being built and logged again.
    m_mesh = std::make_shared<Mesh>();
  }
  return *m_mesh;
}

void MeshRenderer::Load(const Props& props) {
  props.Expect({"material", "shadow"});
  m_solids = props;
  m_castsShadow = props.Get("shadow", true);
  if (props.Has("material")) m_shared = &Material::Require(props.Get<std::string>("material"));
}

void MeshRenderer::CopyState(const Component& original) {
  const auto& other = static_cast<const MeshRenderer&>(original);
  m_shared = other.m_shared;
  // The copy gets its own material, so later changes to one renderer do not show on the other.
  if (other.m_own) m_own = std::make_unique<Material>(*other.m_own);
}

void MeshRenderer::OnEnable() { Registry::Get<MeshScene>().Add(*this); }

void MeshRenderer::OnDisable() {
  if (auto* scene = Registry::Find<MeshScene>()) scene->Remove(*this);
}

}  // namespace pebblor
