/*
 * Counts the gems waiting at one station and announces each new one. Changes stay in memory until
 * SaveData, and the world and index in the save key keep the stations' counts apart.
 */
#include "model/areas/mining/MiningFactoryStationInfo.h"

#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "platform/base/Format.h"

namespace pebblor {

MiningFactoryStationInfo::MiningFactoryStationInfo(int worldID, int index)
    : m_index(index), m_curGemCount(LoadCount(Format("{0}_MFStation_{1}_CurGemCount", worldID, index))) {}

void MiningFactoryStationInfo::AddItem() {
  m_curGemCount.SetUnsaved(AddToCount(m_curGemCount, 1));
  Send::SendMsg(SendType::MiningFactoryProductItem, m_index);
}

void MiningFactoryStationInfo::ReduceItem(int count) { m_curGemCount.SetUnsaved(AddToCount(m_curGemCount, -count)); }

}  // namespace pebblor
