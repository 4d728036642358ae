/*
 * Builds the area's view on the current world's model and forwards unlock, upgrade and tutorial
 * messages to it; the handlers need that view to exist.
 */
#include "scene/production/autoarea/AutoAreaCtrl.h"

#include "scene/production/autoarea/AutoAreaCtrlView.h"

namespace pebblor {

AreaView& AutoAreaCtrl::SpawnModel() { return AddView(SpawnWorldModel("AutoArea", "AutoArea", GetNode())); }

void AutoAreaCtrl::InitMsg() {
  m_listeners.Add(SendType::AutoAreaUnlock, [this] { m_ctrlView->Unlocked(); });
  m_listeners.Add(SendType::AutoAreaUpgrade, [this] { m_ctrlView->Upgraded(); });
  m_listeners.Add(SendType::TutorialChange, [this] { m_ctrlView->CheckTutorial(); });
}

}  // namespace pebblor
