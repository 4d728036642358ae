#pragma once

#include <optional>
#include <string>

#include "framework/Singleton.h"
#include "platform/base/Signal.h"

namespace pebblor {

// Gathers the player's privacy consent, with the form where one is required.
class ConsentMgr : public Singleton<ConsentMgr> {
 public:
  // Throws what the consent service throws.
  void Init();

  // Raised once, also after an error. Within Init when an earlier launch settled the matter.
  Signal<> ConsentCallBackEvent;

 private:
  using Error = std::optional<std::string>;

  void GatherConsent();
  void OnConsentInfoUpdated(const Error& error);
  void ShowForm();
  void OnConsentComplete(const Error& error);
  void RaiseOnce();

  bool m_completionInvoked = false;
};

}  // namespace pebblor
