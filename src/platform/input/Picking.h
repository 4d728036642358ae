#pragma once

#include <optional>

#include "platform/base/Math.h"

namespace pebblor {

class Node;
class PointerTarget;

// What lies under a screen point, and where a node is on the screen.
namespace Picking {

// The topmost node of any canvas that stops the pointer there, or null.
Node* InterfaceAt(Vec2 screenPoint);
// The active control on such a node or nearest above it, or null.
PointerTarget* ControlOf(const Node* hit);
// The node of the nearest collider there, whatever interface covers it, or null.
Node* ColliderAt(Vec2 screenPoint);
// The node that a press there would go to: a control, else interface that merely stops the pointer, else a collider.
Node* ReceiverAt(Vec2 screenPoint);

// The middle of the node's rectangle on a canvas, else of its collider, else its position in the scene. It may be off
// the screen. Nothing for a node of the scene when there is no camera.
std::optional<Vec2> ScreenPointOf(const Node& node);

}  // namespace Picking
}  // namespace pebblor
