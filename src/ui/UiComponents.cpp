#include "ui/UiComponents.h"

#include "platform/content/Template.h"
#include "ui/MsgTipWindow.h"
#include "ui/hud/BattleWindow.h"
#include "ui/hud/GuideWindow.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/settings/RateWindow.h"
#include "ui/settings/SettingWindow.h"
#include "ui/upgrade/BaseUpgradeWindow.h"
#include "ui/widgets/ADBtnProxy.h"

namespace pebblor {

void RegisterUiComponents() {
  Template::Register<ADBtnProxy>();
  Template::Register<MsgTipWindow>();

  Template::Register<BattleWindow>();
  Template::Register<GuideWindow>();
  Template::Register<MachineUpgradeWindow>();
  Template::Register<SandUpgradeWindow>();
  Template::Register<OfficeUpgradeWindow>();
  Template::Register<AutoAreaUpgradeWindow>();
  Template::Register<MiningUpgradeWindow>();

  Template::Register<SettingWindow>();
  Template::Register<LanguageWindow>();
  Template::Register<RateWindow>();
}

}  // namespace pebblor
