/*
 * Reads cells by column name and converts them. The typed getters go through GetString, which logs
 * a missing column, whereas Find reports it only by its empty result.
 */
#include "framework/tables/TableRow.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace pebblor {

// \"12\" gives 12; an empty cell or \"abc\" gives 0.
int TableRow::GetInt(std::string_view column) const { return ParseInt(GetString(column)).value_or(0); }
float TableRow::GetFloat(std::string_view column) const { return ParseFloat(GetString(column)).value_or(0); }
double TableRow::GetDouble(std::string_view column) const { return ParseDouble(GetString(column)).value_or(0); }

std::string TableRow::GetString(std::string_view column) const {
  const auto cell = Find(column);
  if (!cell) Log::Error("表\"{}\"：第{}行第{}列数据填写错误: ", m_rowClass, m_line, column);
  return std::string(cell.value_or(""));
}

std::vector<int> TableRow::GetIntList(std::string_view column) const {
  const std::string text = GetString(column);
  std::vector<int> numbers;
  for (const std::string_view piece : Split(text, ',')) {
    // \"1,x,3\" gives 1 and 3, so a number's place in the list can differ from its place in the
    // cell.
    if (const auto number = ParseInt(piece)) numbers.push_back(*number);
  }
  return numbers;
}

std::optional<std::string_view> TableRow::Find(std::string_view column) const {
  const auto found = std::ranges::find(m_columns, column);
  if (found == m_columns.end()) return std::nullopt;
  // Cells and columns share their index, so a row needs a cell for each column; LoadTableByText
  // sees to that. The view is good only while the parsed table lives.
  return m_cells[found - m_columns.begin()];
}

void TableRow::LogUnknownEnumerator(std::string_view column, std::string_view type, std::string_view text) {
  Log::Error("字段名{}:填写错误 {}枚举不存在{}这个值, 将返回一个默认值", column, type, text);
}

}  // namespace pebblor
