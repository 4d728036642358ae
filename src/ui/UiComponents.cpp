/*
 * Registers component classes with Template, one call for each class: whole windows as well as
 * smaller parts such as BannerLift. The calls do not depend on each other's results. BattleWindow
 * shows another way for a part to get onto a node: it adds TopPanel, ADUpPanel, MissionTipPanel
 * and ResearchBtnView in code, and these are not listed here.
 */
#include "ui/UiComponents.h"

#include "platform/content/Template.h"
#include "ui/MsgTipWindow.h"
#include "ui/SaveNotice.h"
#include "ui/hud/BattleWindow.h"
#include "ui/hud/GuideWindow.h"
#include "ui/managers/ManagerPositionWindow.h"
#include "ui/managers/ManagerShowWindow.h"
#include "ui/managers/ManagersWindow.h"
#include "ui/missions/MissionRewardWindow.h"
#include "ui/missions/MissionWindow.h"
#include "ui/offers/ADUpWindow.h"
#include "ui/offers/DoubleRVWindow.h"
#include "ui/offers/InterADWindow.h"
#include "ui/orders/OrderWindow.h"
#include "ui/research/ResearchUpgradeWindow.h"
#include "ui/research/ResearchWindow.h"
#include "ui/rewards/ChestWindow.h"
#include "ui/rewards/FlyRewardProxy.h"
#include "ui/rewards/FlyRewardWindow.h"
#include "ui/rewards/OfflineWindow.h"
#include "ui/rewards/QelAdRewardPanel.h"
#include "ui/rewards/RandomRewardWindow.h"
#include "ui/rewards/SignWindow.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/settings/RateWindow.h"
#include "ui/settings/SettingWindow.h"
#include "ui/shop/ShopWindow.h"
#include "ui/upgrade/BaseUpgradeWindow.h"
#include "ui/widgets/ADBtnProxy.h"
#include "ui/widgets/BannerLift.h"
#include "ui/widgets/QelUILoopList.h"
#include "ui/worlds/WorldWindow.h"

namespace pebblor {

// A template can carry one of these classes only after its line has run. A new window that comes
// from a template needs its include above and its own line here.
void RegisterUiComponents() {
  Template::Register<ADBtnProxy>();
  Template::Register<BannerLift>();
  Template::Register<QelUILoopList>();
  Template::Register<MsgTipWindow>();
  // Not a window but a plain Component, whose template supplies the child Panel that it switches
  // on and off.
  Template::Register<SaveNotice>();

  Template::Register<BattleWindow>();
  Template::Register<GuideWindow>();
  // The upgrade windows are registered as five separate types. BaseUpgradeWindow, through which
  // GameScreens closes them by area, is not registered itself.
  Template::Register<MachineUpgradeWindow>();
  Template::Register<SandUpgradeWindow>();
  Template::Register<OfficeUpgradeWindow>();
  Template::Register<AutoAreaUpgradeWindow>();
  Template::Register<MiningUpgradeWindow>();
  Template::Register<OrderWindow>();

  Template::Register<ManagerPositionWindow>();
  Template::Register<ManagersWindow>();
  Template::Register<ManagerShowWindow>();
  Template::Register<ChestWindow>();
  Template::Register<ShopWindow>();
  Template::Register<ResearchWindow>();
  Template::Register<ResearchUpgradeWindow>();
  Template::Register<ADUpWindow>();
  Template::Register<DoubleRVWindow>();
  Template::Register<InterADWindow>();
  // BattleWindow binds this one at "Root/FlyReward" instead of adding it, so the HUD's template
  // has to carry it.
  Template::Register<FlyRewardProxy>();
  Template::Register<FlyRewardWindow>();
  Template::Register<QelAdRewardPanel>();
  Template::Register<OfflineWindow>();
  Template::Register<RandomRewardWindow>();
  Template::Register<SignWindow>();
  Template::Register<MissionWindow>();
  Template::Register<MissionRewardWindow>();
  Template::Register<WorldWindow>();

  Template::Register<SettingWindow>();
  Template::Register<LanguageWindow>();
  Template::Register<RateWindow>();
}

}  // namespace pebblor
