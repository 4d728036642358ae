#pragma once

#include <ranges>
#include <string>
#include <type_traits>

#include <tsl/ordered_map.h>

#include "framework/tables/TableRow.h"
#include "platform/base/Log.h"
#include "platform/core/Registry.h"

namespace pebblor {

// The base of a table's row class. RefUnits is read from data/refdata/units.tsv, and is no more than this:
//
//   struct RefUnits : RefBase<RefUnits> {
//     static constexpr std::string_view kKeyColumn = "UnitsID";
//     std::string part = Row().GetString("Part");
//   };
//
// Rows never change or move once loaded, so a pointer to one is good for the whole run.
template <class T, class Key = int>
class RefBase {
 public:
  using Map = tsl::ordered_map<Key, T>;

  // In file order, and empty until the table is loaded.
  static const Map& CacheMap() { return Registry::Get<Map>(); }
  // A range of `const T&`, in the same order.
  static auto Rows() { return std::views::values(CacheMap()); }

  // Both yield null for a key without a row; GetRef logs an error too.
  static const T* Find(const Key& key) {
    const auto found = CacheMap().find(key);
    return found == CacheMap().end() ? nullptr : &found->second;
  }
  static const T* GetRef(const Key& key) {
    const T* row = Find(key);
    if (!row) Log::Error("error {} key:{}", ClassName<T>(), key);
    return row;
  }

 protected:
  // For the initialisers of the fields only.
  const TableRow& Row() const { return *m_row; }

 private:
  friend class RefDataMgr;

  // A later row with the same key replaces the earlier one. Returns the number of rows.
  static std::size_t LoadByLine(const TableRow& line) {
    RefBase base;
    base.m_row = &line;
    T row{base};
    row.m_row = nullptr;
    Registry::Get<Map>().insert_or_assign(ParseKey(line.Find(T::kKeyColumn).value_or("")), std::move(row));
    return CacheMap().size();
  }

  static Key ParseKey(std::string_view text) {
    if constexpr (std::is_same_v<Key, int>) {
      return ParseInt(text).value_or(0);
    } else {
      return Key(text);
    }
  }

  const TableRow* m_row = nullptr;
};

}  // namespace pebblor
