/*
 * Turns each table's file into rows of its class: the file is found by the class name, cut by
 * D2TableMgr, and handed row by row to the class's loadByLine. LoadGeneric does this at once, Init
 * over several frames.
 */
#include "framework/tables/RefDataMgr.h"

#include "framework/LocalAssetMgr.h"
#include "framework/tables/D2TableMgr.h"
#include "framework/tables/TableRow.h"
#include "platform/base/Log.h"

namespace pebblor {

namespace {

constexpr std::string_view kRowClassPrefix = "Ref";

std::string FileName(const RefDataMgr::Table& table) {
  // RefUnits becomes \"units\". The prefix is cut by its length alone, so a row class must start
  // with it.
  std::string name(table.rowClass.substr(kRowClassPrefix.size()));
  for (char& letter : name) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return name;
}

void Load(const RefDataMgr::Table& table) {
  const std::string name = FileName(table);
  // A file that cannot be loaded counts as empty text, which leaves no rows and a count of 0.
  const ParsedTable parsed = D2TableMgr::LoadTableByText(name, LocalAssetMgr::Load_RefData(name).value_or(""));
  std::size_t count = 0;
  int line = D2TableMgr::kDataStartLine;
  for (const auto& cells : parsed.rows) {
    // The try is inside the loop, so a row that throws costs only itself.
    try {
      count = table.loadByLine(TableRow(table.rowClass, parsed.columns, cells, line));
    } catch (const std::exception& failure) {
      Log::Error("{}", failure.what());
      Log::Error("{}表第{}行解析错误 字段填写错误或是枚举不存在或是存在空行", name, line);
    }
    ++line;
  }
  Log::Info("LoadTable:<{}> end !!! cnt:{}", name, count);
}

}  // namespace

void RefDataMgr::LoadGeneric(const Table& table) {
  Log::Info("LoadTable:<{}> start ...", FileName(table));
  Load(table);
}

Routine RefDataMgr::Init(std::span<const Table> tables) {
  Log::Info("RefDataMgr Init Start!!!");
  for (const Table& table : tables) {
    Load(table);
    co_await NextFrame{};
  }
  Log::Info("RefDataMgr Init End!!!");
}

}  // namespace pebblor
