#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "scene/production/town/BuildingModelPiece.h"

namespace pebblor {

// A house that goes up piece by piece: layer by layer, and within a layer from the back. Its pieces are the children of
// "House" under its first child. Progress is counted in units: one a piece, and one for each step that a beam grows.
class BuildingModelView : public Component {
 public:
  // Leaves it with nothing built.
  virtual void Init();
  void Reset();
  // Gives it back to the pool.
  void Recycle();

  int UnitCount() const { return static_cast<int>(m_pieceList.size()) + m_extraLength; }
  // Builds on to `progress`, from 0 to 1, and never back. New pieces appear after `delayTime` seconds.
  void RefreshPiece(float progress, float delayTime);
  // Where the next brick lands; the model's own position once all is built.
  Vec3 GetLastBrickPos() const;

  // What stands falls down, from the top, in about kCollapseTime seconds.
  virtual void BuildingOutTime();
  static constexpr float kCollapseTime = 2;

 protected:
  virtual std::unique_ptr<BuildingModelPiece> MakePiece(Node& pieceTr) const;
  void AddPiece(Node& pieceTr);
  std::span<const std::unique_ptr<BuildingModelPiece>> PieceList() const { return m_pieceList; }

 private:
  Routine Collapse();

  // In building order.
  std::vector<std::unique_ptr<BuildingModelPiece>> m_pieceList;
  int m_extraLength = 0;
  // The first piece that is not fully shown.
  std::size_t m_nextPiece = 0;
  int m_shownUnits = 0;
  RoutineHandle m_coDelay;
};

// The garden of a house. It stays in the town.
class OtherModelView : public BuildingModelView {
 public:
  void Init() override { Reset(); }
  // They are built in this order. Only the first call's pieces count.
  void SetPiece(std::span<Node* const> pieces);
};

// A site's road, laid segment by segment. Each child is a segment, and holds its pieces.
class RoadModelView : public BuildingModelView {
 public:
  void Init() override;
  // Shows the outline of what is not laid yet.
  void ReadyToBuild();
  // All of it at once.
  void BuildingOutTime() override;

 private:
  std::unique_ptr<BuildingModelPiece> MakePiece(Node& pieceTr) const override;
};

}  // namespace pebblor
