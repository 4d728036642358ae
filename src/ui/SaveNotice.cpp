/*
 * Adds up unscaled frame time, so the wait does not depend on the game's time scale; one frame
 * without failure sets the sum back to zero.
 */
#include "ui/SaveNotice.h"

#include "framework/Util.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"

namespace pebblor {

void SaveNotice::OnCreate() { Util::Bind(GetNode(), m_panel, "Panel"); }

void SaveNotice::OnUpdate() {
  m_failingFor = KeyValueStore::Current().SavingFails() ? m_failingFor + Time::UnscaledDelta() : 0;
  m_panel->SetActive(m_failingFor >= kPatience);
}

}  // namespace pebblor
