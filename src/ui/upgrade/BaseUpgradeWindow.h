#pragma once

#include <optional>
#include <vector>

#include "framework/windows/BaseWindow.h"
#include "model/areas/AreaTypes.h"
#include "ui/BannerLift.h"
#include "ui/upgrade/AreaLvView.h"
#include "ui/upgrade/UpgradeBtnView.h"
#include "ui/widgets/TutorialFinger.h"

namespace pebblor {

class AreaInfo;
class ManagerPanel;
class MissionTipPanel;
class RectTransform;
class UpgradeView;

// The sheet on which an area of the current world is upgraded: a row for each level record, under the tier bar.
class BaseUpgradeWindow : public BaseWindow {
 public:
  // `isMissionTip` shows the area's mission above the sheet.
  static void OpenWindow(AreaType area, bool isMissionTip);
  static void Close(AreaType area);

 protected:
  explicit BaseUpgradeWindow(AreaType area) : m_areaType(area) {}

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void OnOpen() override;
  void ClearMsg() override;
  void OnPreClose() override;
  void OnClose() override;

  AreaInfo& Area() const;
  void AddTab(std::string_view path, UpgradeBtnType type);
  void RefreshPage();

  void RefreshList(bool open);
  void AddRow();
  void OnUpgradeClick(UpgradeView& view);
  void RefreshAreaLv() const;
  void OnAreaUpgradeClick();

  void ShowMissionTip();
  void RecycleMissionTip();

  // The tutorial is at the step that teaches this window.
  bool InTutorialStep() const;
  void RefreshFinger();
  void EndTutorialStep() const;

  AreaType m_areaType;
  BannerLift m_rootLift;
  Node* m_btnClose = nullptr;

  UpgradeBtnType m_curBtnType = UpgradeBtnType::Upgrade;
  std::vector<UpgradeBtnView> m_btnList;
  Node* m_upgradesTr = nullptr;
  // Null for an area without managers.
  ManagerPanel* m_managerPanel = nullptr;

  RectTransform* m_rectUpgrade = nullptr;
  // The list's place before any scrolling.
  Vec2 m_upgradePos{0};
  Node* m_viewTemplate = nullptr;
  std::vector<UpgradeView*> m_viewList;
  // An area without tiers has none.
  std::optional<AreaLvView> m_areaLvView;

  bool m_isMissionTip = false;
  // Borrowed from the pool; null while there is none.
  MissionTipPanel* m_missionTipPanel = nullptr;
  Connection m_missionTipClick;

  TutorialFinger m_tutorialFinger;
  bool m_hasUpgrade = false;
};

class MachineUpgradeWindow : public BaseUpgradeWindow {
 public:
  MachineUpgradeWindow() : BaseUpgradeWindow(AreaType::Machine) {}
};

class SandUpgradeWindow : public BaseUpgradeWindow {
 public:
  SandUpgradeWindow() : BaseUpgradeWindow(AreaType::Sand) {}
};

class OfficeUpgradeWindow : public BaseUpgradeWindow {
 public:
  OfficeUpgradeWindow() : BaseUpgradeWindow(AreaType::Office) {}
};

class AutoAreaUpgradeWindow : public BaseUpgradeWindow {
 public:
  AutoAreaUpgradeWindow() : BaseUpgradeWindow(AreaType::AutoArea) {}
};

class MiningUpgradeWindow : public BaseUpgradeWindow {
 public:
  MiningUpgradeWindow() : BaseUpgradeWindow(AreaType::MiningFactory) {}
};

}  // namespace pebblor
