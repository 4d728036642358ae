#pragma once

#include <string_view>

#include "framework/IntervalTimer.h"

namespace pebblor {

class Image;
class Node;
class Text;

// The double income that is left: a bar of its share of the cap, and the time on the bar's label "Text".
class DoubleRVTimeBar {
 public:
  DoubleRVTimeBar() = default;
  DoubleRVTimeBar(const Node& bar, std::string_view fill);

  void Refresh() const;
  // Once a frame; it refreshes once a second.
  void Update();

 private:
  Image* m_imgFill = nullptr;
  Text* m_txtTime = nullptr;
  IntervalTimer m_timer;
};

}  // namespace pebblor
