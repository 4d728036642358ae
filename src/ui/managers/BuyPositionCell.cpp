/*
 * Runs the cell that sells a further manager position. Init binds the button and stores the
 * callback, and Show then picks the positions on sale, which must stay alive while the cell can be
 * tapped. After a purchase the cell does not redraw itself; that is left to onBought.
 */
#include "ui/managers/BuyPositionCell.h"

#include "framework/SoundMgr.h"
#include "framework/Util.h"
#include "model/managers/ManagerPositions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "ui/MsgTipWindow.h"

namespace pebblor {
namespace {

struct ButtonColors {
  Color face;
  Color lip;
};
constexpr ButtonColors kAffordable{Color::Rgb(0x00E584), Color::Rgb(0x00B906)};
constexpr ButtonColors kTooDear{Color::Rgb(0xC8C8C8), Color::Rgb(0xA6A6A6)};

}  // namespace

void BuyPositionCell::Init(Node& cell, Action onBought) {
  m_extraMgrTr = &cell;
  m_onBought = std::move(onBought);
  Util::Bind(cell, m_imgExtraBtn, "Btn_unlock");
  Util::Bind(cell, m_shadowExtraBtn, "Btn_unlock");
  Util::Bind(cell, m_txtCost, "Btn_unlock/Text");
  // The listener keeps `this`, so the object must not move or go away while the button can be
  // tapped.
  cell.Get<Button>("Btn_unlock").onClick.AddListener([this] { OnExtraClick(); });
}

void BuyPositionCell::Show(ManagerPositions& positions) {
  m_positions = &positions;
  // Puts the cell behind its siblings again, including those added since the last Show.
  m_extraMgrTr->SetAsLastSibling();
  m_extraMgrTr->SetActive(!positions.IsMaxPos());
  // The grey colours do not disable the button; a tap on it then leads to the tip.
  const ButtonColors& colors = positions.CanAddPos() ? kAffordable : kTooDear;
  m_imgExtraBtn->SetColor(colors.face);
  m_shadowExtraBtn->SetColor(colors.lip);
  m_txtCost->SetText(FormatNumber(positions.GetPosCost()));
}

void BuyPositionCell::OnExtraClick() {
  // Asked again at the tap, since the balance may have changed after Show chose the colours.
  if (!m_positions->CanAddPos()) return MsgTipWindow::ShowTip("Not much diamonds");
  SoundMgr::Instance().PlaySound("cost");
  m_positions->AddPos();
  m_onBought();
}

}  // namespace pebblor
