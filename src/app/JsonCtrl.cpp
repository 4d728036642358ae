/*
 * Holds start-up back until the remote configuration has been dealt with or the wait runs out. The
 * signal leads to ReadyJson, which has JsonMgr apply the defaults file, and JsonMgr may call back
 * into JsonCallback; OnUpdate reaches the same method when the time is up.
 */
#include "app/JsonCtrl.h"

#include "app/JsonMgr.h"
#include "app/LoadingWindow.h"
#include "framework/LocalAssetMgr.h"
#include "platform/core/Time.h"
#include "platform/outside/GameAnalyticsService.h"

namespace pebblor {

void JsonCtrl::Init(Action action) {
  m_action = std::move(action);
  JsonMgr::Instance().Init([this] { JsonCallback(); });
}

void JsonCtrl::OnFirstFrame() {
  m_remoteConfig = GameAnalyticsService::Current().remoteConfigUpdated.Connect([this] { ReadyJson(); });
}

void JsonCtrl::OnUpdate() {
  // Once the wait has dropped to 0 or below, this return keeps the timeout from firing again.
  if (m_waitJsonTime <= 0) return;
  m_waitJsonTime -= Time::Delta();
  if (m_waitJsonTime <= 0) JsonCallback();
}

void JsonCtrl::ReadyJson() {
  m_remoteConfig.Disconnect();
  // The timeout does not disconnect the signal, so an update can still arrive late; after loading
  // is complete it changes no values.
  if (LoadingWindow::Instance().OutTime()) {
    Log::Info("【Json】OutTimeRead");
    return;
  }
  const auto defaults = LocalAssetMgr::Load_Asset("Json", "Pebblor.json");
  if (defaults && JsonMgr::Instance().ReadyJson(*defaults)) Send::SendMsg(SendType::RefreshJson);
}

void JsonCtrl::JsonCallback() {
  // The action is taken out before it runs, so whichever of the two paths comes second finds null
  // and does nothing.
  if (const Action action = std::exchange(m_action, nullptr)) action();
}

}  // namespace pebblor
