/*
 * Builds each sand pit from its stat table and has FollowBoost track the excavators' boost.
 */
#include "model/areas/sand/SandMgr.h"

#include "model/areas/sand/RefSand.h"

namespace pebblor {

SandInfo::SandInfo(int worldID) : AreaInfo(kType, worldID, RefSand::Rows()) {}

void SandMgr::InitMsg() {
  AreaMgr::InitMsg();
  FollowBoost(ADUpType::ExcavatorUp, m_excavatorSpeedUp);
}

}  // namespace pebblor
