#pragma once

#include <optional>

#include "drive/player/Wish.h"
#include "model/areas/AreaTypes.h"

namespace pebblor {

class Diary;
class Navigator;

// How the player spends gold: it saves for the best wish, and meanwhile buys only what costs next to nothing.
class Shopper {
 public:
  Shopper(Navigator& navigator, const ChainGauge& gauge, Diary& diary)
      : m_navigator(navigator), m_gauge(gauge), m_diary(diary) {}

  // Both start from the HUD, and may leave a window open.
  void Spend();
  void RaiseTier();

 private:
  std::optional<Wish> Choose() const;
  void BuyLevels(AreaType area);
  bool Buy(const BaseDataInfo& record);
  bool Buy(const ResearchInfo& research);
  bool Buy(const BuildingInfo& site);
  bool Buy(const AutoAreaInfo& rig);
  bool Buy(const WorldInfo& world);
  bool Buy(const Wish& wish);

  Navigator& m_navigator;
  const ChainGauge& m_gauge;
  Diary& m_diary;
};

}  // namespace pebblor
