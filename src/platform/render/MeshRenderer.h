#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace pebblor {

class Mesh;

// Draws a mesh made of solids at its node; docs/content.md lists the solids. Templates call it `Mesh`.
//
//   Mesh = { solid, solid, ..., material = "Material/conveyor", shadow = false }
class MeshRenderer : public Component {
 public:
  // The material that it was given, never null.
  const Material* SharedMaterial() const { return m_shared; }
  // Null is the plain material. Its own copy is dropped.
  void SetMaterial(const Material* material);
  // A copy that only this renderer wears, made on first use.
  Material& OwnMaterial();
  // The one that it is drawn with.
  const Material& CurMaterial() const { return m_own ? *m_own : *m_shared; }

  bool CastsShadow() const { return m_castsShadow; }
  // Built on first use. A mistake in the solids is logged, and leaves the mesh empty.
  const Mesh& GetMesh();

 protected:
  void Load(const Props& props) override;
  void CopyState(const Component& original) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class MeshScene;

  Props m_solids;
  std::shared_ptr<const Mesh> m_mesh;
  const Material* m_shared = &Material::Plain();
  std::unique_ptr<Material> m_own;
  // Both are kept by MeshScene.
  int m_slot = -1;
  int m_disturbances = 0;
  bool m_castsShadow = true;
};

}  // namespace pebblor
