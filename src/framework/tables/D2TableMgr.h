#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pebblor {

// A table's text, cut into trimmed cells. Every row has a cell for each column.
struct ParsedTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

// The format of the tables: tab-separated, with a free first line, the column names on the second, then the rows.
namespace D2TableMgr {

inline constexpr int kFieldLine = 2;
inline constexpr int kDataStartLine = 3;

// A line that is no row, or repeats the first cell of an earlier one, is logged and left out.
ParsedTable LoadTableByText(std::string_view name, std::string_view text);

}  // namespace D2TableMgr

}  // namespace pebblor
