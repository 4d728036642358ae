#pragma once

#include "platform/outside/ConsentService.h"

namespace pebblor {

// Asks with the form in data/outside/ConsentForm.lua when the request says that consent is required, and keeps the
// answer in the saved state. Either answer settles the matter.
class LocalConsent : public ConsentService {
 public:
  static bool WasRefused();

  void StartAdvertisingLibrary() override {}
  ConsentStatus Status() const override;
  void Reset() override;
  void UpdateInformation(const Request& request, Callback done) override;
  void ShowFormIfRequired(Callback dismissed) override;
};

}  // namespace pebblor
