#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace pebblor {

class Material;

// Gives the mesh on its node another material for each step of research.
//
//   ResearchChangeProxy = { materials = { "Material/...", ... } }   -- for steps 1, 2 and so on
class ResearchChangeProxy : public Component {
 public:
  // Step 0, and any beyond the list, is the mesh's own material.
  void Refresh(int step);
  void Refresh(bool show) { Refresh(show ? 1 : 0); }

 private:
  void Load(const Props& props) override;

  std::vector<const Material*> m_materials;
  const Material* m_baseM = nullptr;
};

}  // namespace pebblor
