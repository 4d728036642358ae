/*
 * Draws a manager card's level and its pieces towards the next one, at rest or as an animated run
 * through several levels. The still forms go through ShowLevel, which kills the running tween and
 * empties the bar before anything else is set. Run chains one tween per level by calling itself
 * from the completion callback.
 */
#include "ui/managers/CardLevelBar.h"

#include "framework/Util.h"
#include "model/managers/ManagerCardInfo.h"
#include "model/managers/ManagerCardMgr.h"
#include "platform/base/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pebblor {
namespace {

// From empty to full.
constexpr float kFillSeconds = 0.25f;

float FillOf(int piece, const RefManagerCardLv* next) {
  return next ? Progress(static_cast<float>(piece), static_cast<float>(next->exp)) : 1;
}

float FillOf(const ManagerCardInfo& card) { return FillOf(card.Piece(), card.NextRefLv()); }

}  // namespace

CardLevelBar::CardLevelBar(const Node& root, const Paths& paths, std::string_view levelFormat)
    : m_imgFill(&root.Get<Image>(paths.fill)),
      m_txtLv(&root.Get<Text>(paths.level)),
      m_txtPiece(&root.Get<Text>(paths.pieces)),
      m_levelFormat(levelFormat) {}

void CardLevelBar::Show(const ManagerCardInfo& card) { ShowAsWas(card, card.Lv(), card.Piece()); }

void CardLevelBar::ShowAsWas(const ManagerCardInfo& card, int lv, int piece) {
  // The target is kept on the row of the level above: level 3 reads the row of level 4, and kMaxLv
  // has none.
  const RefManagerCardLv* next =
      lv < ManagerCardInfo::kMaxLv ? ManagerCardMgr::GetRefLv(card.RefCard().rarity, lv + 1) : nullptr;
  ShowLevel(lv);
  m_imgFill->SetFillAmount(FillOf(piece, next));
  ShowPieces(piece, next);
}

void CardLevelBar::ShowLevel(int lv) {
  Stop();
  Util::SetText(m_txtLv, m_levelFormat, lv);
  m_imgFill->SetFillAmount(0);
}

// Starts from the fill and level text already on show, so ShowLevel(lastLv) belongs before it.
// From level 3 to a card at 5, the bar fills twice, the text turns to 4 and then 5, and a last
// tween stops at the pieces. The callback keeps `this` and `card` by reference, so neither may
// move or die during the run.
void CardLevelBar::Run(const ManagerCardInfo& card, int lastLv, const Action& done) {
  if (lastLv >= card.Lv()) {
    ShowPieces(card.Piece(), card.NextRefLv());
    const float progress = FillOf(card);
    m_tweener = Tween::Fill(*m_imgFill, progress, progress * kFillSeconds).OnComplete(done);
    return;
  }
  m_txtPiece->GetNode().SetActive(false);
  // The time shrinks with the distance left, which keeps the speed even: from half full it takes
  // 0.125 seconds.
  m_tweener = Tween::Fill(*m_imgFill, 1, (1 - m_imgFill->FillAmount()) * kFillSeconds);
  m_tweener.OnComplete([this, &card, lv = lastLv + 1, done] {
    Util::SetText(m_txtLv, "Lv {0}", lv);
    m_imgFill->SetFillAmount(0);
    Run(card, lv, done);
  });
}

void CardLevelBar::ShowPieces(int piece, const RefManagerCardLv* next) const {
  m_txtPiece->GetNode().SetActive(true);
  if (next) {
    Util::SetText(m_txtPiece, "{0}/{1}", piece, next->exp);
  } else {
    Util::SetText(m_txtPiece, "Max");
  }
}

}  // namespace pebblor
