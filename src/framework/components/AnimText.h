#pragma once

#include <string>

#include "platform/ui/Text.h"

namespace pebblor {

// A label that counts up or down to its number. It takes the template values of Text.
class AnimText : public Text {
 public:
  // The first number, the first after the label was hidden, and one within 3 of the shown one appear at once.
  void SetTarget(int value);
  void SetHeadStr(std::string head) { m_headStr = std::move(head); }
  void SetAnimTime(float seconds) { m_animTime = seconds; }

 private:
  void OnUpdate() override;
  void OnDisable() override { m_skipAnim = true; }
  void Show(int value);

  std::string m_headStr;
  float m_animTime = 0.5f;
  float m_curAnimTime = 0;
  int m_targetValue = 0;
  int m_curValue = 0;
  int m_lastValue = 0;
  bool m_skipAnim = true;
};

}  // namespace pebblor
