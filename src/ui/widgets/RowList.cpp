/*
 * Grows a set of clones from one hidden template and shows only as many of them as are asked for.
 */
#include "ui/widgets/RowList.h"

#include "platform/core/Node.h"

namespace pebblor {

RowList::RowList(Node& rowTemplate) : m_template(&rowTemplate) { rowTemplate.SetActive(false); }

Node& RowList::Add() {
  Node& row = *m_rows.emplace_back(&m_template->Clone(m_template->Parent()));
  // The clone is taken from a hidden template, so it has to be switched on.
  row.SetActive(true);
  return row;
}

void RowList::Show(std::size_t count, const std::function<void(Node&)>& onAdded) {
  while (m_rows.size() < count) onAdded(Add());
  for (std::size_t i = 0; i < m_rows.size(); ++i) m_rows[i]->SetActive(i < count);
}

}  // namespace pebblor
