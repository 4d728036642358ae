#pragma once

#include <string>
#include <vector>

#include "framework/IntervalTimer.h"
#include "framework/bus/Send.h"
#include "platform/core/Component.h"

namespace pebblor {

class Image;
class Text;

// On a button that starts a rewarded advert: its icon "layout/Image" shows what a tap costs, which is an advert, a
// ticket or nothing. While the placement is at its daily cap, the button counts down to midnight instead.
//
//   ADBtnProxy = { adType = "DoubleRV",      -- only for a placement with a cap, like the other two
//                  txtTime = "txtTime",      -- the path of the countdown's label
//                  hideList = { "layout" } } -- the paths of what makes way for it
class ADBtnProxy : public Component {
 private:
  void Load(const Props& props) override;
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override { m_listeners.Clear(); }
  void OnUpdate() override;

  void Refresh();
  void RefreshTime();

  std::string m_adType;
  std::string m_timePath;
  std::vector<std::string> m_hideList;
  Image* m_imgADIcon = nullptr;
  // Null without a placement.
  Text* m_txtTime = nullptr;
  IntervalTimer m_timer;
  Listeners m_listeners;
};

}  // namespace pebblor
