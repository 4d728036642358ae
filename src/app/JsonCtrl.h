#pragma once

#include "framework/SingletonComponent.h"
#include "platform/base/Signal.h"

namespace pebblor {

// The gate that start-up waits at for the remote configuration. It opens once: when that has put the player in a test
// group, or after two seconds.
class JsonCtrl : public SingletonComponent<JsonCtrl> {
 public:
  // Applies the saved defaults; `action` runs when the gate opens.
  void Init(Action action);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  void ReadyJson();
  void JsonCallback();

  Action m_action;
  Connection m_remoteConfig;
  float m_waitJsonTime = 2;
};

}  // namespace pebblor
