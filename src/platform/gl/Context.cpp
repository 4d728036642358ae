/*
 * Opens a hidden SDL window with an OpenGL ES 3 context, on the display or off screen. Both
 * factories set their hints first, because the constructor starts SDL's video and the driver is
 * chosen there; then they call Open. When Open throws, the half-made Context is destroyed, and its
 * destructor releases only what exists.
 */
#include "platform/gl/Context.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/base/StartError.h"

namespace pebblor::gl {
namespace {

constexpr const char* kNoDisplay = "There is no display to open the game's window on.";
constexpr int kFirstSize = 64;

}  // namespace

std::unique_ptr<Context> Context::OnDisplay(const std::string& title) {
  // SDL by default asks X11 compositors to step aside for its windows; "0" leaves compositing on.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef SDL_VIDEO_DRIVER_WAYLAND
  // Trying Wayland where it cannot be prints an error of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
  std::unique_ptr<Context> context(new Context);
  // Without a display, SDL falls back on drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that was asked for by name is accepted even if it shows nothing.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw StartError(kNoDisplay);
  context->Open(title);
  return context;
}

std::unique_ptr<Context> Context::Offscreen() {
  // Override priority beats an SDL_VIDEODRIVER environment variable, which a plain hint would not.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Leaves SIGINT and SIGTERM to the process instead of letting SDL turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<Context> context(new Context);
  context->Open("");
  return context;
}

Context::Context() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartError(kNoDisplay);
}

// Goes in reverse order of making: the context needs its window, and both need the video
// subsystem.
Context::~Context() {
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Context::Exists() { return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext(); }

bool Context::IsSoftware() {
  // Needs a current context, since glGetString returns null without one.
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [&](const char* known) { return name.find(known) != name.npos; });
}

void Context::Open(const std::string& title) {
  // These attributes shape the window as well as the context, so they have to be set before either
  // is made.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize, kFirstSize,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (m_window) m_context = SDL_GL_CreateContext(m_window);
  // Covers both failures, as m_context also stays null when there is no window.
  if (!m_context) {
    throw StartError(std::string("The game needs OpenGL ES 3, which is not available: ") + SDL_GetError());
  }
}

}  // namespace pebblor::gl
