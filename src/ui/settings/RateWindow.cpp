/*
 * Yes hands over to RateMgr and closes the window; No just closes it.
 */
#include "ui/settings/RateWindow.h"

#include "model/rating/RateMgr.h"

namespace pebblor {

void RateWindow::InitCtrl() {
  OnClick("Root/bg/btnYes", [this] {
    RateMgr::Instance().ShowRate();
    CloseWindow();
  });
  CloseOnClick("Root/bg/btnNo");
}

}  // namespace pebblor
