#include "ui/settings/RateWindow.h"

namespace pebblor {

void RateWindow::InitCtrl() {
  OnClick("Root/bg/btnYes", [this] { CloseWindow(); });
  CloseOnClick("Root/bg/btnNo");
}

}  // namespace pebblor
