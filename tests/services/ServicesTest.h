#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "platform/outside/AdMediation.h"
#include "platform/store/KeyValueStore.h"
#include "services/common/SDKBundleSettings.h"
#include "support/EngineTest.h"

namespace pebblor {

// A test of the services on their stand-ins, with a save folder. It begins with the shipped settings, less the banner
// and with the full log.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest();

  // Puts `Fake` in the place of a stand-in, until the next restart.
  template <class Service, class Fake>
  static Fake& Use() {
    return static_cast<Fake&>(Registry::Put<Service>(std::make_unique<Fake>()));
  }
  static KeyValueStore& Store() { return KeyValueStore::Current(); }

  // Starts the layer with `settings` and gives the stand-ins time to answer.
  void Start(float seconds = 0.5f);
  void MoveClock(double seconds) { engine->WallClock().Advance(seconds); }
  static void Pay(double revenue, AdFormat format = AdFormat::Rewarded);
  // A real press and release, at the middle of a node of the stand-ins or at a screen point.
  void Tap(std::string_view path);
  void TapAt(Vec2 point);
  static Node* Showing(std::string_view path);

  // The `params` of each such line of the journal, as JSON.
  std::vector<std::string> Events(std::string_view service, std::string_view name) const;
  int Count(std::string_view service, std::string_view name) const { return std::ssize(Events(service, name)); }
  std::string JournalText() const;
  int Logged(std::string_view text) const;
  // Takes the errors, which must hold these texts in turn.
  void ExpectErrors(std::initializer_list<const char*> texts);

  static constexpr double kDay = 86400;

  SDKBundleSettings settings;
};

}  // namespace pebblor
