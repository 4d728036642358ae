#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Math.h"

namespace pebblor {

class Engine;

namespace gl {
class Context;
}

// The game's portrait window and its main loop. Make it before the engine, so that it outlives all that is drawn in it.
class Window {
 public:
  // Without a size it opens as large as fits the desktop. Throws StartError when there is no display or no OpenGL ES 3.
  Window(const std::string& title, std::optional<glm::ivec2> size);
  ~Window();

  // Of the picture, in pixels. It keeps its portrait shape whatever shape the window is given.
  glm::ivec2 PictureSize() const;

  // Runs and draws frames, at most 60 a second and none while minimised, until the window is closed or the process gets
  // SIGINT or SIGTERM. Then it calls Engine::Quit.
  void Run(Engine& engine);

 private:
  std::unique_ptr<gl::Context> m_context;
};

}  // namespace pebblor
