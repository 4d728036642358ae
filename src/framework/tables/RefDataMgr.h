#pragma once

#include <span>
#include <string_view>

#include "platform/base/Names.h"
#include "platform/core/Routine.h"

namespace pebblor {

class TableRow;

// Fills the row classes from data/refdata/. What is missing or damaged is logged, and the rest is loaded.
class RefDataMgr {
 public:
  struct Table {
    std::string_view rowClass;
    std::size_t (*loadByLine)(const TableRow&);
  };
  template <class T>
  static constexpr Table TableOf() {
    return {ClassName<T>(), &T::LoadByLine};
  }

  // Loads at once.
  static void LoadGeneric(const Table& table);
  template <class... T>
  static void LoadGeneric() {
    (LoadGeneric(TableOf<T>()), ...);
  }

  // Loads one table a frame. `tables` must outlive the routine.
  static Routine Init(std::span<const Table> tables);
};

}  // namespace pebblor
