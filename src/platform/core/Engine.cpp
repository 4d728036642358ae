/*
 * Runs the game frame by frame over state held in the Registry and the engine's own store. Step
 * advances the clocks first, so that callbacks, routines, tweens, animators and agents see the
 * same new time, and layout follows once those have moved things. Destroyed nodes are freed near
 * the end, so pointers to them hold through the steps before, and the store commits last.
 */
#include "platform/core/Engine.h"

#include <cassert>

#include "platform/content/Template.h"
#include "platform/core/Routines.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "platform/nav/NavAgent.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Layout.h"

namespace pebblor {
namespace {

Engine* s_current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : m_options(std::move(options)) {
  assert(!s_current);
  s_current = this;
  try {
    m_store = std::make_unique<KeyValueStore>(m_options.saveDir);
  } catch (...) {
    // The destructor does not run after a constructor throws, so this must be undone here for a
    // later engine to start.
    s_current = nullptr;
    throw;
  }
  // The Registry clears latest first, so objects first made after the scene are destroyed before
  // it.
  Registry::Get<Scene>();
  RegisterPlatformComponents();
}

Engine::~Engine() {
  // Components go first, while everything that they registered with is still there.
  Registry::Get<Scene>().End();
  Registry::Clear();
  m_store.reset();
  // Cleared last, so that Current() still works in the destructors run above.
  s_current = nullptr;
}

Engine& Engine::Current() {
  assert(s_current);
  return *s_current;
}

bool Engine::Exists() { return s_current != nullptr; }

void Engine::Step(float seconds) {
  Scene& scene = Registry::Get<Scene>();
  Routines& routines = Registry::Get<Routines>();
  m_options.clock.Advance(seconds);
  Registry::Get<Time>().Advance(seconds);

  Input::BeginFrame();

  scene.RunFirstFrames();
  scene.RunUpdates();
  routines.Run();

  Tween::StepAll();
  Animator::StepAll();
  NavAgent::StepAll();

  Layout::UpdateAll();

  routines.RunEndOfFrame();
  scene.FreeDestroyed();
  m_store->Commit();
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(m_focused, focused) == focused) return;
  if (!focused) Input::CancelTouches();
  Registry::Get<Scene>().NotifyFocus(focused);
  m_store->Flush();
  m_store->Commit();
}

void Engine::Quit() {
  if (std::exchange(m_quit, true)) return;
  Registry::Get<Scene>().NotifyQuit();
  m_store->Flush();
  m_store->Commit();
}

KeyValueStore& KeyValueStore::Current() { return Engine::Current().Store(); }

}  // namespace pebblor
