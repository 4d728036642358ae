/*
 * Holds the node tree below one root and passes the engine's frame steps on to components. Focus
 * and quit go over a list gathered beforehand, so callbacks may change the tree meanwhile.
 */
#include "platform/core/Scene.h"

#include "platform/core/Registry.h"

namespace pebblor {

// Set by hand, since a node can be active only below an active parent and the root has none.
Scene::Scene() : m_root(new Node("")) { m_root->m_activeInScene = true; }

Node& Scene::Root() { return *Registry::Get<Scene>().m_root; }

// Repeats until the set is empty, so components that join it during a Start are started in this
// frame too.
void Scene::RunFirstFrames() {
  while (!m_starting.Empty()) m_starting.ForEach([](Component& component) { component.Start(); });
}

void Scene::RunUpdates() {
  m_updating.ForEach([](Component& component) { component.OnUpdate(); });
}

void Scene::NotifyFocus(bool focused) {
  for (Component* component : ActiveComponents()) {
    // An earlier one may have hidden or destroyed it.
    if (component->IsActive()) Guarded([&] { component->OnFocus(focused); });
  }
}

void Scene::NotifyQuit() {
  for (Component* component : ActiveComponents()) {
    if (component->IsActive()) Guarded([&] { component->OnQuit(); });
  }
}

void Scene::FreeDestroyed() {
  while (!m_destroyed.empty()) std::exchange(m_destroyed, {}).clear();
}

void Scene::End() {
  // Callbacks run while the tree is still whole; only then are the top nodes detached and freed.
  m_root->End();
  while (m_root->ChildCount() > 0) m_destroyed.push_back(m_root->m_children.back()->Detach());
  FreeDestroyed();
}

std::vector<Component*> Scene::ActiveComponents() {
  std::vector<Component*> components;
  for (const Node* node : m_root->Descendants()) {
    for (const auto& component : node->m_components) {
      if (component->IsActive()) components.push_back(component.get());
    }
  }
  return components;
}

}  // namespace pebblor
