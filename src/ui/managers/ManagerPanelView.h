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

  bool IsVacant() const { return m_cardInfo == nullptr; }

  void SetPosInfo(ManagerPosInfo& posInfo);

 private:
  void ShowSkills() const;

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
