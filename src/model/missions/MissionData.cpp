#include "model/missions/MissionData.h"

#include <string>

#include "model/SavedLimits.h"

namespace pebblor {
namespace {

constexpr int kWorldsWithOwnRows = 3;
constexpr int kIdDigitsKept = 1000;

// Later worlds reuse the rows of the first ones, so their keys carry the world too.
std::string StateKey(int worldID, int missionID) {
  if (worldID <= kWorldsWithOwnRows) return Format("MissionState_{0}", missionID);
  return Format("MissionState_{0}{1:000}", (worldID - 1) * 10, missionID % kIdDigitsKept);
}

}  // namespace

MissionData::MissionData(int worldID, const RefMission& refMission)
    : m_refMission(&refMission), m_state(LoadEnum<MissionState>(StateKey(worldID, refMission.missionId))) {}

}  // namespace pebblor
