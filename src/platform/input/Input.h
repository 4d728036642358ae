#pragma once

#include <span>

#include "platform/base/Math.h"

namespace pebblor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
};

// This frame's input. The pointer is the first finger; the mouse's first button counts as a finger. A finger
// stays where it went down until it has moved a hundredth of the screen's width, so an unsteady tap is no drag.
namespace Input {

std::span<const Touch> Touches();
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
bool IsPointerOverInterface();
// `key` is a lower-case letter.
bool KeyPressed(char key);

// Called by the window or the driver between frames. A press and its release are never seen in the same frame.
void FeedTouchDown(int id, Vec2 position);
void FeedTouchMove(int id, Vec2 position);
void FeedTouchUp(int id, Vec2 position);
void FeedWheel(Vec2 position, float notches);
void FeedKey(char key);
// Ends every touch without a tap or click, as when focus is lost.
void CancelTouches();

// The frame's input step: takes what was fed, and passes presses on to the interface or the scene.
void BeginFrame();

}  // namespace Input
}  // namespace pebblor
