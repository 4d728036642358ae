/*
 * Stands in for six outside services by passing their events to the journal, each under its own
 * service name. Calls that report back do so through StandInHost::After, so the answer comes in a
 * later frame and not inside the call. Settings such as the build and the social flags are only
 * stored, and reach the journal with the next start or activation, so they must be set before it.
 */
#include "platform/outside/local/LocalAnalytics.h"

#include <utility>

#include "platform/outside/local/Journal.h"
#include "platform/outside/local/LocalRemoteConfig.h"
#include "platform/outside/local/StandInHost.h"

namespace pebblor {
namespace {

constexpr std::string_view kGame = "game";
constexpr std::string_view kPrimary = "primary";
constexpr std::string_view kSocial = "social";
constexpr std::string_view kAttribution = "attribution";
constexpr std::string_view kSecondAttribution = "second_attribution";
constexpr std::string_view kVideo = "video";

constexpr const char* kStart = "start";
constexpr const char* kAdRevenue = "ad_revenue";
constexpr float kRemoteConfigSeconds = 0.3f;

// Puts the second list behind the first and doesn't look for repeated names. In the journal the
// later value wins, so an extra called "revenue" would replace the record's own.
EventParams Joined(EventParams first, const EventParams& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// Gives both attribution services the same shape of revenue event, with the record's extras at the
// end.
EventParams ParamsOf(const AdRevenueRecord& record) {
  return Joined({{"mediation", record.mediation},
                 {"network", record.network},
                 {"currency", record.currency},
                 {"revenue", record.revenue}},
                record.extra);
}

const char* AdType(AdFormat format) {
  if (format == AdFormat::Banner) return "banner";
  return format == AdFormat::Rewarded ? "rewarded_video" : "interstitial";
}

}  // namespace

void LocalGameAnalytics::Initialize() {
  // Reads the build as it is now; a later SetBuild doesn't change this entry.
  Journal::Write(kGame, kStart, {{"build", m_build}});
  StandInHost::After(kRemoteConfigSeconds, [this] {
    auto values = LocalRemoteConfig::ReadFile();
    // Without a usable file the old values stay and no update is announced, so a listener can't
    // count on the signal.
    if (!values) return;
    // The values are in place before the signal, so a listener can read them with
    // RemoteConfigValue.
    m_remoteConfig = std::move(*values);
    remoteConfigUpdated();
  });
}

void LocalGameAnalytics::DesignEvent(const std::string& name) { Journal::Write(kGame, name); }

void LocalGameAnalytics::AdShownEvent(AdFormat format, const std::string& network, const std::string& placement) {
  Journal::Write(kGame, "ad_show", {{"type", AdType(format)}, {"network", network}, {"placement", placement}});
}

std::string LocalGameAnalytics::RemoteConfigValue(const std::string& key) const {
  // An unknown key gives an empty text, which a caller can't tell from a key whose value is empty.
  return m_remoteConfig.contains(key) ? m_remoteConfig.at(key) : "";
}

void LocalPrimaryAnalytics::CheckAndFixDependencies(DependencyCallback done) {
  StandInHost::After(0, [done = std::move(done)] {
    // The start is journalled before the callback, so events that the callback logs come after it.
    Journal::Write(kPrimary, kStart);
    done(std::nullopt);
  });
}

void LocalPrimaryAnalytics::LogEvent(const std::string& name, const EventParams& params) {
  Journal::Write(kPrimary, name, params);
}

void LocalPrimaryAnalytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
  // A property without a value is written as an empty text. The property's own name is the
  // parameter name.
  Journal::Write(kPrimary, "user_property", {{name, value.value_or("")}});
}

void LocalSocial::Initialize(const std::string& /*appId*/, Action done) {
  StandInHost::After(0, [this, done = std::move(done)] {
    // Set before the callback runs, so IsInitialized is already true there. Until then it is
    // false, even though Initialize has returned.
    m_initialized = true;
    Journal::Write(kSocial, kStart);
    done();
  });
}

void LocalSocial::ActivateApp() {
  // Writes down both flags as they stand at this moment, which is the one place where they are
  // journalled.
  Journal::Write(kSocial, "activate_app", {{"auto_log", m_autoLog}, {"advertiser_tracking", m_advertiserTracking}});
}

void LocalSocial::LogAppEvent(const std::string& name, const EventParams& params) {
  Journal::Write(kSocial, name, params);
}

void LocalSocial::LogPurchase(float amount, const std::string& currency, const EventParams& params) {
  // The amount and currency lead the entry, and the caller's parameters follow.
  Journal::Write(kSocial, "purchase", Joined({{"amount", amount}, {"currency", currency}}, params));
}

void LocalAttribution::Start(const Config& config) { Journal::Write(kAttribution, kStart, {{"debug", config.debug}}); }

// Only the fact that a token came is written, not the token.
void LocalAttribution::SetUninstallToken(const std::string& /*token*/) {
  Journal::Write(kAttribution, "uninstall_token");
}

void LocalAttribution::SendEvent(const std::string& name, const EventParams& values) {
  Journal::Write(kAttribution, name, values);
}

void LocalAttribution::LogAdRevenue(const AdRevenueRecord& record) { SendEvent(kAdRevenue, ParamsOf(record)); }

void LocalSecondAttribution::SetGlobalProperty(const std::string& name, const std::string& value) {
  // Appends without a search, so setting a name twice leaves two entries, of which the journal
  // shows the last value.
  m_globalProperties.emplace_back(name, value);
}

void LocalSecondAttribution::Initialize(const Config& /*config*/) {
  // Must come before the start event, because SendEvent drops what it gets while the flag is
  // false.
  m_initialized = true;
  // The global properties go out with this event alone; later events don't repeat them.
  SendEvent(kStart, m_globalProperties);
}

void LocalSecondAttribution::SendEvent(const std::string& name, const EventParams& values) {
  if (m_initialized) Journal::Write(kSecondAttribution, name, values);
}

// Goes through SendEvent, so revenue reported before the start is dropped like other events.
void LocalSecondAttribution::LogAdRevenue(const AdRevenueRecord& record) { SendEvent(kAdRevenue, ParamsOf(record)); }

void LocalVideoAds::Start(const Config& config, Action started, FailureCallback /*failed*/) {
  Journal::Write(kVideo, kStart, {{"debug", config.debug}, {"auto_track_purchases", config.autoTrackPurchases}});
  // The callback runs in a later frame, after Start has returned. The start can't fail here, so
  // the failure callback goes unused.
  StandInHost::After(0, std::move(started));
}

void LocalVideoAds::TrackAdRevenue(const EventParams& event) { Journal::Write(kVideo, kAdRevenue, event); }

}  // namespace pebblor
