#pragma once

#include <optional>

#include "framework/bus/Send.h"
#include "model/areas/AreaTypes.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"

namespace pebblor {

class Image;
class MissionInfo;
class Text;

// A small card with the mission that is furthest on, which a tap claims or leads to. It sits by the HUD's missions
// button (data/lib/ui/hud_panels.lua), and in upgrade windows as the pooled template "MissionTipPanel".
class MissionTipPanel : public Component {
 public:
  // After a tap that did something.
  Signal<> clickAction;

  // Makes it an upgrade window's card: it shows only that area's missions, and leads nowhere.
  void SetUpgradeTip(AreaType areaType);
  // Null when there is none to show, and while the card is not active.
  const MissionInfo* CurMission() const { return m_curMission; }
  void RefreshCurMission();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshReward();
  void OnClick();

  Node* m_curMissionPanel = nullptr;
  Node* m_doingTr = nullptr;
  Text* m_txtTitle = nullptr;
  Image* m_imgIcon = nullptr;
  Text* m_txtPercent = nullptr;
  Image* m_imgPercent = nullptr;
  Node* m_completeTr = nullptr;
  Text* m_txtReward = nullptr;
  Image* m_imgReward = nullptr;

  // Nothing on the HUD.
  std::optional<AreaType> m_areaType;
  MissionInfo* m_curMission = nullptr;
  Listeners m_listeners;
};

}  // namespace pebblor
