/*
 * Keeps two measures of how the player treats adverts, a score over recent actions and a rate of
 * completed adverts, and derives the interstitial cooldown from them. An advert click is held as
 * pending, marked by a pause or background signal that follows closely, and settled by the return
 * to the foreground or, if the run ended first, by the next OnColdStart. All of this except the
 * session's interstitial count lives in one profile, which is loaded in the constructor and
 * written back as a whole.
 */
#include "services/behavior/AdBehaviorScoreService.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <utility>

#include "platform/base/Names.h"
#include "platform/core/Clock.h"
#include "platform/outside/AdMediation.h"
#include "platform/outside/Device.h"
#include "platform/store/KeyValueStore.h"
#include "services/SDKBundle.h"
#include "services/common/Ticks.h"
#include "services/revenue/QelSDKTime.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "[AdBehaviorScore]";
constexpr std::string_view kProfileKey = "SDKBundle_AD_BEHAVIOR_PROFILE";
// The longest gap between a click and a pause or background signal that is still put down to that
// click.
constexpr double kJumpSeconds = 1.5;
// The greatest age at which a click left over from an earlier run still counts at cold start.
constexpr double kJumpExpirySeconds = 600;

// `belowDays` is exclusive. The rows have to stay in ascending order, since the first match is
// taken.
struct BaseScore {
  int belowDays;
  int score;
};
constexpr std::array<BaseScore, 11> kBaseScores{{{101, 27},
                                                 {151, 18},
                                                 {201, 15},
                                                 {251, 12},
                                                 {301, 9},
                                                 {351, 8},
                                                 {401, 7},
                                                 {501, 6},
                                                 {601, 5},
                                                 {801, 4},
                                                 {1251, 3}}};
constexpr int kLowestBaseScore = 2;

// Day 100 gives 27, day 101 already 18, and from day 1251 on no row matches and the lowest score
// applies.
int GetBaseScoreByLivingDays(int days) {
  const auto found = std::ranges::find_if(kBaseScores, [days](const BaseScore& row) { return days < row.belowDays; });
  return found == kBaseScores.end() ? kLowestBaseScore : found->score;
}

// Weighs an action by the day on which it happened. With a base of 27, the reward button gives 6,
// a gained reward 13, a closed interstitial 27, a clicked advert 54 and quitting through one 108.
// Integer division would turn a base of 2 or 3 into 0 for the button, hence the minimum of 1.
int AdActionToScore(int livingDays, LivingDaysAdActionType action) {
  const int base = GetBaseScoreByLivingDays(livingDays);
  switch (action) {
    case LivingDaysAdActionType::ClickRewardAdBtn:
      return std::max(1, base / 4);
    case LivingDaysAdActionType::GainRewardAd:
      return base / 2;
    case LivingDaysAdActionType::ClosedInterAd:
      return base;
    case LivingDaysAdActionType::ClickAd:
      return 2 * base;
    case LivingDaysAdActionType::AdQuitGame:
      return 4 * base;
    default:
      return 0;
  }
}

std::int64_t NowTicks() { return Ticks::From(Clock::UtcNow()); }

double SecondsSince(const AdClickJumpCandidate& click) {
  const DateTime clicked = Ticks::ToDateTime(click.clickUtcTicks).value_or(Ticks::kFirst);
  return std::chrono::duration<double>(Clock::UtcNow() - clicked).count();
}

AdQuitConfidence ConfidenceOf(const AdClickJumpCandidate& click) {
  // The system's own background signal outweighs the engine's pause, whichever came first.
  if (click.sawNativeBackgroundAfterClick) return AdQuitConfidence::High;
  return click.sawAppPauseAfterClick ? AdQuitConfidence::Medium : AdQuitConfidence::Low;
}

template <class T>
void AppendKeepingLast(std::vector<T>& items, const T& item, int count) {
  items.push_back(item);
  // Trims from the front, so the oldest go first: with a `count` of 20, the 21st item pushes out
  // the first.
  if (std::ssize(items) > count) items.erase(items.begin(), items.end() - count);
}

}  // namespace

AdBehaviorScoreService* AdBehaviorScoreService::IfEnabled() {
  return SDKBundle::IsEnableAdBehaviorScoreTiering() ? &Instance() : nullptr;
}

AdBehaviorScoreService::AdBehaviorScoreService() {
  const std::string text = KeyValueStore::Current().GetString(kProfileKey);
  if (text.empty()) return;
  // A text that cannot be read leaves the default profile in place, which then overwrites it, so
  // the same failure does not return at each start.
  if (!Guarded(kTag, "反序列化行为档案失败: ", [&] { m_profile = AdBehaviorProfileData::FromJson(text); })) {
    SaveProfile();
  }
}

void AdBehaviorScoreService::OnColdStart() {
  // A click still pending here means that the run in which it was made never saw a return to the
  // foreground.
  const bool hadClick = m_profile.pendingAdClickJump.has_value();
  if (hadClick) ResolvePendingAdClickJump();
  // Needed even without a click, because the window of days moves on while the game is closed.
  RecalculateScore();
  UpdateAdCompletedRate();
  // AddLivingDaysAdRecord may have saved already, but before the sample was locked, so the profile
  // is written once more.
  if (hadClick) SaveProfile();
}

void AdBehaviorScoreService::ResolvePendingAdClickJump() {
  // The click is taken out first, so it is settled at most once, also when it turns out to have
  // expired.
  const auto pending = std::exchange(m_profile.pendingAdClickJump, std::nullopt);
  if (!pending) return;
  const AdClickJumpCandidate& click = *pending;
  if (SecondsSince(click) > kJumpExpirySeconds) {
    QelLog::Log(kTag, "Pending AdClickJump expired, discarding");
    return;
  }
  const AdQuitConfidence confidence = ConfidenceOf(click);
  QelLog::Log(kTag, "ResolvePendingAdClickJump: confidence={0}", EnumName(confidence));
  // Only a native background signal is strong enough to score as quitting; the latest open sample
  // is locked at any confidence.
  if (confidence == AdQuitConfidence::High) AddLivingDaysAdRecord(LivingDaysAdActionType::AdQuitGame);
  LockLatestIncompleteSample();
}

void AdBehaviorScoreService::AddLivingDaysAdRecord(LivingDaysAdActionType action) {
  // These two would score 0, yet they would count towards the minimum number of records and push
  // older ones out.
  if (action == LivingDaysAdActionType::None || action == LivingDaysAdActionType::AdLeaveGame) return;
  AppendKeepingLast(m_profile.livingDaysAdRecords, {NowTicks(), QelSDKTime::Instance().CountDayKey(), action},
                    SDKBundle::SDKSettings().livingDaysAdActionRecordMaxCount);
  RecalculateScore();
  SaveProfile();
}

void AdBehaviorScoreService::RecalculateScore() {
  const SDKBundleSettings& settings = SDKBundle::SDKSettings();
  // The first day is included: on day 100 with a setting of 7, records from day 93 on count.
  const int firstDay = QelSDKTime::Instance().CountDayKey() - settings.livingDaysAdScoreCalculateDays;
  int count = 0;
  int score = 0;
  for (const AdBehaviorActionRecord& record : m_profile.livingDaysAdRecords) {
    if (record.livingDays < firstDay) continue;
    ++count;
    score += AdActionToScore(record.livingDays, record.actionType);
  }
  // Too few records inside the window give 0, however high their sum.
  m_profile.livingDaysAdActionScore = count < settings.livingDaysAdActionRecordMinCount ? 0 : score;
}

void AdBehaviorScoreService::RecordAdPlay() {
  // A new sample starts out open, neither completed nor locked, and lowers the rate until
  // RecordAdCompleted closes it.
  AppendKeepingLast(m_profile.adCompletedSamples, {NowTicks()}, SDKBundle::SDKSettings().adCompletedRecordCount);
  UpdateAdCompletedRate();
  SaveProfile();
}

void AdBehaviorScoreService::RecordAdCompleted() {
  if (AdCompletedSample* sample = LatestOpenSample()) sample->completed = true;
  UpdateAdCompletedRate();
  SaveProfile();
}

// Searches from the newest back. The pointer leads into the profile's vector and must not be kept
// across RecordAdPlay, which may move or erase samples.
AdCompletedSample* AdBehaviorScoreService::LatestOpenSample() {
  for (AdCompletedSample& sample : std::views::reverse(m_profile.adCompletedSamples)) {
    if (!sample.completed && !sample.lockedIncomplete) return &sample;
  }
  return nullptr;
}

void AdBehaviorScoreService::LockLatestIncompleteSample() {
  if (AdCompletedSample* sample = LatestOpenSample()) sample->lockedIncomplete = true;
}

void AdBehaviorScoreService::UpdateAdCompletedRate() {
  const auto& samples = m_profile.adCompletedSamples;
  const auto completed = std::ranges::count_if(samples, &AdCompletedSample::completed);
  // Open and locked samples count in the total: with three completed and one still open, Progress
  // gets 3 and 4.
  m_profile.adCompletedRate = Progress(static_cast<float>(completed), static_cast<float>(samples.size()));
}

void AdBehaviorScoreService::OnAdClicked(const std::string& adFormat, const AdInfo& info) {
  AdClickJumpCandidate click{.clickUtcTicks = NowTicks(),
                             .adFormat = adFormat,
                             .adUnitId = info.adUnitId,
                             .networkName = info.networkName,
                             .placement = info.placement,
                             .creativeId = info.creativeId};
  // Without a device id the click is still recorded, with an empty `sessionId`.
  Guarded(kTag, "No device id: ", [&] { click.sessionId = Device::Current().UniqueId(); });
  // A second click replaces one that is still pending.
  m_profile.pendingAdClickJump = std::move(click);
  SaveProfile();
}

// Null when no click is pending or the last one is more than 1.5 seconds old. Otherwise it points
// into the profile, so changes through it are kept by the next SaveProfile.
AdClickJumpCandidate* AdBehaviorScoreService::FreshClick() {
  auto& click = m_profile.pendingAdClickJump;
  return click && SecondsSince(*click) <= kJumpSeconds ? &*click : nullptr;
}

void AdBehaviorScoreService::OnAppPause() {
  AdClickJumpCandidate* click = FreshClick();
  if (!click) return;
  click->sawAppPauseAfterClick = true;
  click->backgroundUtcTicks = NowTicks();
  SaveProfile();
  QelLog::Log(kTag, "App pause detected within {0:.2f}s after ad click", SecondsSince(*click));
}

void AdBehaviorScoreService::OnNativeBackground() {
  AdClickJumpCandidate* click = FreshClick();
  if (!click) return;
  click->sawNativeBackgroundAfterClick = true;
  // The moment noted by OnAppPause is left standing; this signal fills it in only if it comes
  // first.
  if (click->backgroundUtcTicks == 0) click->backgroundUtcTicks = NowTicks();
  SaveProfile();
  QelLog::Log(kTag, "Native Background detected within {0:.2f}s after ad click", SecondsSince(*click));
}

void AdBehaviorScoreService::OnForegroundReturn() {
  // Removing the click here is what tells the next cold start that the player came back.
  const auto click = std::exchange(m_profile.pendingAdClickJump, std::nullopt);
  if (!click) return;
  if (click->sawAppPauseAfterClick || click->sawNativeBackgroundAfterClick) {
    // The rate needs no update, since locking does not change how many samples are completed.
    LockLatestIncompleteSample();
    QelLog::Log(kTag, "AdLeaveGame: user returned after ad click jump");
  }
  SaveProfile();
}

// Say the base is 40, the tier gives 1.5 and its cap is 2: min(60, 80) is 60. A player below the
// completion rate with a factor of 1.5 gets 90, which a final cap of 2 brings down to 80. The
// final cap applies to the base, not to the tier's result. Under the default rounding mode halves
// go to the even number, so 42.5 becomes 42.
float AdBehaviorScoreService::GetCurrentInterstitialCooldown() const {
  const SDKBundleSettings& settings = SDKBundle::SDKSettings();
  const float base = settings.interstitialIntervalTime;
  const float byTier = std::min(base * TierMultiplier(), base * settings.adBehaviorMaxCdMultiplier);
  const bool completesAds = m_profile.adCompletedRate >= settings.highToleranceAdCompletedRate;
  const float factor = completesAds ? 1 : settings.lowToleranceCdMultiplier;
  return std::nearbyint(std::min(byTier * factor, base * settings.adBehaviorFinalMaxCdMultiplier));
}

float AdBehaviorScoreService::TierMultiplier() const {
  const int score = m_profile.livingDaysAdActionScore;
  const auto& tiers = SDKBundle::SDKSettings().androidAdBehaviorScoreTierConfigs;
  const auto tier = std::ranges::find_if(tiers, [score](const AdBehaviorScoreTierConfig& config) {
    // A negative `maxScore` leaves the tier open at the top. Both bounds are inclusive, and where
    // tiers overlap the first one wins.
    return config.minScore <= score && (config.maxScore < 0 || score <= config.maxScore);
  });
  // With no matching tier the base time stays unchanged.
  if (tier == tiers.end()) return 1;
  for (const AdBehaviorCdStageConfig& stage : tier->stagedMultipliers) {
    // Takes the first stage whose threshold the session has not reached; a negative one always
    // matches. With thresholds 3, 6 and -1, counts 0 to 2 use the first stage, 3 to 5 the second
    // and 6 upwards the third.
    if (stage.triggerThreshold < 0 || stage.triggerThreshold > m_sessionInterstitialShownCount) {
      return stage.cdMultiplier;
    }
  }
  // The tier's own multiplier is used only if it has no stages.
  return tier->stagedMultipliers.empty() ? tier->cdMultiplier : tier->stagedMultipliers.front().cdMultiplier;
}

void AdBehaviorScoreService::SaveProfile() const {
  // A failed save is logged and play goes on with the profile in memory; the next save writes it
  // whole again.
  Guarded(kTag, "保存行为档案失败: ", [this] {
    KeyValueStore& store = KeyValueStore::Current();
    store.SetString(kProfileKey, m_profile.ToJson());
    store.Flush();
  });
}

}  // namespace pebblor
