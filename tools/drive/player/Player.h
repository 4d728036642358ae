#pragma once

#include "drive/player/ChainGauge.h"
#include "drive/player/Navigator.h"
#include "drive/player/Recruiter.h"
#include "drive/player/Shopper.h"

namespace pebblor {

// A sensible player, who can take over in any state. It reads the model to decide and acts by pointer only. It watches
// no rewarded advert, and so leaves the pickups, the boosts and the shop's free chests alone.
class Player {
 public:
  Player(GameRun& run, Hand& hand, Diary& diary);

  // It finishes the chore at hand, so it may take some seconds longer.
  void Play(double seconds);

 private:
  void DoChores();
  bool BackToHud();
  void Watch();

  void ClaimMission();
  void WorkOnMissions();
  void TendOrder();
  void ClaimResearch();
  void BuyMiningFactory();
  void MoveOn();

  GameRun& m_run;
  Diary& m_diary;
  ChainGauge m_gauge;
  Navigator m_navigator;
  Shopper m_shopper{m_navigator, m_gauge, m_diary};
  Recruiter m_recruiter{m_navigator, m_diary};
  double m_endTime = 0;
  double m_nextReportTime = 0;
};

}  // namespace pebblor
