/*
 * Drives the consent flow from Init to a single ConsentCallBackEvent. Init raises the event at
 * once if the current status already allows ads, yet still goes on to refresh the consent
 * information. The answer reaches OnConsentInfoUpdated, which either finishes or shows the form.
 * Success and error alike end in OnConsentComplete and RaiseOnce, whose flag lets the first call
 * through.
 */
#include "services/consent/ConsentMgr.h"

#include <utility>

#include "platform/base/Names.h"
#include "platform/core/Clock.h"
#include "platform/outside/ConsentService.h"
#include "services/SDKBundle.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "ConsentMgr";
constexpr std::chrono::sys_days kFirstConsentDay = std::chrono::year(2024) / 1 / 14;

bool CanRequestAds() {
  const ConsentStatus status = ConsentService::Current().Status();
  return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

// Before that day, and outside developer mode, Init asks for nothing and completes without an
// error.
bool IsShowTime() { return SDKBundle::IsEnableDevMode() || Clock::UtcNow() >= kFirstConsentDay; }

void LogStatus() { QelLog::Log(kTag, "Consent status: {}", EnumName(ConsentService::Current().Status())); }

}  // namespace

void ConsentMgr::Init() {
  // Rearms the event, so a further Init may raise it again.
  m_completionInvoked = false;
  QelLog::Log(kTag, "Init, developer mode: {}, mode: legacy_independent", SDKBundle::IsEnableDevMode());
  ConsentService& service = ConsentService::Current();
  if (SDKBundle::IsEnableDevMode()) service.Reset();
  service.StartAdvertisingLibrary();
  // The event may be raised before Init returns, so listeners must be connected before the call.
  if (CanRequestAds()) RaiseOnce();
  IsShowTime() ? GatherConsent() : OnConsentComplete({});
}

void ConsentMgr::GatherConsent() {
  const SDKBundleSettings& settings = SDKBundle::SDKSettings();
  ConsentService::Request request{.consentRequired = settings.consentRequired};
  if (settings.enableDevMode) {
    request.debugGeographyEea = true;
    request.testDeviceIds = settings.consentTestDeviceIds;
  }
  ConsentService::Current().UpdateInformation(request, [this](const Error& error) { OnConsentInfoUpdated(error); });
}

void ConsentMgr::OnConsentInfoUpdated(const Error& error) {
  if (error) {
    QelLog::LogE(kTag, "The consent information was not updated: {}", *error);
    OnConsentComplete(error);
    return;
  }
  // A throw in here becomes a completion with an error, so that those who wait for the event are
  // not left waiting.
  try {
    LogStatus();
    CanRequestAds() ? OnConsentComplete({}) : ShowForm();
  } catch (const std::exception& failure) {
    QelLog::LogE(kTag, "The consent form could not be shown: {}", failure.what());
    OnConsentComplete(failure.what());
  }
}

void ConsentMgr::ShowForm() {
  ConsentService::Current().ShowFormIfRequired([this](const Error& error) {
    if (error) QelLog::LogE(kTag, "The consent form failed: {}", *error);
    OnConsentComplete(error);
  });
}

void ConsentMgr::OnConsentComplete(const Error& error) {
  if (error) {
    QelLog::LogE(kTag, "Failed to gather consent with error: {}", *error);
  } else {
    // Guarded because the status is read just for the log, and a failure there must not keep the
    // event from being raised.
    Guarded(kTag, "Failed to read the consent status: ", LogStatus);
  }
  RaiseOnce();
}

void ConsentMgr::RaiseOnce() {
  // The flag is set before the listeners run, so a completion that arrives during the event does
  // not raise it twice.
  if (!std::exchange(m_completionInvoked, true)) ConsentCallBackEvent();
}

}  // namespace pebblor
