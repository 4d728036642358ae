#pragma once

#include <cstddef>

#include "framework/windows/BaseWindow.h"

namespace pebblor {

// The picture shown at start-up and between worlds. It starts play once its time is up and the managers are ready.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
 public:
  // True from the end of one loading to the start of the next.
  bool OutTime() const { return m_complete; }

 private:
  void OnPreOpen() override;
  void InitMsg() override;
  void OnUpdate() override;
  void RefreshJson();

  float m_curTime = 0;
  bool m_complete = false;
  // How many windows have been made ahead of their first use.
  std::size_t m_madeAhead = 0;
};

}  // namespace pebblor
