#pragma once

#include <optional>
#include <vector>

#include "framework/windows/BaseWindow.h"
#include "model/areas/AreaTypes.h"
#include "ui/upgrade/AreaLvView.h"
#include "ui/widgets/RowList.h"
#include "ui/widgets/TabView.h"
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
  enum class UpgradeBtnType { Upgrade, Manager };

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void OnOpen() override;
  void ClearMsg() override;
  void OnPreClose() override;
  void OnClose() override;

  AreaInfo& Area() const;
  TabView MakeTab(std::string_view path, UpgradeBtnType page);
  void ShowPage(UpgradeBtnType page) const;

  void RefreshList(bool open);
  void AddView(Node& row);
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
  Node* m_btnClose = nullptr;

  Node* m_upgradesTr = nullptr;
  // An area without managers has neither that page nor tabs.
  ManagerPanel* m_managerPanel = nullptr;
  TabView m_upgradeTab;
  TabView m_managerTab;

  RectTransform* m_rectUpgrade = nullptr;
  // The list's place before any scrolling.
  Vec2 m_upgradePos{0};
  RowList m_rows;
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
