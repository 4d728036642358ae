#pragma once

#include <vector>

#include "framework/windows/BaseWindow.h"
#include "model/research/ResearchTypes.h"
#include "ui/BannerLift.h"
#include "ui/research/ResearchStepView.h"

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
  struct ResearchAreaBtnView {
    ResearchArea btnArea;
    Image* imgBtn;
    Text* txtBtn;
  };

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void AddAreaButton(ResearchArea area, std::string_view path);
  void OnAreaBtnClick(ResearchArea area);
  void ShowList();
  void RefreshAreaButtons() const;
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

  Node* m_stepTemplate = nullptr;
  ScrollView* m_scroll = nullptr;
  QelUILoopList* m_loopList = nullptr;
  Node* m_linkParent = nullptr;
  BannerLift m_rootLift;
  std::vector<ResearchAreaBtnView> m_btnList;
  std::vector<ResearchStepView> m_stepViewList;
  std::vector<ResearchLinkProxy*> m_linkPool;
  ResearchArea m_curArea = ResearchArea::Sand;
  const ResearchGroup* m_curGroup = nullptr;
  const ResearchInfo* m_targetResearch = nullptr;
  RoutineHandle m_coDelay;
};

}  // namespace pebblor
