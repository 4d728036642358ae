#pragma once

#include "platform/core/Component.h"

namespace pebblor {

class RectTransform;

// Free space inside the edges of a rectangle. Templates give one number, or { left, top, right, bottom }.
struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  // Reads the field `padding`.
  static Padding From(const Props& props);
  Vec2 Total() const { return {left + right, top + bottom}; }
};

// Something that sizes or places rectangles in the frame's layout step. Disabling it leaves them as they are.
class Layout : public Component {
 public:
  // The layout step: canvases, then every active layout until all are at rest, then scroll views.
  static void UpdateAll();
  // Only the layouts, for code that needs their result before the frame ends.
  static void Settle();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  RectTransform& GetRect() const { return *m_rect; }

 private:
  // Whether it changed anything.
  virtual bool Apply() = 0;

  RectTransform* m_rect = nullptr;
};

}  // namespace pebblor
