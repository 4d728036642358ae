/*
 * Shows progress as a number of pieces standing, for houses, gardens and roads alike. An Init or
 * SetPiece collects the scene nodes once, in building order, through AddPiece, and later calls
 * only reset them, so a pooled model keeps its list. RefreshPiece then walks that list with
 * m_nextPiece and m_shownUnits, which move forward until Reset puts both back to zero. A collapse
 * reads what is standing and leaves those two counters alone, so a Reset has to come before the
 * next build.
 */
#include "scene/production/town/BuildingModelView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "framework/ObjectPool.h"
#include "platform/core/Time.h"
#include "scene/NodeQuery.h"

namespace pebblor {
namespace {

// In hundredths, so that pieces which are level but for rounding count as level.
long ExactValue(float coordinate) { return std::lround(static_cast<double>(coordinate) * 100); }

long LayerOf(const Node& piece) { return ExactValue(piece.Position().y); }

// Compared as a tuple: larger z first, then smaller x. A piece at z 2 comes before one at z 1,
// whatever their x.
auto PlaceInLayer(const Node* piece) {
  return std::tuple(-ExactValue(piece->Position().z), ExactValue(piece->Position().x));
}

}  // namespace

void BuildingModelView::Init() {
  if (m_pieceList.empty()) {
    std::vector<Node*> pieces = ChildrenOf(GetNode().Child(0).Get("House"));
    std::ranges::stable_sort(pieces, {},
                             [](const Node* piece) { return std::pair(LayerOf(*piece), PlaceInLayer(piece)); });
    for (Node* piece : pieces) AddPiece(*piece);
  }
  Reset();
}

std::unique_ptr<BuildingModelPiece> BuildingModelView::MakePiece(Node& pieceTr) const {
  return std::make_unique<BuildingModelPiece>(pieceTr);
}

void BuildingModelView::AddPiece(Node& pieceTr) {
  // MakePiece is virtual, so pieces have to be added from Init or later; during construction a
  // derived class's override would not be used.
  m_extraLength += m_pieceList.emplace_back(MakePiece(pieceTr))->LengthCount();
}

void BuildingModelView::Reset() {
  // A collapse still under way would go on breaking pieces after they were reset, so it is stopped
  // first.
  m_coDelay.Stop();
  m_nextPiece = 0;
  m_shownUnits = 0;
  for (const auto& piece : m_pieceList) piece->Reset();
}

void BuildingModelView::Recycle() {
  Reset();
  ObjectPool::Instance().Recycle(GetNode());
}

void BuildingModelView::RefreshPiece(float progress, float delayTime) {
  // Three pieces, one of them a beam of 2 steps, make 5 units, so progress 0.4 asks for 2. The
  // clamp keeps m_nextPiece inside the list.
  const int units = ToInt(static_cast<float>(UnitCount()) * Clamp01(progress));
  for (; m_shownUnits < units; ++m_shownUnits) {
    BuildingModelPiece& piece = *m_pieceList[m_nextPiece];
    piece.Show(delayTime);
    // A beam of 2 steps holds its place for three units: two lengthen it, and the third finds it
    // at full length and moves on.
    if (piece.IsFullLength()) {
      ++m_nextPiece;
    } else {
      piece.AddLength();
    }
  }
}

Vec3 BuildingModelView::GetLastBrickPos() const {
  return m_nextPiece < m_pieceList.size() ? m_pieceList[m_nextPiece]->GetCenterPos() : GetNode().Position();
}

void BuildingModelView::BuildingOutTime() {
  m_coDelay.Stop();
  m_coDelay = StartRoutine(Collapse());
}

Routine BuildingModelView::Collapse() {
  std::map<long, std::vector<BuildingModelPiece*>, std::greater<>> layers;
  // Heights are read before anything falls, since a tumbling piece no longer lies at its layer's
  // height.
  for (const auto& piece : m_pieceList) {
    if (piece->Tr().ActiveSelf()) layers[LayerOf(piece->Tr())].push_back(piece.get());
  }
  co_await NextFrame{};

  // Counted from the start: with many layers, whole frames between them would add up to more than the time allowed.
  const double gap = kCollapseTime / static_cast<double>(std::max<std::size_t>(layers.size(), 1));
  // Four layers are due at 0, 0.5, 1 and 1.5 seconds. When a frame takes longer than the gap,
  // several layers fall in it.
  double due = Time::Now();
  for (const auto& [height, pieces] : layers) {
    while (Time::Now() < due) co_await NextFrame{};
    for (BuildingModelPiece* piece : pieces) piece->Broken(GetNode().Position());
    due += gap;
  }
}

void OtherModelView::SetPiece(std::span<Node* const> pieces) {
  if (PieceList().empty()) {
    for (Node* piece : pieces) AddPiece(*piece);
  }
  Reset();
}

void RoadModelView::Init() {
  if (PieceList().empty()) {
    for (const Node& segment : GetNode().Children()) {
      std::vector<Node*> pieces = ChildrenOf(segment);
      // Only the first pieces are sorted by place. Later segments start from the last piece laid,
      // nearest first, so the road goes on from where it ended.
      if (PieceList().empty()) {
        std::ranges::stable_sort(pieces, {}, PlaceInLayer);
      } else {
        const Vec3 last = PieceList().back()->Tr().Position();
        std::ranges::stable_sort(pieces, {}, [last](const Node* piece) { return distance(piece->Position(), last); });
      }
      for (Node* piece : pieces) AddPiece(*piece);
    }
  }
  Reset();
}

std::unique_ptr<BuildingModelPiece> RoadModelView::MakePiece(Node& pieceTr) const {
  return std::make_unique<RoadModelPiece>(pieceTr);
}

void RoadModelView::ReadyToBuild() {
  // The cast relies on MakePiece above, which makes nothing but RoadModelPiece for this class.
  for (const auto& piece : PieceList()) static_cast<RoadModelPiece&>(*piece).ReadyToBuild();
}

void RoadModelView::BuildingOutTime() {
  for (const auto& piece : PieceList()) piece->Broken(GetNode().Position());
}

}  // namespace pebblor
