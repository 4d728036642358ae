/*
 * Drives the service layer as a player and a device would: it registers the settings, starts the
 * services, steps frames, taps nodes and reports revenue. Results are read back from the journal
 * file and the captured log. Start registers a copy of `settings`, so a test must change them
 * before it calls Start.
 */
#include "services/ServicesTest.h"

#include <fstream>
#include <sstream>

#include "framework/FrameworkComponents.h"
#include "platform/base/Format.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/outside/local/Journal.h"
#include "platform/ui/Canvas.h"
#include "services/Services.h"

namespace pebblor {

ServicesTest::ServicesTest() {
  UseSaveFolder();
  // value() throws when the shipped settings cannot be loaded, which fails the test before its
  // body runs.
  settings = SDKBundleSettings::Load().value();
  settings.enableBanner = false;
  settings.logLevel = QelLogLevel::DEBUG;
}

void ServicesTest::Start(float seconds) {
  RegisterFrameworkComponents();
  Registry::Put(std::make_unique<SDKBundleSettings>(settings));
  StartServices();
  Wait(seconds);
}

void ServicesTest::Pay(double revenue, AdFormat format) {
  AdMediation::Current().revenuePaid({.format = format, .revenue = revenue});
}

Node* ServicesTest::Showing(std::string_view path) {
  Node* node = Scene::Root().Find("Outside/" + std::string(path));
  return node && node->ActiveInScene() ? node : nullptr;
}

void ServicesTest::Tap(std::string_view path) {
  Frames();
  ASSERT_TRUE(Showing(path)) << path;
  TapAt(Canvas::InterfaceToScreen(Showing(path)->Position()));
}

void ServicesTest::TapAt(Vec2 point) {
  Input::FeedTouchDown(0, point);
  Input::FeedTouchUp(0, point);
  Frames(3);
}

// A missing file gives an empty string, the same as an empty journal.
std::string ServicesTest::JournalText() const {
  std::ostringstream text;
  text << std::ifstream(options.saveDir / Journal::kFile).rdbuf();
  return text.str();
}

std::vector<std::string> ServicesTest::Events(std::string_view service, std::string_view name) const {
  const std::string start = fmt::format(R"({{"service":"{}","name":"{}","params":)", service, name);
  const std::string text = JournalText();
  std::vector<std::string> found;
  for (const std::string_view line : Split(text, '\n')) {
    // Cuts off the matched start and the brace that closes the line:
    // `{"service":"rating","name":"show_rate","params":{}}` gives `{}`. The match relies on the
    // fields standing in this order.
    if (line.starts_with(start)) found.emplace_back(line.substr(start.size(), line.size() - start.size() - 1));
  }
  return found;
}

int ServicesTest::Logged(std::string_view text) const {
  return std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void ServicesTest::ExpectErrors(std::initializer_list<const char*> texts) {
  std::vector<testing::Matcher<std::string>> matchers;
  for (const char* text : texts) matchers.push_back(testing::HasSubstr(text));
  // The number must match too, so one error more or less than the texts also fails.
  EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(matchers));
}

}  // namespace pebblor
