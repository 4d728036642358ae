#pragma once

#include <string>

#include "platform/core/Component.h"

namespace pebblor {

class Image;

// A bar that shows a value from 0 to 1 as the fill amount of an image below it. The player cannot move it.
//
//   Slider = { fill = "imgFill", value = 0 }   -- the image's path
class Slider : public Component {
 public:
  void SetValue(float value);

 protected:
  void Load(const Props& props) override;
  void CopyState(const Component& original) override { m_value = static_cast<const Slider&>(original).m_value; }
  void OnCreate() override { SetValue(m_value); }

 private:
  std::string m_fillPath;
  Image* m_fill = nullptr;
  float m_value = 0;
};

}  // namespace pebblor
