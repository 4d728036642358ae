/*
 * Keeps a count of loaded bricks and shows them as pooled models, which copy the placement of the
 * wagon's tagged nodes. A forklift's release through Use adds the load, and a full wagon then
 * prompts the railway to check its first train.
 */
#include "scene/transport/train/TrainCarriageView.h"

#include <fmt/format.h>

#include "framework/ObjectPool.h"
#include "framework/ToolMgr.h"
#include "scene/NodeQuery.h"
#include "scene/WorldModel.h"
#include "scene/transport/train/TrainCtrlView.h"

namespace pebblor {
namespace {

// Each type of brick comes in this many shades.
constexpr int kBrickShades = 2;

}  // namespace

TrainCarriageView::TrainCarriageView(TrainView& train, Node& go)
    : m_trainView(&train), m_go(&go), m_baseBrickList(NodesTagged(go, "Brick")) {
  ShowFirst(m_baseBrickList, 0);
}

void TrainCarriageView::Use(bool use, int brickTypeID, int brickCount) {
  TrainCtrlView& line = m_trainView->CtrlView();
  if (line.InOrder()) return;
  m_inUse = use;
  if (use) return;
  AddBrick(brickTypeID, brickCount);
  // This asks about the train at the first slot, which need not be the one that owns this wagon.
  if (IsFull()) line.CheckFull();
}

// Models stop at the last place but the count does not: with 10 places and 8 taken, 5 more bricks
// add 2 models and make the count 13, which IsFull accepts.
void TrainCarriageView::AddBrick(int typeID, int count) {
  const int end = std::min(m_curBrick + count, static_cast<int>(m_baseBrickList.size()));
  for (int i = m_curBrick; i < end; ++i) {
    const std::string name = fmt::format("Brick_{:02}_{}", typeID, ToolMgr::RangeWithMax(1, kBrickShades));
    Node* brick = &SpawnPooled("Brick", name, *m_go);
    const Node& place = *m_baseBrickList[i];
    brick->SetPosition(place.Position());
    brick->SetRotation(place.Rotation());
    brick->SetLocalScale(place.LocalScale());
    m_addBrickList.push_back(brick);
  }
  m_curBrick += count;
}

void TrainCarriageView::Reset() {
  m_inUse = false;
  m_curBrick = 0;
  for (Node* brick : m_addBrickList) ObjectPool::Instance().Recycle(*brick);
  m_addBrickList.clear();
}

}  // namespace pebblor
