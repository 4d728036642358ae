#include "platform/render/EdgeSmoother.h"

namespace pebblor {
namespace {

constexpr std::string_view kVertexShader = R"(
void main() {
  gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
})";

// On a step of a staircase, a pixel differs from a neighbour both across and up. A straight edge or a thin line has
// such a neighbour one way only, and stays sharp.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uPicture;
out vec4 oColor;

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(uPicture, 0) - 1;
  vec3 centre = texelFetch(uPicture, at, 0).rgb;
  vec3 left = texelFetch(uPicture, ivec2(max(at.x - 1, 0), at.y), 0).rgb;
  vec3 right = texelFetch(uPicture, ivec2(min(at.x + 1, last.x), at.y), 0).rgb;
  vec3 below = texelFetch(uPicture, ivec2(at.x, max(at.y - 1, 0)), 0).rgb;
  vec3 above = texelFetch(uPicture, ivec2(at.x, min(at.y + 1, last.y)), 0).rgb;
  float across = dot(abs(left - right), vec3(1.0));
  float up = dot(abs(below - above), vec3(1.0));
  float stair = min(across, up) / (max(across, up) + 0.02);
  oColor = vec4(mix(centre, (left + right + below + above) * 0.25, stair * 0.62), 1.0);
})";

}  // namespace

EdgeSmoother::EdgeSmoother() : m_program(kVertexShader, kFragmentShader) {}

void EdgeSmoother::Draw(const gl::Texture& picture) const {
  m_program.Use();
  picture.Bind();
  m_noVertices.Bind();
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace pebblor
