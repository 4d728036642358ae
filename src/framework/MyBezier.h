#pragma once

#include <span>
#include <vector>

#include "framework/PointData.h"

// The paths of trucks and ships: straight lines with rounded corners.
namespace pebblor::MyBezier {

// Each inner point becomes a curve of four points, from `offset` before it to `offset` after it, or less where a
// straight is too short for that.
std::vector<Vec3> GetCurvePath(std::span<const Vec3> points, float offset);

float PathLength(std::span<const Vec3> points);

// The place `distance` along the path, clamped to its ends, with a yaw that turns from one segment's into the next.
PointData InterpCurvePath(std::span<const Vec3> points, float distance);

}  // namespace pebblor::MyBezier
