#pragma once

#include <optional>
#include <string_view>

#include "framework/Singleton.h"
#include "platform/base/Signal.h"
#include "platform/core/Routine.h"
#include "platform/outside/AgeSignalsService.h"
#include "services/age/AgeSignalsResult.h"

namespace pebblor {

// Asks the system about the user's age, and waits only so long for the answer.
class AgeSignalsMgr : public Singleton<AgeSignalsMgr> {
 public:
  void Init();
  // `timeout` is in seconds of game time.
  Routine RequestAgeSignalsCoroutine(float timeout);
  // Gives up on a running request; its answer will be ignored.
  void ForceComplete();

  // The last successful answer. It survives later failures.
  const std::optional<AgeSignalsResult>& CurrentResult() const { return m_currentResult; }
  // False without an answer.
  bool ShouldRestrictAds() const { return m_currentResult && m_currentResult->IsRestricted(); }

  // Raised once a request, however it ends.
  Signal<> OnAgeSignalsComplete;

 private:
  using AnswerReader = AgeSignalsService::Reader<AgeSignalsService::Answer>;
  using FailureReader = AgeSignalsService::Reader<AgeSignalsService::Failure>;

  void RequestAgeSignals();
  void Submit();
  bool IsCurrent(int seq, std::string_view kind) const;
  void OnSuccess(int seq, const AnswerReader& read);
  void OnFailure(int seq, const FailureReader& read);
  void ProcessSuccessResult(const AnswerReader& read);
  void HandleRequestError(int code, std::string_view message);
  void Complete();

  std::optional<AgeSignalsResult> m_currentResult;
  bool m_isInitialized = false;
  bool m_isConnected = false;
  bool m_isRequesting = false;
  int m_activeRequestSeq = 0;
};

}  // namespace pebblor
