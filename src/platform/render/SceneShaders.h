/*
 * Writes a depth map of the shadow casters and shades the surfaces against it. The caster pair
 * leaves only depth, which the surface fragment shader compares with through uShadowMap, so both
 * pairs need the same uShadowProjection and model matrices. Light is worked out per vertex, with
 * sunlight kept apart from ambient light because a shadow may dim only the sunlight. Without
 * PATTERN the vertex colour is multiplied in there too; with it, the colour travels on and
 * Pattern() blends it with uAccent for each pixel. Defines must stand before the text, as they
 * choose its inputs and outputs. Colours leave multiplied by their alpha.
 */
#pragma once

#include <string_view>

// The shaders of the scene's meshes. Their inputs are those of Batch.
namespace pebblor::SceneShaders {

// The model matrix has three rows, so its product is a vec3 and needs a w of 1 again before the
// projection. It fills locations 4 to 7, one for each column, just as in kSurfaceVertex, so one
// vertex layout serves both. Depth is written here without an offset. Instead, kSurfaceVertex
// lifts the point it looks up along the normal: by 2.6 times uShadowTexel on a wall, where
// normal.y is 0, and by 0.3 times on level ground, where it is 1. An offset added here would
// change how much lift is needed there.
inline constexpr std::string_view kCasterVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4x3 aModel;
uniform mat4 uShadowProjection;

void main() {
  gl_Position = uShadowProjection * vec4(aModel * vec4(aPosition, 1.0), 1.0);
})";

// Depth comes from the rasterizer, so there is no colour to write and no output to declare. The
// surface shader maps its shadow position from -1..1 to 0..1 without dividing by w, which fits
// this depth only while uShadowProjection leaves w at 1, as an orthographic projection does. A
// position at -0.5 is then looked up at 0.25. Discarding fragments here would open holes in the
// shadows.
inline constexpr std::string_view kCasterFragment = "void main() {}";

// One of STRIPES, CHEVRONS, WATER and FOAM may be defined, with PATTERN.
inline constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aFinish;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4x3 aModel;
uniform mat4 uViewProjection;
uniform mat4 uShadowProjection;
uniform vec3 uToSun;
uniform float uShadowTexel;
// A sliver of a bevel would otherwise be shaded from beyond its edge, and sparkle.
centroid out vec4 vAmbient;
centroid out vec3 vSunlight;
centroid out vec3 vShadow;
#ifdef PATTERN
out vec4 vColor;
out vec2 vPattern;
#endif

const vec3 kGroundLight = vec3(0.56, 0.53, 0.58);
const vec3 kSkyLight = vec3(0.66, 0.71, 0.84);
const vec3 kSunlight = vec3(0.42, 0.36, 0.20);
// The walls that face the camera get no sun, and would be grey without light thrown back from the ground.
const vec3 kBounce = vec3(0.24, 0.20, 0.11);
const vec3 kToBounce = vec3(-0.6, 0.0, -0.8);

void main() {
  vec3 world = aModel * vec4(aPosition, 1.0);
  mat3 cofactors = mat3(cross(aModel[1], aModel[2]), cross(aModel[2], aModel[0]), cross(aModel[0], aModel[1]));
  vec3 normal = normalize(cofactors * aNormal);
  float glow = aFinish.z;
  float facing = max(dot(normal, kToBounce), 0.0);
  vec3 ambient = mix(kGroundLight, kSkyLight, normal.y * 0.5 + 0.5) + kBounce * facing * facing;
  vAmbient = vec4(mix(ambient, vec3(1.0), glow), 1.0);
  vSunlight = kSunlight * max(dot(normal, uToSun), 0.0) * (1.0 - glow);
#ifdef PATTERN
  vColor = aColor;
#ifdef WATER
  vPattern = world.xz;
#else
  vPattern = aFinish.xy;
#endif
#else
  vAmbient *= aColor;
  vSunlight *= aColor.rgb;
#endif
  // A slope looks its shadow up a little way off its surface, or it would shade itself. Level ground need not.
  vec3 lifted = world + normal * uShadowTexel * mix(2.6, 0.3, pow(max(normal.y, 0.0), 8.0));
  vShadow = (uShadowProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
  gl_Position = uViewProjection * vec4(world, 1.0);
})";

// SOFT filters shadows more widely.
inline constexpr std::string_view kSurfaceFragment = R"(
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowStep;
centroid in vec4 vAmbient;
centroid in vec3 vSunlight;
centroid in vec3 vShadow;
out vec4 oColor;

float Lit(float x, float y) {
  return texture(uShadowMap, vShadow + vec3(uShadowStep * vec2(x, y), 0.0));
}

float Lit() {
#ifdef SOFT
  return (Lit(-0.5, -1.2) + Lit(1.2, -0.5) + Lit(0.5, 1.2) + Lit(-1.2, 0.5) + Lit(0.0, 0.0)) * 0.2;
#else
  return (Lit(-0.45, -0.45) + Lit(0.45, 0.45)) * 0.5;
#endif
}

#ifdef PATTERN
uniform vec4 uAccent;
// Tiles to a unit, stripes to a tile, and how many tiles it has moved.
uniform vec3 uTiling;
uniform float uTime;
in vec4 vColor;
in vec2 vPattern;

// From 0 to 1 and back, once a unit.
float Zigzag(float x) { return abs(fract(x) * 2.0 - 1.0); }
vec4 Wave(vec4 x) {
  vec4 t = abs(fract(x) * 2.0 - 1.0);
  return t * t * (3.0 - 2.0 * t) - 0.5;
}
float Above(float edge, float x) { return clamp((x - edge) / max(fwidth(x), 1e-4) + 0.5, 0.0, 1.0); }

vec4 Pattern() {
#if defined(WATER)
  vec2 at = vPattern * uTiling.x - vec2(uTiling.z, 0.0);
  vec4 swell = Wave(at.x * vec4(0.31, -0.23, 0.83, 0.57) + at.y * vec4(0.17, 0.41, 0.29, -0.71) +
                    uTime * vec4(0.05, 0.07, -0.11, 0.09));
  // Crests run level across the screen, and come and go with the swell.
  vec2 turned = vec2(dot(at, vec2(0.82, -0.57)), dot(at, vec2(0.57, 0.82)));
  vec4 ripple = Wave(vec4(turned.x * 2.3 + swell.y + uTime * 0.2, turned.x * 0.9 + swell.x * 1.3 + turned.y * 0.8, 0, 0));
  float row = turned.y * 2.2 + ripple.x * 0.13 + swell.z * 0.25 + swell.x * 0.6;
  float crest = Above(1.07, Zigzag(row) + (ripple.y + swell.w * 0.6) * 0.26);
  float shallows = Above(0.12, swell.x + swell.y + swell.z * 0.35 + ripple.x * 0.06);
  vec2 cell = floor(turned * 3.0);
  float chance = fract(dot(cell, cell.yx * 0.137 + cell * vec2(0.0501, 0.1107) + vec2(0.731, 0.417)) * 7.31);
  vec2 fromGlint = abs(fract(turned * 3.0) - 0.3 - 0.4 * fract(chance * vec2(17.0, 41.0))) * vec2(1.0, 0.7);
  float flash = max(Zigzag(chance + uTime * 0.07) * 8.0 - 7.42, 0.0);
  float glint = clamp((flash - sqrt(fromGlint.x) - sqrt(fromGlint.y)) * 9.0 + flash * 2.0, 0.0, 1.0);
  return vec4(mix(vColor.rgb, uAccent.rgb, max(shallows * 0.11 + crest * 0.5, glint) * uAccent.a), vColor.a);
#elif defined(FOAM)
  // The shore is the left edge. A band laps at it, and a thin line drifts out ahead.
  float along = vPattern.y * uTiling.x - uTiling.z;
  vec4 lap = Wave(along * vec4(1.0, 2.3, 0.37, 1.6) + uTime * vec4(0.11, -0.17, 0.23, 0.13));
  float band = 1.0 - Above(0.3, vPattern.x + lap.x * 0.1 + lap.y * 0.06 + lap.z * 0.2);
  float line = 1.0 - Above(0.04 + lap.w * 0.09, abs(vPattern.x + lap.x * 0.12 + lap.z * 0.25 - 0.68));
  return vec4(uAccent.rgb, uAccent.a * vColor.a * max(max(band, line * 0.7), (1.0 - vPattern.x) * 0.35));
#else
  float along = (vPattern.y * uTiling.x - uTiling.z) * uTiling.y;
#ifdef CHEVRONS
  along += abs(vPattern.x - 0.5) * 0.9;
#endif
  return mix(vColor, vec4(uAccent.rgb, max(vColor.a, uAccent.a)), Above(0.66, Zigzag(along)) * uAccent.a);
#endif
}
#endif

void main() {
  vec4 color = vec4(vAmbient.rgb + vSunlight * Lit(), vAmbient.a);
#ifdef PATTERN
  color *= Pattern();
#endif
  oColor = vec4(color.rgb * color.a, color.a);
})";

}  // namespace pebblor::SceneShaders
