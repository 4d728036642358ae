/*
 * Carries a pooled brick along a path by shares of its length. m_brick doubles as the riding flag,
 * so a finished entry stays in its owner's list for FreeOf to hand out again.
 */
#include "scene/production/machine/RidingBrick.h"

#include <algorithm>

#include "framework/ObjectPool.h"
#include "framework/PointData.h"
#include "platform/base/Format.h"
#include "scene/PathProxy.h"

namespace pebblor {
namespace {

// One brick on a belt stands for a whole batch.
constexpr float kRidingScale = 1.3f;

}  // namespace

RidingBrick& RidingBrick::FreeOf(std::vector<RidingBrick>& list) {
  const auto free = std::ranges::find(list, nullptr, &RidingBrick::Brick);
  // Adding an entry may move the whole list, so references from earlier calls should not be kept.
  return free != list.end() ? *free : list.emplace_back();
}

void RidingBrick::Start(int brickTypeID, int look, LinePathProxy& path) {
  m_brick = &ObjectPool::Instance().Get("Brick", Format("Brick_{0:00}_{1}", brickTypeID, look));
  m_path = &path;
  m_progress = 0;
  m_brick->SetLocalScale(kRidingScale);
  m_brick->SetPosition(path.GetPoint(0).pos);
}

bool RidingBrick::Advance(float share) {
  if (!m_brick) return false;
  m_progress += share;
  m_brick->SetPosition(m_path->GetPoint(m_progress).pos);
  if (m_progress < 1) return false;
  // Clearing m_brick here makes the arrival count once: the next Advance returns false.
  Recycle();
  return true;
}

void RidingBrick::Recycle() {
  if (m_brick) ObjectPool::Instance().Recycle(*m_brick);
  m_brick = nullptr;
}

}  // namespace pebblor
