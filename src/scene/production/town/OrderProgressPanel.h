#pragma once

#include "platform/base/Signal.h"

namespace pebblor {

class Animator;
class Button;
class Node;
class OrderInfo;
class Slider;
class Text;

// The panel at the building of an accepted order: its bricks and its time, and a button once either has run out.
class OrderProgressPanel {
 public:
  OrderProgressPanel(Node& tr, const Action& onOrderClick);

  // Grows from nothing.
  void PopUp();
  void SetShown(bool shown);

  void Refresh(const OrderInfo& order);
  // The figures only.
  void RefreshProgress(const OrderInfo& order);

 private:
  Node& m_tr;
  Animator& m_animBld;
  Slider& m_sliderProgress;
  Slider& m_sliderTimeProgress;
  Text& m_txtProgress;
  Text& m_txtTimeProgress;
  Node& m_txtFinshed;
  Button& m_btnFinished;
  Button& m_btnOutTime;
};

}  // namespace pebblor
