#pragma once

#include <optional>
#include <span>

#include "platform/core/Component.h"

namespace pebblor {

// The root of a tree of rectangles that is drawn and can be touched. Canvases do not nest.
//
// A screen canvas covers the screen: it sizes, scales and places its own node, centred on the origin of interface
// space. A world canvas is a rectangle in the scene, placed like any node and read looking along its forward axis.
//
//   Canvas = { order = 0,     -- a higher one is drawn later
//              match = 0 }    -- 0: always 750 units wide; 1: always 1334 high
//   Canvas = { world = true, order = 0,
//              faceCamera = false,
//              onTop = false }   -- true: nothing in the scene hides it
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{750, 1334};
  // Interface space is what an orthographic camera of this half-height sees, looking along z at the origin.
  static constexpr float kInterfaceHalfHeight = 5;

  // In drawing order: world canvases, then those on top, then screen canvases; each kind by its order, and world
  // canvases of equal order from far to near. Valid until a canvas is shown or hidden.
  static std::span<Canvas* const> Active();

  static Vec3 ScreenToInterface(Vec2 screenPoint);
  static Vec2 InterfaceToScreen(Vec3 position);

  bool IsWorld() const { return m_world; }
  bool IsOnTop() const { return m_onTop; }
  float Match() const { return m_match; }
  void SetMatch(float match);

  // Both go through the camera that shows this canvas. Nothing when the canvas is seen edge on or there is no camera.
  std::optional<Vec2> WorldToScreen(Vec3 position) const;
  std::optional<Vec3> ScreenToWorld(Vec2 screenPoint) const;

  // Fits the screen canvases to the screen and turns world canvases to the camera. Part of the frame's layout step.
  static void PlaceAll();

 protected:
  void Load(const Props& props) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Place();
  void FitScreen();
  bool DrawsBefore(const Canvas& other) const;

  int m_order = 0;
  float m_match = 0;
  // Along the camera's view.
  float m_depth = 0;
  bool m_world = false;
  bool m_faceCamera = false;
  bool m_onTop = false;
};

}  // namespace pebblor
