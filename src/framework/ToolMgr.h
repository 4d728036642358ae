#pragma once

#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace pebblor {

class Camera;

// Small sums that the model, the scene and the interface share.
namespace ToolMgr {

// The size that the interface is designed at.
inline constexpr Vec2 kWindowScale{750, 1334};

// Both ends are included.
int RangeWithMax(int min, int max);
// Rounds to a multiple of 1 / `mul`, halves to even.
float FloatRound(float value, float mul);
// A text that is no colour is logged and gives transparent black.
Color HexToColor(std::string_view text);

// `position` turned about `center`: from x towards z with `yAxis`, else from x towards y. The third axis is the
// centre's.
Vec3 GetRotPos(Vec3 position, Vec3 center, float angle, bool yAxis);
// From `a` to `b` about `normal`: above 0 and up to 360, which equal directions give.
float SignedAngleBetween(Vec3 a, Vec3 b, Vec3 normal);

// Both give a point on a canvas 750 units wide, from its centre.
Vec2 ScreenToUI(Vec2 screenPoint);
Vec3 WorldPosToUI(Vec3 position, const Camera& camera);

// The time until the next local midnight, like "07:59:30".
std::string GetNexDayIntervalDes();

}  // namespace ToolMgr

}  // namespace pebblor
