#pragma once

#include "framework/windows/BaseWindow.h"

namespace pebblor {

class ADUpInfo;

// Offers a vehicle's boost for an advert. Closing it in any other way turns the offer down.
class ADUpWindow : public BaseWindowWrapper<ADUpWindow> {
 public:
  // The offer does not run out while the window is open.
  static void OpenWindow(ADUpInfo& info);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override { EndOffer(false); }

  void WatchAdvert();
  void EndOffer(bool use);

  Image* m_imgIcon = nullptr;
  Text* m_txtDesc = nullptr;
  // Null once it is taken or turned down.
  ADUpInfo* m_adUpInfo = nullptr;
};

}  // namespace pebblor
