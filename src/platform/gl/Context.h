#pragma once

#include <memory>
#include <string>

#include "platform/base/Math.h"

struct SDL_Window;

namespace pebblor::gl {

// An OpenGL ES 3 context and the window that it belongs to. It is current for all its life; a process has one at a
// time. Both ways of making one throw StartError.
class Context {
 public:
  // The window is hidden until it is shown.
  static std::unique_ptr<Context> OnDisplay(const std::string& title);
  static std::unique_ptr<Context> Offscreen();
  ~Context();

  static bool Exists();
  // Whether the processor does the drawing.
  static bool IsSoftware();

  SDL_Window* SdlWindow() const { return m_window; }

 private:
  Context();

  void Open(const std::string& title);

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
};

}  // namespace pebblor::gl
