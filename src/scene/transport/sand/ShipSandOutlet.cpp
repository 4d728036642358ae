/*
 * Turns the distance that the spout has passed its stretch's start into a fill level for its
 * piles, and runs the particles meanwhile. SetPile arms it, m_Update works on it each frame, and
 * passing the end reports to the ship.
 */
#include "scene/transport/sand/ShipSandOutlet.h"

#include "platform/core/Node.h"
#include "platform/render/ParticleSystem.h"
#include "scene/transport/sand/SandPileView.h"
#include "scene/transport/sand/ShipView.h"

namespace pebblor {

ShipSandOutlet::ShipSandOutlet(ShipView& ship, Node& spout, float offset)
    : m_ship(&ship), m_spout(&spout), m_psList(spout.GetComponentsInChildren<ParticleSystem>()), m_offset(offset) {}

void ShipSandOutlet::SetPile(SandPileView& pile) {
  m_pileViews.push_back(&pile);
  m_startX = pile.GetNode().Position().x + pile.EndPosX() + SandPileView::kPieceReach;
  m_total = pile.TotalLength();
}

void ShipSandOutlet::m_Update() {
  if (!HasPiles()) return;
  const float covered = m_startX - m_spout->Position().x;
  const bool passed = covered > m_total;
  // This still holds the state of the last frame, so the frame that passes the end pours once more
  // before the spout closes.
  if (m_isWorking) {
    const float progress = Progress(covered, m_total);
    for (SandPileView* pile : m_pileViews) pile->AddSand(progress);
  }
  OpenOutlet(covered >= -m_offset && !passed);
  if (!passed) return;
  // NextPile asks each spout whether it has piles and may set new ones here, so the old ones must
  // go first.
  m_pileViews.clear();
  m_ship->NextPile();
}

void ShipSandOutlet::Recycle() {
  m_pileViews.clear();
  OpenOutlet(false);
}

void ShipSandOutlet::OpenOutlet(bool open) {
  if (open == m_isWorking) return;
  m_isWorking = open;
  for (ParticleSystem* particles : m_psList) open ? particles->Play() : particles->Stop();
}

}  // namespace pebblor
