/*
 * Pairs the researches of a row with list cells by their index, so that either one can be looked
 * up from the other.
 */
#include "ui/research/ResearchStepView.h"

#include "platform/core/Node.h"
#include "ui/widgets/QelUILoopList.h"

namespace pebblor {

void ResearchStepView::SetData(std::vector<ResearchInfo*> infoList, QelUILoopList& loopList) {
  m_infoList = std::move(infoList);
  while (m_cellList.size() < m_infoList.size()) m_cellList.push_back(&loopList.AddCellView(m_go));
  // Cells are kept for reuse, so a row that goes from four researches to two hides its last two
  // cells. The lookups stop at m_infoList.size() and so pass over those.
  for (std::size_t i = 0; i < m_cellList.size(); ++i) m_cellList[i]->GetNode().SetActive(i < m_infoList.size());
  m_go->SetActive(!m_infoList.empty());
}

ResearchInfo* ResearchStepView::InfoOf(const QelUILoopListCellView& cell) const {
  for (std::size_t i = 0; i < m_infoList.size(); ++i) {
    if (m_cellList[i] == &cell) return m_infoList[i];
  }
  return nullptr;
}

QelUILoopListCellView* ResearchStepView::CellOf(const ResearchInfo& info) const {
  for (std::size_t i = 0; i < m_infoList.size(); ++i) {
    if (m_infoList[i] == &info) return m_cellList[i];
  }
  return nullptr;
}

}  // namespace pebblor
