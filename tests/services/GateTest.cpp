/*
 * Runs the service layer against local fakes and checks what lets the mediation service start:
 * consent, the age answer, their time-outs and readable settings. A test puts its own fakes in
 * place or changes `settings` first, then starts the layer, moves the virtual clock by waiting,
 * and judges by journal events and logged lines. Errors provoked on purpose must be taken, because
 * the base fixture fails on those left over. Other tests cover the dispatcher, the settings file,
 * reminders and the size of the journal.
 */
#include <thread>

#include "platform/outside/local/Journal.h"
#include "platform/outside/local/LocalConsent.h"
#include "platform/outside/local/LocalSystem.h"
#include "services/SDKBundle.h"
#include "services/Services.h"
#include "services/ServicesTest.h"
#include "services/ads/AdManager.h"
#include "services/age/AgeSignalsMgr.h"
#include "services/common/MainThreadDispatcher.h"
#include "services/notifications/NotificationsMgr.h"
#include "services/rating/QelRateMgr.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Keeps the callback instead of calling it, so that the test decides when the answer comes, if at
// all.
struct SilentConsent : LocalConsent {
  void UpdateInformation(const Request&, Callback done) override { answer = std::move(done); }
  Callback answer;
};

// The listeners receive a function that yields the value, not the value itself, so a test can also
// hand over one that throws on being read.
struct SilentAge : LocalAgeSignals {
  void CheckAgeSignals(Listener<Answer> succeeded, Listener<Failure> failed) override {
    succeed = std::move(succeeded);
    fail = std::move(failed);
  }
  void Succeed(const Answer& answer) const {
    succeed([answer] { return answer; });
  }
  void Fail(const Failure& failure) const {
    fail([failure] { return failure; });
  }

  Listener<Answer> succeed;
  Listener<Failure> fail;
};

// Stands where a listener expects a function that yields its value, and throws as soon as the
// listener calls it.
template <class T>
T Unreadable() {
  throw std::runtime_error("garbled");
}

class GateTest : public ServicesTest {
 protected:
  // Counts over the journal in the save folder, which outlasts a restart, so tests that restart
  // compare with a running total.
  int Starts() const { return Count("mediation", "start"); }
};

TEST_F(GateTest, StartsEveryServiceOnceAndKeepsItsKeysToItself) {
  settings.enableAndroidVideoAdSdk = true;
  settings.androidVideoAdAppSecret = "video-secret";
  settings.androidVideoAdAppId = settings.androidVideoAdPlatformAppId = "id";
  Start();
  // A second start and 70 seconds of waiting, longer than the consent time-out, give a repeated
  // start the chance to show up as a count of 2.
  StartServices();
  Pay(0.2);
  Wait(70);

  for (const char* service : {"game", "primary", "social", "attribution", "second_attribution", "mediation", "video"}) {
    EXPECT_EQ(Count(service, "start"), 1) << service;
  }
  EXPECT_EQ(Count("attribution", "uninstall_token"), 1);
  for (const auto& key : {settings.defaultAttributionDevKey, settings.secondAttributionAPIkey,
                          settings.secondAttributionSecretkey, settings.androidVideoAdAppSecret}) {
    EXPECT_THAT(JournalText(), Not(HasSubstr(key)));
    EXPECT_EQ(Logged(key), 0);
  }
}

TEST_F(GateTest, SilentConsentIsGivenUpAfterAMinuteAndItsLateAnswerChangesNothing) {
  auto& consent = Use<ConsentService, SilentConsent>();
  // Stops just short of the minute. The next second takes the clock to 60.5, past the time-out.
  Start(59.5f);
  EXPECT_EQ(Starts(), 0);
  EXPECT_EQ(Logged("等待回调中"), 2);
  Wait(1);
  EXPECT_EQ(Starts(), 1);
  // The text handed to the callback is an error message. It is logged in two places, but the count
  // of starts stays at 1.
  consent.answer("late");
  Wait(10);
  EXPECT_EQ(Starts(), 1);
  ExpectErrors({"not updated: late", "Failed to gather consent with error: late"});
}

TEST_F(GateTest, ServicesThatThrowDoNotHoldItUp) {
  struct BrokenConsent : LocalConsent {
    void StartAdvertisingLibrary() override { throw std::runtime_error("no consent"); }
  };
  struct BrokenAge : LocalAgeSignals {
    void Connect() override { throw std::runtime_error("no age"); }
  };
  Use<ConsentService, BrokenConsent>();
  Use<AgeSignalsService, BrokenAge>();
  Start();
  // Half a second was enough, so a service that throws counts as having answered and its time-out
  // is not waited for.
  EXPECT_EQ(Starts(), 1);
  ExpectErrors({"no consent", "no age", "Failed to request age signals", "Code=-100"});
}

TEST_F(GateTest, TheConsentFormIsAskedOnceAndARefusalSilencesTheJournal) {
  settings.consentRequired = true;
  // Five seconds without a tap leave the journal empty, so nothing is written to it before the
  // player agrees.
  Start(5);
  EXPECT_EQ(JournalText(), "");
  Tap("ConsentForm/Panel/Btn_agree");
  Wait(0.5f);
  EXPECT_EQ(Starts(), 1);

  // The agreement lies in the save folder and outlasts the restart. The count of 2 is one start
  // from each run.
  Restart();
  Start();
  EXPECT_FALSE(Showing("ConsentForm"));
  EXPECT_EQ(Starts(), 2);

  Restart();
  // With this set, the form shows again despite the saved agreement, which the tap below depends
  // on. The refusal adds no third start, yet a rewarded advert is reported as ready.
  settings.enableDevMode = true;
  Start();
  Tap("ConsentForm/Panel/Btn_refuse");
  Wait(0.5f);
  EXPECT_TRUE(AdManager::Instance().IsRewardADReady());
  EXPECT_EQ(Starts(), 2);
}

TEST_F(GateTest, AChildsAgeFromAnotherThreadRestrictsAdverts) {
  auto& age = Use<AgeSignalsService, SilentAge>();
  Start();
  EXPECT_EQ(Starts(), 0);
  // The answer comes from a second thread, while this one runs the engine. The loop steps by 0
  // seconds, so the age time-out cannot come first, however late the thread is scheduled.
  const std::jthread system([&] { age.Succeed({static_cast<int>(VerificationStatus::Declared), 10, 12}); });
  while (!AgeSignalsMgr::Instance().CurrentResult()) engine->Step(0);
  // A range of 10 to 12 counts as restricted, which turns consent off and do-not-sell on.
  EXPECT_THAT(Events("mediation", "privacy"), ElementsAre(R"({"user_consent":0,"do_not_sell":1})"));
}

TEST_F(GateTest, AnAgeAnswerAfterTheTimeOutIsIgnored) {
  auto& age = Use<AgeSignalsService, SilentAge>();
  // The time-out lies between 4.9 seconds, when nothing has started, and 5.9 seconds, after the
  // next wait.
  Start(4.9f);
  EXPECT_EQ(Starts(), 0);
  Wait(1);
  // A supervised player would restrict adverts, so the last check shows that this answer was
  // dropped and not merely logged. Each of the two late answers adds one "Ignoring outdated" line.
  age.Succeed({static_cast<int>(VerificationStatus::Supervised)});
  age.Fail({-3, "busy"});
  Wait(1);
  EXPECT_EQ(Starts(), 1);
  EXPECT_EQ(Logged("Ignoring outdated"), 2);
  EXPECT_FALSE(AgeSignalsMgr::Instance().ShouldRestrictAds());
}

TEST_F(GateTest, EveryWayAnAgeRequestFailsEndsItOnceWithItsCode) {
  // The code tells which step failed: -3 is passed on from the service, -100 stands for a failure
  // without details, -101 for a listener that throws, -102 for an unreadable failure and -103 for
  // an unreadable answer.
  const std::pair<std::function<void(SilentAge&)>, const char*> cases[] = {
      {[](SilentAge& age) {
         age.Fail({-3, "busy"});
       },
       "Code=-3, Message=busy"},
      {[](SilentAge& age) { age.Fail({}); }, "Code=-100, Message=Unknown error"},
      {[](SilentAge& age) { age.Succeed({}); }, "Code=-101, Message=Success callback error: listener"},
      {[](SilentAge& age) { age.fail(Unreadable<SilentAge::Failure>); }, "Code=-102"},
      {[](SilentAge& age) { age.succeed(Unreadable<SilentAge::Answer>); }, "Code=-103"},
  };
  int launches = 0;
  for (const auto& [answer, error] : cases) {
    Restart();
    auto& age = Use<AgeSignalsService, SilentAge>();
    Start();
    int ends = 0;
    const Connection listener = AgeSignalsMgr::Instance().OnAgeSignalsComplete.Connect([&] {
      ++ends;
      // Throws only when there is a result, which gives the -101 case its message. That error must
      // not raise the completion a second time, so `ends` stays at 1.
      if (AgeSignalsMgr::Instance().CurrentResult()) throw std::runtime_error("listener");
    });
    answer(age);
    Wait(1);
    // Each case restarts on the same save folder, so the total in the journal grows by one each
    // time. A failed request still lets the start go ahead.
    EXPECT_EQ(Starts(), ++launches) << error;
    EXPECT_EQ(ends, 1) << error;
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(error)));
  }
}

TEST(AgeSignalsResultTest, DescribesAndRestricts) {
  // A result is written as status, lower age and upper age. {5, 13} has no upper age and reads
  // "13+", while {5, {}, 9} has no lower one, reads "0-9" and does not restrict. Status 0 leaves
  // the ages out of both answers.
  const struct {
    AgeSignalsResult result;
    const char* range;
    bool restricted;
  } cases[] = {
      {{0, 5, 9}, "18+ (Verified)", false},
      {{5, 12, 12}, "12-12", true},
      {{5, 13}, "13+", false},
      {{5, {}, 9}, "0-9", false},
      {{1}, "Supervised", true},
      {{3, 16}, "16+", true},
      {{77}, "N/A", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result.GetAgeRangeDescription(), c.range);
    EXPECT_EQ(c.result.IsRestricted(), c.restricted) << c.range;
  }
}

TEST_F(GateTest, TheDispatcherKeepsEachThreadsOrderAndLetsAnActionEnqueue) {
  constexpr int kEach = 500;
  const auto queue = MainThreadDispatcher::SharedQueue();
  std::array<std::vector<int>, 4> heard;
  // Each action enqueues a follow-up while the queue is being run, which would hang a queue that
  // held its lock during an action. The loop below ends at 500 * 4 = 2000 follow-ups.
  int followUps = 0;
  std::vector<std::jthread> threads;
  for (auto& numbers : heard) {
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        // `i` is copied because the loop moves on before the action runs. The vectors and the
        // counter need no lock, as only the actions touch them, on the thread that steps the
        // frames.
        queue->Enqueue([&, i] {
          numbers.push_back(i);
          queue->Enqueue([&] { ++followUps; });
        });
      }
    });
  }
  while (followUps < kEach * std::ssize(heard)) Frames();
  // Only the order within one thread is promised; how the four mix is left open.
  for (const auto& numbers : heard) EXPECT_TRUE(std::ranges::equal(numbers, std::views::iota(0, kEach)));
}

TEST_F(GateTest, DamagedSettingsStopTheLayerWithoutBeingQuoted) {
  // The text breaks off inside the value, so a parser message that quoted its input would carry
  // the value into the log.
  temp.Write("data/SDKBundle/Settings.json", R"({"secondAttributionSecretkey": "hunter2)");
  UseDataFolder(temp.Path() / "data");
  StartServices();
  // Goes past the consent time-out, so a count of 0 means that the layer stopped, not that it was
  // still waiting.
  Wait(61);
  ExpectErrors({"Damaged settings file", "Can't find QelSDKBundle Settings file."});
  EXPECT_EQ(Logged("hunter2"), 0);
  EXPECT_EQ(Starts(), 0);
}

TEST_F(GateTest, SettingsAreReadTrimmedAndMended) {
  temp.Write("data/SDKBundle/Settings.json", R"({"logLevel": "WARNING", "adCompletedRecordCount": -4,
      "defaultAttributionDevKey": "plain", "enableAttributionDevKeyOverride": true, "attributionDevKey": " own ",
      "androidAdBehaviorScoreTierConfigs": [{"stagedMultipliers": [{"cdMultiplier": 2.5}]}]})");
  UseDataFolder(temp.Path() / "data");
  // Start would register the fixture's own `settings`, so this calls StartServices directly and
  // the file is read.
  StartServices();
  // The override is on, so " own " wins over "plain" and loses its spaces. The negative count
  // below is replaced by 20.
  EXPECT_EQ(SDKBundle::GetAttributionDevKey(), "own");
  EXPECT_EQ(SDKBundle::SDKSettings().adCompletedRecordCount, 20);
  EXPECT_EQ(SDKBundle::SDKSettings().androidAdBehaviorScoreTierConfigs.at(0).stagedMultipliers.at(0).cdMultiplier,
            2.5f);
  QelLog::LogW("tag", "heard");
  EXPECT_THAT(log, ElementsAre(" QelSDKBundle/tag: heard"));
}

TEST_F(GateTest, RemindersAreStoredUntilCleanedAndRatingIsJournalled) {
  const auto remind = [] { NotificationsMgr::SendNotification("", "Come back", Clock::LocalNow(), 7); };
  remind();
  // A reminder sent before the layer has started is not stored.
  EXPECT_FALSE(Store().HasKey("Outside_Notification_7"));
  Start();
  remind();
  // The restart shows that the reminder was saved and not just held in memory.
  Restart();
  Start();
  EXPECT_THAT(Store().GetString("Outside_Notification_7"), HasSubstr(R"("body":"Come back","group":"game_channel_0")"));
  NotificationsMgr::CleanNotification();
  EXPECT_FALSE(Store().HasKey("Outside_Notification_7"));
  QelRateMgr::ShowRate();
  EXPECT_EQ(Count("rating", "show_rate"), 1);
}

TEST_F(GateTest, TheJournalIsCapped) {
  // Writes 2,000,000 bytes of text, enough to fill one file and go on to the next. The byte 0xff
  // is never valid in UTF-8, so the journal must also cope with text that is not.
  for (int i = 0; i < 200; ++i) Journal::Write("test", "big", {{"text", std::string(10'000, '\xff')}});
  EXPECT_GT(Count("test", "big"), 0);
  // Both files must exist, since file_size throws on a missing one.
  for (const auto file : {Journal::kFile, Journal::kOlderFile}) {
    EXPECT_LE(std::filesystem::file_size(options.saveDir / file), Journal::kMaxBytes);
  }
}

}  // namespace
}  // namespace pebblor
