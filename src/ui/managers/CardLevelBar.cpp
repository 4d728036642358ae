#include "ui/managers/CardLevelBar.h"

#include "framework/Util.h"
#include "model/managers/ManagerCardInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {
namespace {

// From empty to full.
constexpr float kFillSeconds = 0.25f;

float FillOf(const ManagerCardInfo& card) { return card.IsMax() ? 1 : card.GetPieceProgress(); }

}  // namespace

CardLevelBar::CardLevelBar(const Node& root, const Paths& paths, std::string_view levelFormat)
    : m_imgFill(&root.Get<Image>(paths.fill)),
      m_txtLv(&root.Get<Text>(paths.level)),
      m_txtPiece(&root.Get<Text>(paths.pieces)),
      m_levelFormat(levelFormat) {}

void CardLevelBar::Show(const ManagerCardInfo& card) {
  ShowLevel(card.Lv());
  m_imgFill->SetFillAmount(FillOf(card));
  ShowPieces(card);
}

void CardLevelBar::ShowLevel(int lv) {
  Stop();
  Util::SetText(m_txtLv, m_levelFormat, lv);
  m_imgFill->SetFillAmount(0);
}

void CardLevelBar::Run(const ManagerCardInfo& card, int lastLv, const Action& done) {
  if (lastLv >= card.Lv()) {
    ShowPieces(card);
    const float progress = FillOf(card);
    m_tweener = Tween::Fill(*m_imgFill, progress, progress * kFillSeconds).OnComplete(done);
    return;
  }
  m_txtPiece->GetNode().SetActive(false);
  m_tweener = Tween::Fill(*m_imgFill, 1, (1 - m_imgFill->FillAmount()) * kFillSeconds);
  m_tweener.OnComplete([this, &card, lv = lastLv + 1, done] {
    Util::SetText(m_txtLv, "Lv {0}", lv);
    m_imgFill->SetFillAmount(0);
    Run(card, lv, done);
  });
}

void CardLevelBar::ShowPieces(const ManagerCardInfo& card) const {
  m_txtPiece->GetNode().SetActive(true);
  if (card.IsMax()) {
    Util::SetText(m_txtPiece, "Max");
  } else {
    Util::SetText(m_txtPiece, "{0}/{1}", card.Piece(), card.NextRefLv()->exp);
  }
}

}  // namespace pebblor
