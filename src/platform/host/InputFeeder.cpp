#include "platform/host/InputFeeder.h"

#include <algorithm>

#include <SDL.h>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace pebblor {
namespace {

// Half the first gap between the fingers of a pinch, in pixels.
constexpr float kPinchReach = 80;
// The share of the screen's width that they must be about to move; more than what counts as a finger at rest.
constexpr float kPinchThreshold = 0.015f;

// How far each finger of a pinch goes outwards when the mouse has moved by this much.
float Opening(Vec2 moved) { return (moved.x + moved.y) / 2; }

}  // namespace

void InputFeeder::Feed(const SDL_Event& event, const PictureArea& area) {
  const auto onScreen = [&](int x, int y) { return area.ToScreen(Vec2(x, y) / Vec2(area.points)); };
  // The system mirrors fingers as a mouse and the mouse as a finger; each counts once.
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      ReleaseMouse(onScreen(event.button.x, event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) PressMouse(onScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(onScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::FeedWheel(onScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      FeedFinger(event.tfinger, area.ToScreen({event.tfinger.x, event.tfinger.y}));
      break;
    case SDL_KEYDOWN:
      if (const SDL_Keycode key = event.key.keysym.sym; !event.key.repeat && key >= SDLK_a && key <= SDLK_z) {
        Input::FeedKey(static_cast<char>(key));
      }
      break;
    default:
      break;
  }
}

void InputFeeder::Cancel() {
  m_mouse = Mouse::Up;
  m_fingers.clear();
  Input::CancelTouches();
}

void InputFeeder::PressMouse(Vec2 position) {
  m_pressedAt = position;
  m_mouse = SDL_GetModState() & KMOD_CTRL ? Mouse::Gripping : Mouse::Touching;
  if (m_mouse == Mouse::Touching) Input::FeedTouchDown(0, position);
}

// Fingers that rest count as a pinch too, so they come down only once the mouse has shown which way it is going.
void InputFeeder::MoveMouse(Vec2 position) {
  if (m_mouse == Mouse::Touching) Input::FeedTouchMove(0, position);
  if (m_mouse == Mouse::Gripping && std::abs(Opening(position - m_pressedAt)) > kPinchThreshold * Screen::Size().x) {
    m_mouse = Mouse::Pinching;
    for (const int id : {0, 1}) Input::FeedTouchDown(id, PinchFinger(id, m_pressedAt));
  }
  if (m_mouse == Mouse::Pinching) {
    for (const int id : {0, 1}) Input::FeedTouchMove(id, PinchFinger(id, position));
  }
}

void InputFeeder::ReleaseMouse(Vec2 position) {
  if (m_mouse == Mouse::Touching) Input::FeedTouchUp(0, position);
  // A pinch is never a tap on what lies under its fingers.
  if (m_mouse == Mouse::Pinching) Input::CancelTouches();
  m_mouse = Mouse::Up;
}

void InputFeeder::FeedFinger(const SDL_TouchFingerEvent& event, Vec2 position) {
  const bool down = event.type == SDL_FINGERDOWN;
  const std::optional<std::int64_t> finger = event.fingerId;
  const auto id = static_cast<int>(std::ranges::find(m_fingers, down ? std::nullopt : finger) - m_fingers.begin());
  if (id == std::ssize(m_fingers)) {
    if (!down) return;
    m_fingers.emplace_back();
  }
  m_fingers[id] = event.type == SDL_FINGERUP ? std::nullopt : finger;
  const auto feed = down ? Input::FeedTouchDown : m_fingers[id] ? Input::FeedTouchMove : Input::FeedTouchUp;
  feed(id, position);
}

Vec2 InputFeeder::PinchFinger(int id, Vec2 mouse) const {
  const float reach = std::max(kPinchReach + Opening(mouse - m_pressedAt), 1.f);
  return m_pressedAt + Vec2(id == 0 ? -reach : reach, 0);
}

}  // namespace pebblor
