#pragma once

#include <vector>

#include "ui/managers/CardLevelBar.h"
#include "ui/managers/CardPortrait.h"

namespace pebblor {

class ManagerPosInfo;

// The cell of one manager position. A tap opens the card list for it.
class ManagerPanelView {
 public:
  explicit ManagerPanelView(Node& cell);
  ManagerPanelView(const ManagerPanelView&) = delete;

  Node& GetNode() const { return m_go; }
  // Whether it shows a position without a card.
  bool IsVacant() const { return m_posInfo && !m_cardInfo; }

  // Shows the cell and draws it.
  void SetPosInfo(ManagerPosInfo& posInfo);
  void RefreshMgr();
  // Hides the cell.
  void ClearData();

 private:
  void ShowSkills() const;

  Node& m_go;
  CardPortrait m_portrait;
  CardLevelBar m_level;
  Node& m_skillsTr;
  Node& m_addMgrTr;
  Node& m_slider;
  std::vector<Image*> m_skillList;
  ManagerPosInfo* m_posInfo = nullptr;
  const ManagerCardInfo* m_cardInfo = nullptr;
};

}  // namespace pebblor
