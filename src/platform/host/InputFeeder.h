#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/Math.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace pebblor {

// Where the picture lies in its window.
struct PictureArea {
  // The window's size, in the units of its events and in pixels.
  glm::ivec2 points{1};
  glm::ivec2 pixels{1};
  // In pixels from the bottom left.
  glm::ivec2 corner{0};
  glm::ivec2 size{1};

  // From fractions of the window, measured from its top left.
  Vec2 ToScreen(Vec2 fraction) const { return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels) - Vec2(corner); }
};

// Turns a window's events into the game's input. The mouse's first button is a finger. With Ctrl held it is a pinch,
// which opens as the mouse goes up or right.
class InputFeeder {
 public:
  void Feed(const SDL_Event& event, const PictureArea& area);
  // Forgets all that is held down.
  void Cancel();

 private:
  enum class Mouse { Up, Touching, Gripping, Pinching };

  void PressMouse(Vec2 position);
  void MoveMouse(Vec2 position);
  void ReleaseMouse(Vec2 position);
  void FeedFinger(const SDL_TouchFingerEvent& event, Vec2 position);
  Vec2 PinchFinger(int id, Vec2 mouse) const;

  Mouse m_mouse = Mouse::Up;
  Vec2 m_pressedAt{0};
  // The system's finger for each touch id.
  std::vector<std::optional<std::int64_t>> m_fingers;
};

}  // namespace pebblor
