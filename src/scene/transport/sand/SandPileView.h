#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace pebblor {

class SandGroupView;

// A ridge of sand along +x, made of its node's children. An excavator cuts it away from its low end, and the refill
// ship grows it back from its high end.
class SandPileView : public Component {
 public:
  // What a whole pile yields, in the units that an excavator counts.
  static constexpr int kSandCount = 200;
  // A piece shrinks to nothing while the cut line covers this distance before it.
  static constexpr float kPieceReach = 0.5f;

  // The tutorial opens with empty piles. Throws ContentError when the node has no pieces.
  void Init(SandGroupView& group);
  // Full and free again.
  void Recycle();

  // Progress is from 0 to 1. Only reaching 1 changes IsFull.
  void ReduceSand(float progress);
  void AddSand(float progress);

  SandGroupView& Group() const { return *m_group; }
  // Where an excavator stands to start digging.
  Vec3 ExcavatorPos() const { return m_excavatorPos; }
  // The far end of the cut line, in the pile's own x.
  float EndPosX() const { return m_endPosX; }
  float TotalLength() const { return m_endPosX - m_startPosX; }

  bool IsFull() const { return m_isFull; }
  // Reserved by an excavator.
  bool InUse() const { return m_inUse; }
  void SetInUse(bool inUse) { m_inUse = inUse; }

 private:
  // One piece of the pile.
  class SandView {
   public:
    explicit SandView(Node& piece);

    float X() const { return m_x; }
    void Reset() const;
    void SetProgress(float curX) const;

   private:
    Node* m_piece;
    float m_x;
    Vec3 m_defaultScale;
  };

  void CollectPieces();
  void SetCut(float curX) const;

  SandGroupView* m_group = nullptr;
  Vec3 m_excavatorPos{0};
  std::vector<SandView> m_sandList;
  float m_startPosX = 0;
  float m_endPosX = 0;
  bool m_isFull = true;
  bool m_inUse = false;
};

}  // namespace pebblor
