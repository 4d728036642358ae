#pragma once

#include <vector>

#include "framework/windows/BaseWindow.h"
#include "ui/rewards/SignItemView.h"

namespace pebblor {

// The week of sign-in rewards. Today's is claimed as it is, or doubled for an advert.
class SignWindow : public BaseWindowWrapper<SignWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override { Refresh(); }
  void InitMsg() override;

  void Refresh();
  void WatchAdvert();
  void Sign(bool isAD);
  Routine CloseSoon();

  std::vector<SignItemView> m_signProxyList;
};

}  // namespace pebblor
