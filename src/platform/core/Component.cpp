/*
 * Moves a component through its life as its own flag and its node's state change. RefreshActive
 * compares the wanted state with m_active and lists the component in the scene's m_starting, or in
 * m_updating once Start has run.
 */
#include "platform/core/Component.h"

#include "platform/core/Guarded.h"
#include "platform/core/Registry.h"
#include "platform/core/Routines.h"
#include "platform/core/Scene.h"

namespace pebblor {

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  RefreshActive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!m_node->ActiveInScene()) return {};
  m_hostsRoutines = true;
  return Registry::Get<Routines>().Start(std::move(routine), *this);
}

void Component::OnUpdate() {
  // Keeps RefreshActive from adding the component to the frame loop again.
  m_updates = false;
  Registry::Get<Scene>().m_updating.Remove(*this);
}

// Any step may change the node again, so the state is read afresh after each.
void Component::RefreshActive() {
  if (m_node->ActiveInScene() && !m_created) {
    // Set before the call, so a refresh from within OnCreate does not run it twice.
    m_created = true;
    Guarded([this] { OnCreate(); });
  }
  if (!m_node->ActiveInScene() && std::exchange(m_hostsRoutines, false)) Registry::Get<Routines>().StopAllOf(*this);

  const bool active = m_enabled && m_node->ActiveInScene();
  if (active == m_active) return;
  m_active = active;

  Scene& scene = Registry::Get<Scene>();
  ActiveSet<Component>& steps = m_started ? scene.m_updating : scene.m_starting;
  if (m_updates) active ? steps.Add(*this) : steps.Remove(*this);
  Guarded([&] { active ? OnEnable() : OnDisable(); });
}

void Component::Start() {
  Scene& scene = Registry::Get<Scene>();
  scene.m_starting.Remove(*this);
  scene.m_updating.Add(*this);
  // Set before OnFirstFrame, so a component that disables itself there is removed from m_updating,
  // where it now stands.
  m_started = true;
  OnFirstFrame();
}

}  // namespace pebblor
