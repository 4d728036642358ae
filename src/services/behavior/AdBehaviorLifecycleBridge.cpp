/*
 * Registers for the system's lifecycle signals and forwards them to the score service through the
 * main thread's queue.
 */
#include "services/behavior/AdBehaviorLifecycleBridge.h"

#include "platform/outside/Device.h"
#include "services/behavior/AdBehaviorScoreService.h"
#include "services/common/MainThreadDispatcher.h"
#include "services/common/QelLog.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "[AdBehaviorAndroid]";

void OnNativeBackground() { AdBehaviorScoreService::Instance().OnNativeBackground(); }

void OnNativeForeground() { AdBehaviorScoreService::Instance().OnForegroundReturn(); }

}  // namespace

void AdBehaviorLifecycleBridge::Start() {
  // Both callbacks hold their own copy of the queue handle, as they run long after Start has
  // returned. They only enqueue, so the scorer's state is not touched from the thread that reports
  // the signal.
  const auto queue = MainThreadDispatcher::SharedQueue();
  try {
    Device::Current().ObserveLifecycle([queue] { queue->Enqueue(OnNativeBackground); },
                                       [queue] { queue->Enqueue(OnNativeForeground); });
    QelLog::Log(kTag, "Android lifecycle observer registered");
  } catch (const std::exception& error) {
    QelLog::LogW(kTag, "Lifecycle observer not available, using only the engine's pause signal: {}", error.what());
  }
}

}  // namespace pebblor
