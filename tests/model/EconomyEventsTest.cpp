/*
 * Checks the exact text of the analytics events that progress produces. A logging service takes
 * the place of the real one before the services and the model start, the test then makes one step
 * of each kind, and the collected names are compared at the end.
 */
#include "model/ModelTest.h"
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/areas/mining/MiningFactoryMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/outside/GameAnalyticsService.h"
#include "services/Services.h"

namespace pebblor {
namespace {

// Keeps the names of design events and ignores the rest. Remote settings read as empty text.
struct EventLog : GameAnalyticsService {
  void SetBuild(const std::string&) override {}
  void Initialize() override {}
  void DesignEvent(const std::string& name) override { names.push_back(name); }
  void AdShownEvent(AdFormat, const std::string&, const std::string&) override {}
  std::string RemoteConfigValue(const std::string&) const override { return {}; }

  std::vector<std::string> names;
};

using EconomyEventsTest = ModelTest;

TEST_F(EconomyEventsTest, ProgressIsReportedUnderItsExactNames) {
  // The level limits end up in the event names as they are written here: a rise from level 1 to 2
  // gives "2-5,10" for this row and "2-7" for the next.
  UseTable("machine", "Index|MachineDataType|DefaultLv|MaxLv|IconStr|Desc\n1|ProductSpeed|1|5,10");
  UseTable("miningfactory", "Index|MiningFactoryType|DefaultLv|MaxLv|IconStr|Desc\n1|MinePrice|1|7");
  // The registry owns the log, and the reference is kept to read it later. The cast is sound
  // because the object just put in is an EventLog.
  const auto& events = static_cast<EventLog&>(Registry::Put<GameAnalyticsService>(std::make_unique<EventLog>()));
  StartServices();
  StartModel();
  StartPlay();

  TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::Welcome);
  CurrencyMgr::Instance().AddCoin(1e6);
  MachineMgr::Instance().GetData(MachineDataType::ProductSpeed)->LvUp(false, true);
  AutoAreaMgr::Instance().CurInfo()->Unlock();
  MiningFactoryMgr::Instance().CurInfo()->Unlock();
  MiningFactoryMgr::Instance().GetData(MiningFactoryType::MinePrice)->LvUp(false, true);
  // The list counts from 0, so index 1 is world 2.
  WorldMgr::Instance().WorldList()[1].Unlock();
  Wait(10);

  // Order and further events do not matter, but each name must match letter by letter, including
  // the spelling "Tutorail".
  EXPECT_THAT(events.names,
              testing::IsSupersetOf({"WorldUnlock:1", "FinishTutorail:Welcome", "World_1:ProductSpeed:2-5,10",
                                     "AutoAreaUnlock:1", "MiningFactoryUnlock:1", "World_1:MiningFactory_MinePrice:2-7",
                                     "WorldUnlock:2"}));
}

}  // namespace
}  // namespace pebblor
