/*
 * Cuts a table's text into column names and rows in a single pass, and drops lines that cannot be
 * rows.
 */
#include "framework/tables/D2TableMgr.h"

#include <unordered_set>

#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace pebblor::D2TableMgr {
namespace {

std::vector<std::string> Trimmed(const std::vector<std::string_view>& cells, std::size_t count) {
  std::vector<std::string> trimmed(count);
  // A short row is filled up with empty cells and a long one is cut: with three columns, a row of
  // \"7\" and \"ab\" gets an empty third cell.
  for (std::size_t i = 0; i < std::min(count, cells.size()); ++i) trimmed[i] = Trim(cells[i]);
  return trimmed;
}

}  // namespace

ParsedTable LoadTableByText(std::string_view name, std::string_view text) {
  ParsedTable table;
  std::unordered_set<std::string_view> keys;
  int number = 0;
  for (const std::string_view line : Split(text, '\n')) {
    if (line.empty()) continue;
    // A line of blanks is skipped but counted, while one without any characters is not counted at
    // all.
    if (++number < kFieldLine || Trim(line).empty()) continue;

    const std::vector<std::string_view> cells = Split(line, '\t');
    if (number == kFieldLine) {
      table.columns = Trimmed(cells, cells.size());
    } else if (table.columns.empty()) {
      // Reached when the field line was blank; no row can be read without names, so the whole
      // table is given up.
      Log::Error("ParseTable fieldCnt null(fieldLine: {}), name: {}", kFieldLine, name);
      break;
    } else if (cells.size() == 1 && table.columns.size() > 1) {
      Log::Error("这是一个空行,表:{} , 行:{}", name, number);
    } else if (!keys.insert(cells.front()).second) {
      Log::Error("A row with the same key has already been added, table:{}, key:{}, line:{}", name, cells.front(),
                 number);
    } else {
      table.rows.push_back(Trimmed(cells, table.columns.size()));
    }
  }
  return table;
}

}  // namespace pebblor::D2TableMgr
