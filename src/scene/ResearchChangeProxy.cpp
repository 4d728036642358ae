/*
 * Loads a list of materials and puts the one for the current research step on the mesh.
 */
#include "scene/ResearchChangeProxy.h"

#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"

namespace pebblor {

void ResearchChangeProxy::Load(const Props& props) {
  props.Expect({"materials"});
  for (const Props& path : props["materials"].Items()) {
    m_materials.push_back(&Material::Require(path.As<std::string>()));
  }
}

void ResearchChangeProxy::Refresh(int step) {
  auto* renderer = GetNode().GetComponent<MeshRenderer>();
  if (!renderer) return;
  // Kept before the first swap, as step 0 could not restore it afterwards.
  if (!m_baseM) m_baseM = renderer->SharedMaterial();
  const Material* material = step >= 1 && step <= std::ssize(m_materials) ? m_materials[step - 1] : m_baseM;
  if (renderer->SharedMaterial() != material) renderer->SetMaterial(material);
}

}  // namespace pebblor
