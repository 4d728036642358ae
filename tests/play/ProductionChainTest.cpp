/*
 * Runs the sand chain of a world for an hour of game time and checks, in windows of 90 s, that
 * sand still reaches the machine and gold still comes in. SetUp writes the save for the setting
 * under test and starts the game; a listener then counts the rises of the machine's sand, and the
 * test reads that count and the wallet window by window.
 */
#include <tuple>

#include "framework/bus/Send.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "play/GameTest.h"

namespace pebblor {
namespace {

constexpr double kLongestWait = 90;

// A world, whether every count and speed is at its cap, and frames a second.
using Setting = std::tuple<int, bool, int>;

class ProductionChainTest : public GameTest, public testing::WithParamInterface<Setting> {
 protected:
  void SetUp() override {
    const auto [world, atCaps, frameRate] = GetParam();
    // The world and its levels go into the save before the start, so that play begins with them.
    Run(Format("set CurWorldID {0}\nset World_{0}_Unlock 1", world));
    if (atCaps) SetEverythingToItsCap(world);
    StartPastTutorial();
    driver.Game().SetFrameRate(static_cast<float>(frameRate));
    m_listeners.Add(SendType::SandChange, [this] { NoteSand(); });
  }

  // A saved level above the cap reads as the cap.
  void SetEverythingToItsCap(int world) {
    for (const char* key : {"MachineAreaLv", "SandAreaLv", "OfficeAreaLv", "MachineLv", "ProductSpeed", "ForkliftCount",
                            "ForkliftCapacity", "StationCapacity", "ExcavatorCount", "ExcavatorSpeed",
                            "ExcavatorCapacity", "TruckCount", "TruckSpeed", "ForkliftSpeed"}) {
      Run(Format("set {0}_{1} 999", world, key));
    }
  }

  // Both ends are watched, since a full store would hide stalled trucks for a long time.
  void ExpectFlowFor(int minutes) {
    // Sixty minutes are 3600 s, so 40 windows follow one another; the first without sand or sales
    // ends the check.
    for (double time = 0; time < minutes * 60; time += kLongestWait) {
      const double gold = CurrencyMgr::Instance().GetCoin();
      m_deliveries = 0;
      driver.Game().Wait(kLongestWait);
      ASSERT_GT(m_deliveries, 0) << "no sand came after " << time << " s";
      ASSERT_GT(CurrencyMgr::Instance().GetCoin(), gold) << "nothing was sold after " << time << " s";
    }
  }

 private:
  void NoteSand() {
    const int sand = MachineMgr::Instance().CurInfo()->SandCount();
    // The count also falls as sand is used, so only a rise is a delivery: 0, 30, 25, 55 makes two.
    // The exchange keeps the new count for the next call.
    if (sand > std::exchange(m_sand, sand)) ++m_deliveries;
  }

  Listeners m_listeners;
  int m_sand = 0;
  int m_deliveries = 0;
};

TEST_P(ProductionChainTest, PaysSoonAndFlowsForAnHour) { ExpectFlowFor(60); }

// Two worlds, two starts and two frame rates make eight runs, with names such as
// World1_Caps_10fps.
INSTANTIATE_TEST_SUITE_P(LandAndWater, ProductionChainTest,
                         testing::Combine(testing::Values(1, 2), testing::Bool(), testing::Values(60, 10)),
                         [](const auto& test) {
                           return Format("World{0}_{1}_{2}fps", std::get<0>(test.param),
                                         std::get<1>(test.param) ? "Caps" : "Start", std::get<2>(test.param));
                         });

}  // namespace
}  // namespace pebblor
