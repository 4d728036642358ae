/*
 * Runs the start-up as a chain: consent, then age signals, then analytics and adverts. Each step
 * ends by calling the next, also when it fails or is switched off, so an error can't stop the
 * chain. Alongside, OnUpdate counts the waiting time and forces the end of the chain after 60
 * seconds. Both ways lead to InitSDK, where m_sdkInitStarted lets only the first one through.
 */
#include "services/start/QelSDKBundleBehaviour.h"

#include "platform/core/Time.h"
#include "platform/core/Watched.h"
#include "services/SDKBundle.h"
#include "services/ab/BuildVersion.h"
#include "services/ads/AdManager.h"
#include "services/age/AgeSignalsMgr.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/behavior/AdBehaviorScoreService.h"
#include "services/common/QelCoDelegator.h"
#include "services/consent/ConsentMgr.h"
#include "services/revenue/QelSDKTime.h"
#include "services/start/DeveloperOverlay.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "QelSDKBundle";
constexpr float kWaitCallBackTime = 60;
constexpr int kQuietSeconds = 30;
constexpr int kWaitLogPeriod = 10;
constexpr std::string_view kTrackingState = "NotInitialized";

void LogAgeSignals() {
  const AgeSignalsMgr& ageSignals = AgeSignalsMgr::Instance();
  const AgeSignalsResult result = ageSignals.CurrentResult().value_or(AgeSignalsResult());
  QelLog::Log(kTag, "Age Signals检测完成");
  QelLog::Log(kTag, "  - 验证状态: {}", result.StatusName());
  QelLog::Log(kTag, "  - 年龄范围: {}", result.GetAgeRangeDescription());
  QelLog::Log(kTag, "  - 需要限制: {0}", ageSignals.ShouldRestrictAds());
}

}  // namespace

void QelSDKBundleBehaviour::OnCreate() {
  if (!BecomeInstance()) {
    // A refused copy must not go on updating, or its own timeout would start the services a second
    // time.
    SetEnabled(false);
    return;
  }
  QelLog::Initialize(SDKBundle::SDKSettings().logLevel);
  QelLog::Log(kTag, "QelSDKBundle初始化开始");
  BuildVersion::SetFirstBuildVersion();
  BuildVersion::SetupManualBuildVersion();
  // Guarded on its own, so that a failing clock or overlay doesn't keep the consent flow from
  // starting.
  Guarded(kTag, "基础组件初始化失败: ", [this] { InitializeBaseComponents(); });
  StartGDPRFlow();
}

bool QelSDKBundleBehaviour::BecomeInstance() {
  if (GetNode().Parent()) {
    QelLog::LogE(kTag, "QelSDKBundleBehaviour has to be at the root level of the scene.");
    return false;
  }
  if (!SDKBundle::HasSettings()) {
    QelLog::LogE(kTag, "Can't find QelSDKBundle Settings file.");
    return false;
  }
  auto& live = Registry::Get<Watched<QelSDKBundleBehaviour>>();
  if (live.Get()) {
    QelLog::LogW(kTag, "检测到重复的QelSDKBundle实例，销毁当前对象");
    GetNode().Destroy();
    return false;
  }
  live = this;
  return true;
}

void QelSDKBundleBehaviour::InitializeBaseComponents() {
  QelSDKTime::Instance();
  const SDKBundleSettings& settings = SDKBundle::SDKSettings();
  if (settings.enableFPS || settings.enableDevMode) DeveloperOverlay::Show();
  QelLog::Log(kTag, "基础组件初始化完成");
}

void QelSDKBundleBehaviour::OnFocus(bool focused) {
  if (focused) {
    QelLog::Log(kTag, "应用恢复前台，触发Analytics恢复事件");
    AnalyticsManager::Instance().OnApplicationResume();
  }
  if (auto* scorer = AdBehaviorScoreService::IfEnabled()) focused ? scorer->OnForegroundReturn() : scorer->OnAppPause();
}

void QelSDKBundleBehaviour::StartGDPRFlow() {
  QelLog::Log(kTag, "Consent flow started, mode: legacy_independent");
  ConsentMgr& consent = ConsentMgr::Instance();
  // Connected before Init, because the answer may already come during that call.
  m_consentAnswer = consent.ConsentCallBackEvent.Connect([this] { OnConsentCallBack(); });
  // If the answer came before Init threw, the chain has already moved on, and going on here would
  // run the age step twice.
  if (!Guarded(kTag, "GDPR流程启动失败: ", [&] { consent.Init(); }) && !m_consentCompleted) {
    ContinueWithoutATT("consent_start_failed");
  }
}

void QelSDKBundleBehaviour::OnConsentCallBack() {
  QelLog::Log(kTag, "Consent callback received");
  ContinueWithoutATT("legacy_non_ios");
}

void QelSDKBundleBehaviour::ContinueWithoutATT(std::string_view reason) {
  QelLog::Log(kTag, "Tracking permission skipped ({}), start-up continues", reason);
  // A second consent answer would otherwise start the age step again.
  m_consentAnswer.Disconnect();
  m_consentCompleted = true;
  StartAgeSignalsFlow();
}

void QelSDKBundleBehaviour::StartAgeSignalsFlow() {
  QelLog::Log(kTag, "开始Age Signals流程");
  const SDKBundleSettings& settings = SDKBundle::SDKSettings();
  if (!settings.enableAgeSignals) {
    QelLog::Log(kTag, "Age Signals已禁用，直接跳过");
    FinishAgeSignalsStep();
    return;
  }
  QelLog::Log(kTag, "初始化Age Signals管理器...");
  const bool requested = Guarded(kTag, "Age Signals初始化失败: ", [&] {
    AgeSignalsMgr& ageSignals = AgeSignalsMgr::Instance();
    ageSignals.Init();
    // Connected before the request starts, so that an immediate answer is not missed.
    m_ageSignalsAnswer = ageSignals.OnAgeSignalsComplete.Connect([this] { OnAgeSignalsComplete(); });
    QelCoDelegator::Start(ageSignals.RequestAgeSignalsCoroutine(settings.ageSignalsTimeout));
  });
  if (!requested) FinishAgeSignalsStep();
}

void QelSDKBundleBehaviour::OnAgeSignalsComplete() {
  m_ageSignalsAnswer.Disconnect();
  // Only the logging is guarded here: if it throws, the step is still finished below.
  Guarded(kTag, "Age Signals回调处理异常: ", LogAgeSignals);
  FinishAgeSignalsStep();
}

void QelSDKBundleBehaviour::FinishAgeSignalsStep() {
  m_ageSignalsCompleted = true;
  // True when the timeout came first and the age signals answered late.
  if (m_sdkInitStarted) {
    QelLog::Log(kTag, "SDK已经初始化过，跳过重复初始化");
    return;
  }
  QelLog::Log(kTag, "所有前置条件满足，开始初始化SDK");
  InitSDK();
}

void QelSDKBundleBehaviour::InitSDK() {
  if (m_sdkInitStarted) {
    QelLog::LogW(kTag, "SDK已初始化，避免重复初始化");
    return;
  }
  // Set before the work and left set if it fails, so neither a late answer nor the timeout repeats
  // a failed start.
  m_sdkInitStarted = true;
  QelLog::Log(kTag, "{}", DescribeSteps());
  QelLog::Log(kTag, "=== 开始SDK核心初始化 ===");
  const bool success = Guarded(kTag, "SDK初始化失败: ", [] {
    QelLog::Log(kTag, "正在初始化Analytics...");
    AnalyticsManager::Instance().Initialize();
    QelLog::Log(kTag, "Analytics初始化完成");
    QelLog::Log(kTag, "正在初始化Ads...");
    AdManager::Instance().Init();
    QelLog::Log(kTag, "Ads初始化完成");
    QelLog::Log(kTag, "=== SDK初始化完成 ===");
  });
  QelLog::Log(kTag, "Start-up is over, success: {}", success);
}

std::string QelSDKBundleBehaviour::DescribeSteps() const {
  // The consent flag is printed twice, since the tracking permission has no state of its own here.
  return fmt::format("GDPR: {0}, ATT: {0}, AgeSignals: {1}, ATT状态: {2}", m_consentCompleted, m_ageSignalsCompleted,
                     kTrackingState);
}

void QelSDKBundleBehaviour::OnUpdate() {
  if (m_sdkInitStarted) return;
  m_curWaitCallBackTime += Time::Delta();
  const int seconds = static_cast<int>(m_curWaitCallBackTime);
  // Logs at 40 and 50 seconds and, if the wait lasts that long, at 60; 30 itself is still quiet.
  // The last logged second is kept because many frames fall within the same second.
  if (seconds > kQuietSeconds && seconds % kWaitLogPeriod == 0 && seconds != m_lastLogSec) {
    m_lastLogSec = seconds;
    QelLog::Log(kTag, "等待回调中... {}, 已等待: {:.1f}秒", DescribeSteps(), m_curWaitCallBackTime);
  }
  if (m_curWaitCallBackTime >= kWaitCallBackTime) HandleTimeout();
}

void QelSDKBundleBehaviour::HandleTimeout() {
  QelLog::LogW(kTag, "等待回调超时({0}秒)，执行强制初始化", kWaitCallBackTime);
  // From here on a late consent answer must not start the age step.
  m_consentAnswer.Disconnect();
  QelLog::LogW(kTag, "{}", DescribeSteps());
  QelLog::LogW(kTag, "强制完成Age Signals流程");
  // If this makes the age signals report completion, OnAgeSignalsComplete already runs InitSDK
  // from within the call, and the InitSDK below then returns at once.
  Guarded(kTag, "超时处理异常: ", [] { AgeSignalsMgr::Instance().ForceComplete(); });
  m_consentCompleted = m_ageSignalsCompleted = true;
  QelLog::LogW(kTag, "超时强制初始化SDK");
  InitSDK();
}

}  // namespace pebblor
