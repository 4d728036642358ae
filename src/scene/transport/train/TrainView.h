#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/motion/Tween.h"
#include "scene/transport/train/TrainCarriageView.h"

namespace pebblor {

class TrainCtrlView;

// A train that stands at one of the platform's slots, and leaves from the first when it is full.
class TrainView {
 public:
  // It starts at slot `index`, which is where `go` stands.
  TrainView(TrainCtrlView& ctrlView, Node& go, int index);
  TrainView(const TrainView&) = delete;
  TrainView& operator=(const TrainView&) = delete;

  TrainCtrlView& CtrlView() const { return m_ctrlView; }
  Node& Go() const { return m_go; }
  // Its slot, and where that is. The train may still be on its way there.
  int CurPosID() const { return m_curPosID; }
  Vec3 Pos() const { return m_pos; }
  // Also while it waits to set off.
  bool InMove() const { return m_tweener.IsRunning() || m_waiting.has_value(); }
  bool Waiting() const { return m_waiting.has_value(); }
  // The stretch of track, as x from and to, that it covers now and until its move ends.
  Vec2 Sweep() const;

  std::span<TrainCarriageView> Carriages() { return m_carriageList; }
  bool IsFull() const;
  // The first that is neither reserved nor full. Null when there is none, and while the train moves or is hidden.
  TrainCarriageView* GetCanUseCarriage();

  // Leaves if it is at the first slot, full, and not awaited by a forklift.
  void CheckFull();
  // Gives it another slot. A move under way ends first.
  void RefreshPos(Vec3 pos, int posID);
  // Drives away and hides for an order, or comes back; with `init`, at once. Either way it loses its load.
  void InOrder(bool inOrder, bool init);
  // Stands it at its slot, empty.
  void Recycle();
  // Sets off on the move that it waits for, if the railway lets it.
  void TryToStart();

 private:
  struct Move {
    float x;
    float time;
    Action begin;
    Action end;
  };

  void Reset();
  void DriveOut(Action action);
  void DriveIn();
  void MoveX(Move move);

  TrainCtrlView& m_ctrlView;
  Node& m_go;
  std::vector<TrainCarriageView> m_carriageList;
  // From the point that it stands at, x of its back and front.
  Vec2 m_reach{0};
  Vec3 m_pos;
  int m_curPosID;
  std::optional<Move> m_waiting;
  // Where the running move ends.
  float m_moveX = 0;
  bool m_inOrder = false;
  Tween m_tweener;
  Tween m_tweenerPop;
};

}  // namespace pebblor
