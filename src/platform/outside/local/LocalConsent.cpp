/*
 * Decides whether the player must be asked for consent, shows the form and keeps the answer in the
 * key-value store. UpdateInformation has to come first, since ShowFormIfRequired opens the form
 * only when the stored status is Required. The refusal has a key of its own, because the status is
 * Obtained after either answer.
 */
#include "platform/outside/local/LocalConsent.h"

#include <utility>

#include "platform/core/Node.h"
#include "platform/outside/local/StandInHost.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"

namespace pebblor {
namespace {

constexpr std::string_view kStatusKey = "Outside_ConsentStatus";
constexpr std::string_view kRefusedKey = "Outside_ConsentRefused";

void SaveStatus(ConsentStatus status) { KeyValueStore::Current().SetString(kStatusKey, EnumName(status)); }

// The listener keeps a copy of the callback, as it runs long after ShowFormIfRequired has
// returned.
void BindAnswer(Node& form, std::string_view button, bool refuses, const ConsentService::Callback& dismissed) {
  form.Get<Button>(button).onClick.AddListener([&form, refuses, dismissed] {
    // Both values are stored before the callback, so a caller that asks for the status there sees
    // the new answer.
    SaveStatus(ConsentStatus::Obtained);
    KeyValueStore::Current().SetInt(kRefusedKey, refuses);
    form.Destroy();
    dismissed(std::nullopt);
  });
}

}  // namespace

bool LocalConsent::WasRefused() { return KeyValueStore::Current().GetInt(kRefusedKey) == 1; }

ConsentStatus LocalConsent::Status() const {
  // A stored text that names no status counts as Unknown.
  return ParseEnum<ConsentStatus>(KeyValueStore::Current().GetString(kStatusKey)).value_or(ConsentStatus::Unknown);
}

void LocalConsent::Reset() {
  KeyValueStore::Current().DeleteKey(kStatusKey);
  KeyValueStore::Current().DeleteKey(kRefusedKey);
}

void LocalConsent::UpdateInformation(const Request& request, Callback done) {
  // A given answer outlasts later requests. Other statuses are worked out anew, so NotRequired
  // becomes Required when a later request asks for consent.
  if (Status() != ConsentStatus::Obtained) {
    SaveStatus(request.consentRequired || request.debugGeographyEea ? ConsentStatus::Required
                                                                    : ConsentStatus::NotRequired);
  }
  StandInHost::After(0, [done = std::move(done)] { done(std::nullopt); });
}

void LocalConsent::ShowFormIfRequired(Callback dismissed) {
  if (Status() != ConsentStatus::Required) {
    // Answers within the call when there is nothing to ask; with a form, the callback waits for a
    // button.
    dismissed(std::nullopt);
  } else {
    Node& form = StandInHost::Open("ConsentForm");
    BindAnswer(form, "Panel/Btn_agree", false, dismissed);
    BindAnswer(form, "Panel/Btn_refuse", true, dismissed);
  }
}

}  // namespace pebblor
