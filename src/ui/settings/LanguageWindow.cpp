#include "ui/settings/LanguageWindow.h"

#include <fmt/core.h>

#include "framework/SettingsMgr.h"
#include "platform/ui/Text.h"

namespace pebblor {

namespace {

constexpr std::string_view kLayoutPath = "Root/BG/Bg/Layout";

}  // namespace

void LanguageWindow::InitCtrl() {
  CloseOnClick("Root/BG/btnClose");
  Node& viewTemplate = GetNode().Get(kLayoutPath).Get("Button");
  viewTemplate.SetActive(false);
  for (const LanguageInfo& info : kLanguages) AddLangBtn(viewTemplate, info);
}

void LanguageWindow::AddLangBtn(const Node& viewTemplate, const LanguageInfo& info) {
  Node& view = viewTemplate.Clone(viewTemplate.Parent());
  view.SetName(fmt::format("Button_{}", info.locale));
  view.Get<Text>("Text").SetText(info.name);
  view.SetActive(true);
  OnClick(fmt::format("{}/{}", kLayoutPath, view.Name()), [this, language = info.language] {
    SettingsMgr::SetCurLang(language);
    CloseWindow();
  });
}

}  // namespace pebblor
