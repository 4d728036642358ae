#pragma once

#include "framework/SingletonComponent.h"

namespace pebblor {

// The game's entry and heartbeat: it loads the tables, starts every manager, then drives the model once a frame.
class Launch : public SingletonComponent<Launch> {
 public:
  // Whether every manager has been started.
  bool IsInit() const { return m_init; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;
  void OnQuit() override;

  Routine InitClient();
  void InitLogic();

  bool m_init = false;
};

}  // namespace pebblor
