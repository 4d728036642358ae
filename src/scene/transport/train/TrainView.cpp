#include "scene/transport/train/TrainView.h"

#include <algorithm>

#include "scene/NodeQuery.h"
#include "scene/transport/train/TrainCtrlView.h"

namespace pebblor {
namespace {

// Units a second.
constexpr float kSpeed = 2;
// How far from its slot a train leaves to, and arrives from.
constexpr float kRunLength = 5;
constexpr float kRunTime = kRunLength / kSpeed;
// A run can begin or end in plain sight, so the train grows and shrinks there.
constexpr float kPopTime = 0.3f;
constexpr float kArrivedDistance = 0.01f;

// How far along the track the meshes reach from the node's point.
Vec2 Reach(Node& go) {
  const Bounds box = MeshBounds(go);
  return box.min.x > box.max.x ? Vec2(0) : Vec2(std::min(box.min.x, 0.f), std::max(box.max.x, 0.f));
}

}  // namespace

TrainView::TrainView(TrainCtrlView& ctrlView, Node& go, int index)
    : m_ctrlView(ctrlView), m_go(go), m_reach(Reach(go)), m_pos(go.Position()), m_curPosID(index) {
  for (Node* carriage : ChildrenNamed(go.Get("Carriages"), "Carriage")) m_carriageList.emplace_back(*this, *carriage);
}

Vec2 TrainView::Sweep() const {
  const float now = m_go.Position().x;
  float end = now;
  if (m_waiting) {
    end = m_waiting->x;
  } else if (m_tweener.IsRunning()) {
    end = m_moveX;
  }
  return {std::min(now, end) + m_reach.x, std::max(now, end) + m_reach.y};
}

bool TrainView::IsFull() const { return std::ranges::all_of(m_carriageList, &TrainCarriageView::IsFull); }

TrainCarriageView* TrainView::GetCanUseCarriage() {
  if (InMove() || !m_go.ActiveSelf()) return nullptr;
  for (TrainCarriageView& carriage : m_carriageList) {
    if (!carriage.InUse() && !carriage.IsFull()) return &carriage;
  }
  return nullptr;
}

void TrainView::CheckFull() {
  // One that is on its way to the first slot leaves when it arrives, from there.
  if (m_curPosID != 0 || InMove() || !IsFull() || std::ranges::any_of(m_carriageList, &TrainCarriageView::InUse)) {
    return;
  }
  DriveOut([this] {
    Reset();
    DriveIn();
  });
  m_ctrlView.RefreshTrainPos();
}

void TrainView::RefreshPos(Vec3 pos, int posID) {
  m_pos = pos;
  m_curPosID = posID;
  if (InMove()) return;
  MoveX({pos.x, std::abs(m_go.Position().x - pos.x) / kSpeed, nullptr, [this] { CheckFull(); }});
}

void TrainView::InOrder(bool inOrder, bool init) {
  if (std::exchange(m_inOrder, inOrder) == inOrder) return;
  Recycle();
  if (init) {
    m_go.SetActive(!inOrder);
  } else if (inOrder) {
    DriveOut([this] { m_go.SetActive(false); });
  } else {
    m_go.SetActive(true);
    DriveIn();
  }
}

void TrainView::Recycle() {
  Tween::KillAll(m_go);
  m_waiting.reset();
  m_go.SetPosition(m_pos);
  m_go.SetLocalScale(1);
  Reset();
}

void TrainView::Reset() {
  for (TrainCarriageView& carriage : m_carriageList) carriage.Reset();
}

void TrainView::DriveOut(Action action) {
  MoveX({m_pos.x - kRunLength, kRunTime,
         [this] {
           m_tweenerPop.Kill();
           m_tweenerPop = Tween::Scale(m_go, 0, kPopTime).SetDelay(kRunTime - kPopTime).SetEase(Ease::InQuad);
         },
         std::move(action)});
}

void TrainView::DriveIn() {
  m_go.SetPosition(m_pos + kRight * kRunLength);
  m_go.SetLocalScale(0);
  m_tweenerPop.Kill();
  MoveX({m_pos.x, kRunTime,
         [this] {
           const float offTrack = std::max(m_go.Position().x - m_ctrlView.TrackEndX(), 0.f);
           m_tweenerPop = Tween::Scale(m_go, 1, kPopTime).SetDelay(offTrack / kSpeed).SetEase(Ease::OutQuad);
         },
         nullptr});
}

// It waits where it is until the railway lets it go.
void TrainView::MoveX(Move move) {
  m_tweener.Kill();
  m_waiting = std::move(move);
  TryToStart();
}

void TrainView::TryToStart() {
  if (!m_ctrlView.MayMove(*this) || !m_waiting) return;
  Move move = std::move(*m_waiting);
  m_waiting.reset();
  if (move.begin) move.begin();
  m_moveX = move.x;
  m_tweener = Tween::MoveX(m_go, move.x, move.time).SetEase(Ease::Linear).OnComplete([this, end = std::move(move.end)] {
    if (end) end();
    if (glm::distance(m_go.Position(), m_pos) >= kArrivedDistance) RefreshPos(m_pos, m_curPosID);
  });
}

}  // namespace pebblor
