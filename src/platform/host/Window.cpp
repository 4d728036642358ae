/*
 * Opens the game's window and runs its main loop. The Window constructor sizes and shows the
 * window that gl::Context made hidden; Run opens the audio and haptics devices and hands over to
 * MainLoop. Each turn of the loop handles the waiting events, then, unless minimised or quitting,
 * steps the engine, draws, and sleeps until the next deadline. The area from AreaOf links these
 * steps: it maps events to the picture, gives the engine its screen size and places the picture in
 * the window.
 */
#include "platform/host/Window.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/audio/Audio.h"
#include "platform/audio/Haptics.h"
#include "platform/content/Resources.h"
#include "platform/core/Engine.h"
#include "platform/gl/Context.h"
#include "platform/host/InputFeeder.h"
#include "platform/render/Renderer.h"

namespace pebblor {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Width divided by height: what the window opens with, and the limits of the picture.
constexpr float kAspect = 9.f / 16;
constexpr float kNarrowest = 9.f / 21;
constexpr float kWidest = 3.f / 4;
constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestHeight = 400;
// Without a graphics card every pixel costs time.
constexpr int kSoftwareHeight = 900;
constexpr auto kFrameTime = std::chrono::microseconds(1'000'000 / 60);
// A signal does not always end the wait for an event.
constexpr int kLongestWaitMs = 250;

int WidthFor(int height, float aspect) { return static_cast<int>(std::lround(static_cast<float>(height) * aspect)); }

int OpeningHeight(SDL_Window* window) {
  // These bounds stand in when SDL cannot tell the desktop's.
  SDL_Rect desktop{0, 0, kSoftwareHeight, kSoftwareHeight};
  SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop);
  // On a desktop of 1920 by 1040 the height is the tighter limit, which gives about 936; software
  // drawing then lowers it to 900. The smallest height is applied last and wins even on a tiny
  // desktop.
  const int fitting = ToInt(std::min<float>(desktop.h, desktop.w / kAspect) * kShareOfDesktop);
  return std::max(gl::Context::IsSoftware() ? std::min(fitting, kSoftwareHeight) : fitting, kSmallestHeight);
}

PictureArea AreaOf(SDL_Window* window) {
  glm::ivec2 points, pixels;
  SDL_GetWindowSize(window, &points.x, &points.y);
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  // Cuts whichever side is too long and centres the rest. A drawable of 1600 by 900 allows a width
  // of 900 * 3/4 = 675 and a height of 3733, so the picture is 675 by 900 with its corner at (462,
  // 0).
  const glm::ivec2 size =
      glm::max(glm::min(pixels, {WidthFor(pixels.y, kWidest), WidthFor(pixels.x, 1 / kNarrowest)}), 1);
  return {glm::max(points, 1), pixels, (pixels - size) / 2, size};
}

void SetIcon(SDL_Window* window) {
  const auto file = Resources::Locate("icon.svg");
  // A missing or unreadable icon leaves the window as it is; SDL_FreeSurface accepts null.
  SDL_Surface* icon = file ? IMG_Load(file->c_str()) : nullptr;
  if (icon) SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

class MainLoop {
 public:
  MainLoop(SDL_Window* window, Engine& engine) : m_window(window), m_engine(engine) {}

  void Run() {
    while (!m_quit) {
      // Events are mapped with this area, so it is refreshed before they are handled.
      m_area = AreaOf(m_window);
      SDL_Event event;
      // Blocks while minimised, where no frame would slow the loop down.
      if (m_minimised && SDL_WaitEventTimeout(&event, kLongestWaitMs)) Handle(event);
      while (SDL_PollEvent(&event)) Handle(event);
      if (!m_minimised && !m_quit) RunFrame();
    }
    m_engine.Quit();
  }

 private:
  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      m_quit = true;
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
      SetMinimised(event.type == SDL_APP_WILLENTERBACKGROUND);
    } else if (event.type == SDL_WINDOWEVENT) {
      // The window's flags decide, not the kind of event, so each window event brings the state up
      // to date.
      SetMinimised(SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    } else if (!m_minimised) {
      m_input.Feed(event, m_area);
    }
  }

  // Repeated reports return early, because a change drops all held touches. Restarting m_lastFrame
  // keeps the time spent minimised out of the next frame's length.
  void SetMinimised(bool minimised) {
    if (minimised == m_minimised) return;
    m_minimised = minimised;
    m_input.Cancel();
    m_engine.SetFocus(!minimised);
    Registry::Get<Audio>().SetPaused(minimised);
    m_lastFrame = SteadyClock::now();
  }

  void RunFrame() {
    const auto now = SteadyClock::now();
    // The events just handled may have resized the window.
    m_area = AreaOf(m_window);
    m_engine.SetScreenSize(m_area.size);
    // The exchange stores this frame's start and returns the one before, so a step lasts from
    // start to start, sleep included.
    m_engine.Step(std::chrono::duration<float>(now - std::exchange(m_lastFrame, now)).count());
    Renderer::Draw();
    Renderer::Present(m_area.corner);
    SDL_GL_SwapWindow(m_window);
    // Deadlines follow each other, so that oversleeping does not add up, and a slow frame is not made up for.
    m_nextFrame = std::max(m_nextFrame + kFrameTime, SteadyClock::now());
    // After a frame of 40 ms the deadline is the present moment, and this returns at once.
    std::this_thread::sleep_until(m_nextFrame);
  }

  SDL_Window* m_window;
  Engine& m_engine;
  InputFeeder m_input;
  PictureArea m_area;
  SteadyClock::time_point m_lastFrame = SteadyClock::now();
  SteadyClock::time_point m_nextFrame = m_lastFrame;
  bool m_minimised = false;
  bool m_quit = false;
};

}  // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> size) : m_context(gl::Context::OnDisplay(title)) {
  SDL_Window* window = m_context->SdlWindow();
  const int height = OpeningHeight(window);
  const glm::ivec2 opening = size.value_or(glm::ivec2(WidthFor(height, kAspect), height));
  SDL_SetWindowSize(window, opening.x, opening.y);
  // That is 225 by 400.
  SDL_SetWindowMinimumSize(window, WidthFor(kSmallestHeight, kAspect), kSmallestHeight);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_ShowWindow(window);
  // Swaps wait for the display's refresh. On a display faster than 60 Hz the sleep in RunFrame
  // sets the pace instead.
  SDL_GL_SetSwapInterval(1);
  SDL_DisableScreenSaver();
  SDL_StopTextInput();
}

// Defined here because deleting the context needs the complete gl::Context, which the header only
// declares.
Window::~Window() = default;

glm::ivec2 Window::PictureSize() const { return AreaOf(m_context->SdlWindow()).size; }

void Window::Run(Engine& engine) {
  SetIcon(m_context->SdlWindow());
  Registry::Get<Audio>().OpenDevice();
  Registry::Get<Haptics>().OpenDevice();
  MainLoop(m_context->SdlWindow(), engine).Run();
}

}  // namespace pebblor
