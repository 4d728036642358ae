/*
 * Binds to the image and the label of a tab node and gives them opposite colours: a selected tab
 * has dark text on a light image, any other tab the reverse.
 */
#include "ui/widgets/TabView.h"

#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {
namespace {

constexpr Color kLight = Color::Rgb(0xFFFFFF);
constexpr Color kDark = Color::Rgb(0x0065F2);

}  // namespace

TabView::TabView(const Node& tab) : m_imgBtn(&tab.Get<Image>("")), m_txtBtn(&tab.Get<Text>("Text")) {}

Node& TabView::GetNode() const { return m_imgBtn->GetNode(); }

void TabView::SetSelected(bool selected) const {
  m_imgBtn->SetColor(selected ? kLight : kDark);
  m_txtBtn->SetColor(selected ? kDark : kLight);
}

}  // namespace pebblor
