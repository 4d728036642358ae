#include "ui/UiComponents.h"

#include "platform/content/Template.h"
#include "ui/MsgTipWindow.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/settings/RateWindow.h"
#include "ui/settings/SettingWindow.h"

namespace pebblor {

void RegisterUiComponents() {
  Template::Register<MsgTipWindow>();

  Template::Register<SettingWindow>();
  Template::Register<LanguageWindow>();
  Template::Register<RateWindow>();
}

}  // namespace pebblor
