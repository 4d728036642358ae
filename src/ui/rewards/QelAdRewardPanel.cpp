/*
 * Reads reward pages from the template and switches the window between them. ShowType looks the
 * page up by type, changes which nodes are visible, then writes the shared title, description and
 * picture. Paths are kept as text and looked up in the node tree when needed, so no control has to
 * be bound beforehand.
 */
#include "ui/rewards/QelAdRewardPanel.h"

#include <algorithm>

#include "framework/Util.h"
#include "platform/base/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {

namespace {

QelAdRewardTypeData ReadPage(const Props& page) {
  page.Expect({"type", "titleStr", "descStr", "spIcon", "showList"});
  const auto name = page.Get<std::string>("type");
  const auto type = ParseEnum<QelAdRewardType>(name);
  // A misspelt type stops the load instead of leaving a page that ShowType could never find.
  if (!type) throw ContentError("unknown page type " + name);
  return {*type, page.Get("titleStr", ""), page.Get("descStr", ""), page.Get("spIcon", ""),
          page.Get<std::vector<std::string>>("showList", {})};
}

// Looks up an optional control; a missing one is logged with its role and given back as null.
template <class T>
T* FindOrWarn(const Node& root, std::string_view path, std::string_view role) {
  T* control = root.Find<T>(path);
  if (!control) Log::Warning("【AdRewardPanel】{} component is null", role);
  return control;
}

}  // namespace

void QelAdRewardPanel::Load(const Props& props) {
  props.Expect({"txtTitle", "txtDesc", "imgIcon", "dataList"});
  m_titlePath = props.Get("txtTitle", "");
  m_descPath = props.Get("txtDesc", "");
  m_iconPath = props.Get("imgIcon", "");
  for (const Props& page : props["dataList"].Items()) m_dataList.push_back(ReadPage(page));
}

void QelAdRewardPanel::ShowType(QelAdRewardType type) {
  const QelAdRewardTypeData* page = GetData(type);
  if (!page) return;
  // The other pages are hidden before this one is shown, so a node listed by both ends up visible.
  for (const QelAdRewardTypeData& other : m_dataList) {
    if (&other != page) ShowObjects(other, false);
  }
  ShowObjects(*page, true);

  Util::SetText(FindOrWarn<Text>(GetNode(), m_titlePath, "Title"), page->titleStr);
  Util::SetText(FindOrWarn<Text>(GetNode(), m_descPath, "Desc"), page->descStr);
  Image* icon = FindOrWarn<Image>(GetNode(), m_iconPath, "Image");
  if (icon && !page->spIcon.empty()) Util::SetSprite(icon, page->spIcon);
}

const QelAdRewardTypeData* QelAdRewardPanel::GetData(QelAdRewardType type) const {
  // If two pages have the same type, the first one loaded wins.
  const auto found = std::ranges::find(m_dataList, type, &QelAdRewardTypeData::type);
  return found == m_dataList.end() ? nullptr : &*found;
}

Text* QelAdRewardPanel::TxtDesc() const { return GetNode().Find<Text>(m_descPath); }

void QelAdRewardPanel::ShowObjects(const QelAdRewardTypeData& page, bool show) {
  for (const std::string& path : page.showList) GetNode().Get(path).SetActive(show);
}

}  // namespace pebblor
