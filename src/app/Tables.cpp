/*
 * Builds a compile-time array of table entries from a list of row types, which LoadTables hands to
 * RefDataMgr::Init.
 */
#include "app/Tables.h"

#include <array>

#include "framework/tables/RefDataMgr.h"
#include "framework/tables/RefLanguage.h"
#include "framework/tables/RefUnits.h"

namespace pebblor {

namespace {

template <class... Rows>
constexpr std::array kTablesOf{RefDataMgr::TableOf<Rows>()...};

}  // namespace

void LoadBasicTables() {}

Routine LoadTables() { return RefDataMgr::Init(kTablesOf<RefLanguage, RefUnits>); }

}  // namespace pebblor
