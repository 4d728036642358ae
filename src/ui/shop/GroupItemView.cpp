/*
 * Binds the nodes that goods in the shop share and passes buy taps to the derived view's OnClick.
 */
#include "ui/shop/GroupItemView.h"

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shop/ShopWindow.h"

namespace pebblor {

GroupItemView::GroupItemView(Node& go)
    : m_go(go),
      m_txtTitle(go.Get<Text>("BG/txt_bg/txtCount")),
      m_imgIcon(go.Get<Image>("BG/bg/icon (1)")),
      m_button(go.Get("BG/btnBuy")),
      m_txtCost(go.Get<Text>("BG/btnBuy/layout/Text")) {
  m_button.Get<Button>("").onClick.AddListener([this] {
    // A tap counts only while the shop window is open.
    if (ShopWindow::Instance().HasOpen()) OnClick();
  });
}

}  // namespace pebblor
