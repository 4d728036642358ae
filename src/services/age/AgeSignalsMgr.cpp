/*
 * Runs one age request at a time and keeps the last good answer. A request raises the requesting
 * flag and takes a sequence number; the service's callbacks are queued with that number, and one
 * that is no longer current is dropped. Success, failure and timeout all end in Complete, which
 * lowers the flag, advances the number and raises the completion event. Init has to come first:
 * without it a request is refused and no event is raised.
 */
#include "services/age/AgeSignalsMgr.h"

#include <stdexcept>
#include <utility>

#include "platform/base/Date.h"
#include "services/SDKBundle.h"
#include "services/common/MainThreadDispatcher.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "AgeSignalsMgr";
constexpr float kPollSeconds = 0.5f;

constexpr int kFirstRetryableError = -8;
constexpr int kLastRetryableError = -1;
constexpr int SDK_VERSION_OUTDATED = -10;
// The codes this class gives itself lie outside the range from -8 to -1, so none of them is logged
// as retryable.
constexpr int kRequestFailed = -100;
constexpr int kSuccessCallbackFailed = -101;
constexpr int kFailureCallbackFailed = -102;
constexpr int kUnreadableAnswer = -103;
constexpr int TIMEOUT_ERROR_CODE = -200;

std::string OrNull(std::optional<int> number) { return number ? std::to_string(*number) : "null"; }

std::string DescribeError(int code, std::string_view message) {
  return fmt::format("AgeSignalsError[Code={0}, Message={1}]", code, message);
}

void LogAnswer(const AgeSignalsService::Answer& answer) {
  QelLog::Log(kTag, "userStatus: {0}", OrNull(answer.userStatus));
  QelLog::Log(kTag, "ageLower: {0}, ageUpper: {1}", OrNull(answer.ageLower), OrNull(answer.ageUpper));
  if (SDKBundle::IsEnableDevMode()) QelLog::Log(kTag, "installId: {0}", answer.installId);
  if (answer.mostRecentApprovalDate) {
    const DateTime approval{std::chrono::milliseconds(*answer.mostRecentApprovalDate)};
    QelLog::Log(kTag, "mostRecentApprovalDate: {0}", FormatDate(approval, "yyyy-MM-ddTHH:mm:ss.fffZ"));
  }
}

}  // namespace

void AgeSignalsMgr::Init() {
  if (m_isInitialized) {
    QelLog::Log(kTag, "AgeSignalsMgr already initialized");
    return;
  }
  QelLog::Log(kTag, "Initializing AgeSignalsMgr...");
  // A failed connection still counts as initialized. It is not tried again, and each later request
  // fails in Submit with -100, so listeners still hear of its end.
  m_isConnected = Guarded(kTag, "Failed to init Android manager: ", [] { AgeSignalsService::Current().Connect(); });
  m_isInitialized = true;
  QelLog::Log(kTag, "AgeSignalsMgr initialized successfully");
}

// Polls in half-second steps, so the wait is rounded up: a timeout of 1.2 gives up after three
// steps, at 1.5 seconds. If a request is already running, no second one is made; this call waits
// for the running one and may time it out.
Routine AgeSignalsMgr::RequestAgeSignalsCoroutine(float timeout) {
  RequestAgeSignals();
  for (float elapsed = 0; m_isRequesting && elapsed < timeout; elapsed += kPollSeconds) co_await Seconds{kPollSeconds};
  if (m_isRequesting) {
    QelLog::LogW(kTag, "Age signals request timed out");
    ForceComplete();
  }
}

void AgeSignalsMgr::RequestAgeSignals() {
  if (!m_isInitialized) {
    QelLog::LogE(kTag, "AgeSignalsMgr not initialized");
    return;
  }
  if (m_isRequesting) {
    QelLog::LogW(kTag, "Age signals request already in progress");
    return;
  }
  QelLog::Log(kTag, "Requesting age signals...");
  // The flag must be up before Submit, because Complete does nothing while it is down and a
  // request that throws at once would then end without its event.
  m_isRequesting = true;
  try {
    Submit();
  } catch (const std::exception& error) {
    QelLog::LogE(kTag, "Failed to request age signals: {}", error.what());
    HandleRequestError(kRequestFailed, fmt::format("Request failed: {}", error.what()));
  }
}

void AgeSignalsMgr::Submit() {
  if (!m_isConnected) throw std::runtime_error("the service is not available");
  const int seq = ++m_activeRequestSeq;
  const auto queue = MainThreadDispatcher::SharedQueue();
  QelLog::Log(kTag, "AgeSignalsRequest created successfully");
  // The callbacks only queue the reader. It is called later, inside OnSuccess or OnFailure, where
  // an exception from an unreadable answer is caught and turned into an error code.
  AgeSignalsService::Current().CheckAgeSignals(
      [this, seq, queue](const AnswerReader& read) { queue->Enqueue([this, seq, read] { OnSuccess(seq, read); }); },
      [this, seq, queue](const FailureReader& read) { queue->Enqueue([this, seq, read] { OnFailure(seq, read); }); });
  QelLog::Log(kTag, "checkAgeSignals called");
  QelLog::Log(kTag, "Success listener added");
  QelLog::Log(kTag, "Failure listener added - Age signals request submitted");
}

void AgeSignalsMgr::OnSuccess(int seq, const AnswerReader& read) {
  if (!IsCurrent(seq, "success")) return;
  try {
    ProcessSuccessResult(read);
  } catch (const std::exception& error) {
    // An unreadable answer is dealt with in ProcessSuccessResult. What arrives here comes from
    // another step, such as a listener of the completion event that threw.
    QelLog::LogE(kTag, "Error in success callback: {}", error.what());
    HandleRequestError(kSuccessCallbackFailed, fmt::format("Success callback error: {}", error.what()));
  }
}

void AgeSignalsMgr::OnFailure(int seq, const FailureReader& read) {
  if (!IsCurrent(seq, "failure")) return;
  try {
    const AgeSignalsService::Failure failure = read();
    const std::string message = failure.message.empty() ? "Unknown error" : failure.message;
    QelLog::Log(kTag, "The request failed: {}", message);
    if (failure.code) QelLog::Log(kTag, "Extracted error code: {0}", *failure.code);
    // A failure without a code is reported as -100, the same as a request that could not be
    // submitted.
    HandleRequestError(failure.code.value_or(kRequestFailed), message);
  } catch (const std::exception& error) {
    HandleRequestError(kFailureCallbackFailed, fmt::format("Failure callback error: {}", error.what()));
  }
}

bool AgeSignalsMgr::IsCurrent(int seq, std::string_view kind) const {
  if (seq == m_activeRequestSeq) return true;
  QelLog::LogW(kTag, "Ignoring outdated {} callback (seq {} vs {})", kind, seq, m_activeRequestSeq);
  return false;
}

void AgeSignalsMgr::ProcessSuccessResult(const AnswerReader& read) {
  QelLog::Log(kTag, "Processing success result...");
  AgeSignalsService::Answer answer;
  try {
    answer = read();
  } catch (const std::exception& error) {
    QelLog::LogE(kTag, "Error processing success result: {}", error.what());
    HandleRequestError(kUnreadableAnswer, fmt::format("Result parsing error: {}", error.what()));
    return;
  }
  LogAnswer(answer);
  // Stored only after a successful read, so an error leaves the previous result in place, and
  // before Complete, so listeners find the new one.
  m_currentResult = AgeSignalsResult{answer.userStatus, answer.ageLower, answer.ageUpper};
  QelLog::Log(kTag, "Age signals result: AgeSignalsResult[Status={}, Age={}]", m_currentResult->StatusName(),
              m_currentResult->GetAgeRangeDescription());
  Complete();
}

// The code affects only the log: a retryable error such as -3 ends the request like the others.
void AgeSignalsMgr::HandleRequestError(int code, std::string_view message) {
  if (m_currentResult) QelLog::Log(kTag, "Keeping previous successful result after error");
  QelLog::LogE(kTag, "Age signals error: {0}", DescribeError(code, message));
  if (code == SDK_VERSION_OUTDATED) {
    QelLog::LogE(kTag, "SDK version is outdated, please upgrade age-signals dependency");
  } else if (code >= kFirstRetryableError && code <= kLastRetryableError) {
    QelLog::LogW(kTag, "Error {0} is retryable, consider implementing retry logic", code);
  }
  Complete();
}

void AgeSignalsMgr::ForceComplete() {
  if (!m_isRequesting) return;
  QelLog::Log(kTag, "Force completing request (timeout)");
  if (m_currentResult) QelLog::Log(kTag, "Keeping previous successful result after timeout");
  QelLog::LogW(kTag, "{}", DescribeError(TIMEOUT_ERROR_CODE, "Age signals request timed out"));
  Complete();
}

void AgeSignalsMgr::Complete() {
  // The error of a listener that threw ends a request that has already ended.
  if (!std::exchange(m_isRequesting, false)) return;
  // Makes the callbacks of the ended request outdated. If request 1 times out, the number becomes
  // 2, a late answer carrying 1 is ignored, and the next request takes 3.
  ++m_activeRequestSeq;
  OnAgeSignalsComplete();
}

}  // namespace pebblor
