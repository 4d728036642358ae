/*
 * Shows how much sand is left by moving a cut line along x and scaling each piece by how near the
 * line has come. Digging moves the line up from the low end, and refilling moves it back from the
 * high end. Either changes the pile's fullness only on completion, and a pile dug out has its
 * group check the rest.
 */
#include "scene/transport/sand/SandPileView.h"

#include <algorithm>

#include "model/tutorial/TutorialMgr.h"
#include "platform/content/Props.h"
#include "platform/core/Node.h"
#include "scene/transport/sand/SandGroupView.h"

namespace pebblor {

SandPileView::SandView::SandView(Node& piece)
    : m_piece(&piece), m_x(piece.LocalPosition().x), m_defaultScale(piece.LocalScale()) {}

void SandPileView::SandView::Reset() const { m_piece->SetLocalScale(m_defaultScale); }

void SandPileView::SandView::SetProgress(float curX) const {
  // For a piece at x = 2, the line at 1.5 leaves it whole, at 1.75 half size, and at 2 nothing.
  m_piece->SetLocalScale(Lerp(m_defaultScale, Vec3(0), (curX - (m_x - kPieceReach)) / kPieceReach));
}

void SandPileView::Init(SandGroupView& group) {
  m_group = &group;
  m_excavatorPos = GetNode().Position();
  // Collected once, since a piece's present scale is taken as its full size.
  if (m_sandList.empty()) CollectPieces();
  if (TutorialMgr::InBaseTutorial()) ReduceSand(1);
}

void SandPileView::CollectPieces() {
  for (Node& piece : GetNode().Children()) m_sandList.emplace_back(piece);
  if (m_sandList.empty()) throw ContentError(GetNode().Path() + ": a pile needs at least one piece of sand");
  std::ranges::sort(m_sandList, {}, &SandView::X);
  // From where the first piece begins to shrink, so that a pile of one piece is cut away too.
  m_startPosX = m_sandList.front().X() - kPieceReach;
  m_endPosX = m_sandList.back().X();
}

void SandPileView::Recycle() {
  m_isFull = true;
  m_inUse = false;
  for (const SandView& piece : m_sandList) piece.Reset();
}

void SandPileView::ReduceSand(float progress) {
  SetCut(m_startPosX + TotalLength() * progress);
  if (progress < 1) return;
  // Cleared before the group is told, as its check looks at this pile too.
  m_isFull = false;
  m_group->CheckAllPile();
}

void SandPileView::AddSand(float progress) {
  SetCut(m_endPosX - TotalLength() * Clamp01(progress));
  if (progress >= 1) m_isFull = true;
}

void SandPileView::SetCut(float curX) const {
  for (const SandView& piece : m_sandList) piece.SetProgress(curX);
}

}  // namespace pebblor
