#pragma once

#include <span>

#include "platform/render/Surface.h"

// The forms that solids are made from. Those with a height stand on the origin.
namespace pebblor::Shapes {

// Its bevel is shaded as if it were round. With a flat foot the lower edges have none.
Surface Box(Vec3 size, float bevel, bool flatFoot);

// `profile` is (radius, y), going up the outside; `arc` is in degrees. Gentle corners are shaded smooth.
Surface Lathe(std::span<const Vec2> profile, int segments, float arc);
Surface Cylinder(float radius, float topRadius, float height, float bevel, int segments, float arc);
Surface Heap(float radius, float height, int segments);
// Both are centred on the origin.
Surface Sphere(float radius, int segments, float arc);
Surface Torus(float radius, float thickness, int segments, int sides, float arc);

// `outline` is (x, z) in either direction; it may be concave but may not cross itself.
Surface Polygon(std::span<const Vec2> outline);
Surface Extrusion(std::span<const Vec2> outline, float height, float bevel, bool flatFoot);

// A strip facing up, `offset` to the right of the path. With a height it has walls too.
Surface Ribbon(std::span<const Vec3> path, float width, float offset, float height, bool closed);
Surface Pipe(std::span<const Vec3> path, float radius, int segments);

}  // namespace pebblor::Shapes
