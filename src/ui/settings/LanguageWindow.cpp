/*
 * Fills the layout with a row per entry of kLanguages; a tap sets that language and closes the
 * window.
 */
#include "ui/settings/LanguageWindow.h"

#include <fmt/core.h>

#include "framework/SettingsMgr.h"
#include "platform/ui/Text.h"
#include "ui/widgets/RowList.h"

namespace pebblor {

namespace {

constexpr std::string_view kLayoutPath = "Root/BG/Bg/Layout";

}  // namespace

void LanguageWindow::InitCtrl() {
  CloseOnClick("Root/BG/btnClose");
  RowList rows(GetNode().Get(kLayoutPath).Get("Button"));
  for (const LanguageInfo& info : kLanguages) AddLangBtn(rows.Add(), info);
}

void LanguageWindow::AddLangBtn(Node& view, const LanguageInfo& info) {
  // Named before OnClick, which finds the button by this path; two entries with the same locale
  // would share it.
  view.SetName(fmt::format("Button_{}", info.locale));
  view.Get<Text>("Text").SetText(info.name);
  OnClick(fmt::format("{}/{}", kLayoutPath, view.Name()), [this, language = info.language] {
    SettingsMgr::SetCurLang(language);
    CloseWindow();
  });
}

}  // namespace pebblor
