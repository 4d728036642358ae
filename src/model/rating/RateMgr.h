#pragma once

#include "framework/Saved.h"
#include "framework/Singleton.h"

namespace pebblor {

// Asks the player for a rating, once in the life of a saved game.
class RateMgr : public Singleton<RateMgr> {
 public:
  void Init();

  // Does nothing in the base tutorial, or once the player has been asked.
  void ShowRateWindow();
  // The player said yes.
  void ShowRate();

 private:
  Saved<int> m_rateCount;
};

}  // namespace pebblor
