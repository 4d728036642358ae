#pragma once

#include "platform/ui/Graphic.h"

namespace pebblor {

class Material;
class Sprite;

// A sprite multiplied by a colour, or a plain rectangle of that colour when it has no sprite. A sprite with a border is
// nine-sliced; its corners shrink, keeping their shape, where the rectangle is too small for them.
//
// Template values, beside those of Graphic:
//   sprite = "Atlas/UI/Icon_gold"
//   cornerScale = 1        the size of the nine-slice corners
//   keepAspect = false     the largest undistorted picture that fits, centred
//   fill = "horizontal"    or "vertical" or "radial": from the left, from the bottom, clockwise from the top
//   fillReverse = false    from the right, from the top, anticlockwise
//   fillAmount = 1
//   grey = false
class Image : public Graphic {
 public:
  enum class Fill { Horizontal, Vertical, Radial };

  const Sprite* GetSprite() const { return m_look.sprite; }
  void SetSprite(const Sprite* sprite) { m_look.sprite = sprite; }
  // Gives the rectangle the size of the sprite, if there is one.
  void SetNativeSize();

  // The share that is shown, clamped to 0..1. A sliced bar gets shorter and keeps its ends; any other picture is cut.
  float FillAmount() const { return m_look.fillAmount; }
  void SetFillAmount(float amount) { m_look.fillAmount = Clamp01(amount); }

  // Of a material only the `grey` flag counts; null is the ordinary look.
  void SetMaterial(const Material* material);
  bool IsGrey() const { return m_look.grey; }
  void SetGrey(bool grey) { m_look.grey = grey; }

  Vec2 PreferredSize(float width) const override;
  void Paint(Painter& painter) override;

 protected:
  void Load(const Props& props) override;
  void CopyState(const Component& original) override;

 private:
  struct Look {
    const Sprite* sprite = nullptr;
    float cornerScale = 1;
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;
    bool fillReverse = false;
    bool keepAspect = false;
    bool grey = false;
  };

  int FillAxis() const;
  Rect Filled(Rect area) const;
  void PaintSliced(Painter& painter, Rect area) const;
  void PaintWhole(Painter& painter, Rect area) const;

  Look m_look;
};

}  // namespace pebblor
