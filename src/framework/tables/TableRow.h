#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Format.h"
#include "platform/base/Names.h"

namespace pebblor {

// One row of a table while it is being read. An empty cell, or a number that does not parse, reads as 0; a missing
// column or an unknown enumerator does too, and is logged.
class TableRow {
 public:
  TableRow(std::string_view rowClass, std::span<const std::string> columns, std::span<const std::string> cells,
           int line)
      : m_rowClass(rowClass), m_columns(columns), m_cells(cells), m_line(line) {}

  int GetInt(std::string_view column) const;
  float GetFloat(std::string_view column) const;
  double GetDouble(std::string_view column) const;
  std::string GetString(std::string_view column) const;
  // Comma-separated; a piece that is no integer is skipped.
  std::vector<int> GetIntList(std::string_view column) const;
  // By name, ignoring case, or by number.
  template <class E>
  E GetEnum(std::string_view column) const {
    const std::string text = GetString(column);
    if (const auto named = ParseEnum<E>(text)) return *named;
    if (const auto number = ParseInt(text)) return static_cast<E>(*number);
    if (!text.empty() || !Find(column)) LogUnknownEnumerator(column, ClassName<E>(), text);
    return E{};
  }

  // Nothing for a missing column, and no message.
  std::optional<std::string_view> Find(std::string_view column) const;

 private:
  static void LogUnknownEnumerator(std::string_view column, std::string_view type, std::string_view text);

  std::string_view m_rowClass;
  std::span<const std::string> m_columns;
  std::span<const std::string> m_cells;
  int m_line;
};

}  // namespace pebblor
