/*
 * Keeps a world's positions and the card in each. The position and the card both record an
 * assignment, and AssignMgr updates the two together. The saved count decides how many positions
 * there are: AddPos takes the price, and GrowTo then raises the count and builds what is lacking.
 */
#include "model/managers/ManagerPositions.h"

#include <algorithm>

#include "model/SavedLimits.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"

namespace pebblor {

ManagerPosInfo::ManagerPosInfo(int worldID, ManagerCardType type, int index)
    : m_worldID(worldID),
      m_type(type),
      m_index(index),
      m_assignMgrCardID(Format("{0}_{1}_{2}_AssignMgrCardID", worldID, EnumName(type), index)) {}

// The old card is released first, so choosing the card already here leaves it assigned. A card
// taken from another position must be released there beforehand, because that position is not
// emptied here.
void ManagerPosInfo::AssignMgr(int cardID) {
  ManagerCardMgr& cards = ManagerCardMgr::Instance();
  cards.Assign(m_assignMgrCardID, 0, m_worldID);
  m_assignMgrCardID = cardID;
  cards.Assign(cardID, m_index, m_worldID);
}

ManagerPositions::ManagerPositions(int worldID, ManagerCardType type, int startCount, int maxPosCount)
    : m_worldID(worldID),
      m_type(type),
      m_maxPosCount(maxPosCount),
      m_mgrCardPosCount(Clamped(Saved<int>(Format("{0}_{1}_MgrCardPosCount", worldID, EnumName(type)), startCount),
                                startCount, maxPosCount)) {
  BuildPositions();
}

bool ManagerPositions::CanAddPos() const { return CurrencyMgr::Instance().Diamond() >= GetPosCost(); }

void ManagerPositions::AddPos() {
  if (!CanAddPos()) return;
  CurrencyMgr::Instance().AddDiamond(-GetPosCost());
  GrowTo(MgrCardPosCount() + 1);
}

void ManagerPositions::GrowTo(int count) {
  m_mgrCardPosCount = count;
  BuildPositions();
}

void ManagerPositions::BuildPositions() {
  // Existing positions stay as they are. Numbers start at 1, since 0 means no position to a card:
  // with 2 built and a count of 4, this adds 3 and 4.
  for (int index = static_cast<int>(m_posList.size()) + 1; index <= MgrCardPosCount(); ++index) {
    m_posList.emplace_back(m_worldID, m_type, index);
  }
}

}  // namespace pebblor
