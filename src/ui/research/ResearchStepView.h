#pragma once

#include <vector>

namespace pebblor {

class Node;
class QelUILoopList;
class QelUILoopListCellView;
class ResearchInfo;

// One row of the research tree: a cell of the list for each research of a step.
class ResearchStepView {
 public:
  explicit ResearchStepView(Node& go) : m_go(&go) {}

  const std::vector<ResearchInfo*>& InfoList() const { return m_infoList; }
  // A row without researches is hidden.
  void SetData(std::vector<ResearchInfo*> infoList, QelUILoopList& loopList);

  // Both are null for what is not in this row.
  ResearchInfo* InfoOf(const QelUILoopListCellView& cell) const;
  QelUILoopListCellView* CellOf(const ResearchInfo& info) const;

 private:
  Node* m_go;
  std::vector<ResearchInfo*> m_infoList;
  std::vector<QelUILoopListCellView*> m_cellList;
};

}  // namespace pebblor
