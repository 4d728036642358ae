#pragma once

#include "platform/gl/Gl.h"

namespace pebblor {

// Softens the stairs on a finished picture's edges, where multisampling would cost too much.
class EdgeSmoother {
 public:
  EdgeSmoother();

  // Into the bound framebuffer, which has the picture's size.
  void Draw(const gl::Texture& picture) const;

 private:
  gl::Program m_program;
  gl::VertexArray m_noVertices;
};

}  // namespace pebblor
