#pragma once

#include <vector>

#include "framework/windows/BaseWindow.h"
#include "model/research/ResearchTypes.h"
#include "ui/research/ResearchStepView.h"
#include "ui/widgets/RowList.h"
#include "ui/widgets/TabView.h"

namespace pebblor {

class ResearchGroup;
class ResearchLinkProxy;
class ScrollView;

// The current world's two research trees. Open() shows the one that was shown last.
class ResearchWindow : public BaseWindowWrapper<ResearchWindow> {
 public:
  // Scrolls to the first unclaimed research with that skill, if there is one, and rattles its lock.
  static void OpenWindow(ResearchArea area, ResearchSkillType targetSkill);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void OnAreaBtnClick(ResearchArea area);
  void ShowList();
  void BuildRows();
  Routine Settle();
  void LoopListUpdate(QelUILoopListCellView& cell) const;
  // Null for a research of the other tree.
  QelUILoopListCellView* CellOf(const ResearchInfo& info) const;
  void CheckComplete() const;

  void Redraw();
  void ClearLinks() const;
  void DrawLink(const ResearchInfo& condition, const ResearchInfo& info);
  ResearchLinkProxy& TakeLink();

  RowList m_rows;
  ScrollView* m_scroll = nullptr;
  QelUILoopList* m_loopList = nullptr;
  Node* m_linkParent = nullptr;
  TabView m_sandTab;
  TabView m_factoryTab;
  std::vector<ResearchStepView> m_stepViewList;
  std::vector<ResearchLinkProxy*> m_linkPool;
  ResearchArea m_curArea = ResearchArea::Sand;
  const ResearchGroup* m_curGroup = nullptr;
  const ResearchInfo* m_targetResearch = nullptr;
  RoutineHandle m_coDelay;
};

}  // namespace pebblor
