/*
 * Runs the game frame by frame and owns the lifetime of the globals. One engine at a time
 * registers itself in `running`, where `Get` finds it. `Frame` fixes the order in which input,
 * physics, components, timers, routines and tweens take their turn, and frees destroyed objects
 * last. The setters store the window's state, and `AnnounceChanges` tells components only when the
 * combined result differs from what they were last told.
 */
#include "engine/Engine.h"

#include <cassert>

#include "engine/anim/Tweens.h"
#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/time/Timers.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/TextField.h"

namespace tavomi {
namespace {

Engine* running = nullptr;

}  // namespace

Random& Rng() { return Global<Random>(); }

Engine::Engine(Options options) : options_(std::move(options)) {
  assert(!running);
  running = this;
  Rng() = Random(options_.seed);
}

Engine::~Engine() {
  World& world = World::Get();
  world.DestroyRoots(/*keptToo=*/true);
  Global<Routines>().Sweep();
  world.FreeDestroyed();
  detail::ClearGlobals();
  // Reset only after the globals are cleared, so that their destructors can still call `Get`.
  running = nullptr;
}

Engine& Engine::Get() {
  assert(running);
  return *running;
}

void Engine::Frame(float seconds) {
  // Time stands still and input stays queued, but deliveries go on.
  if (minimised_) return queue_.Deliver();

  World& world = World::Get();
  Routines& routines = Global<Routines>();

  Time::Advance(seconds, /*holdGameTime=*/covered_);
  Input& input = Input::Get();
  input.BeginFrame();
  // Without a capture the press is not taken, so it is left for `BackPressed`.
  if (input.BackCapture && input.TakeBack()) input.BackCapture();
  queue_.Deliver();
  world.RunFirstFrames();

  Global<Simulation>().Advance();
  Pointers::Get().Dispatch();
  TextField::DispatchKeys();
  world.RunFrame();
  Global<Timers>().RunDue();
  routines.Resume(/*atFrameEnd=*/false);
  Global<Tweens>().Advance();
  world.RunFirstFrames();
  routines.Resume(/*atFrameEnd=*/true);

  Scenes::Get().LoadRequested();
  routines.Sweep();
  world.FreeDestroyed();
}

void Engine::Step(float seconds) {
  // Rounds to the nearest whole frame, so less than half a frame runs none.
  for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Engine::SetPaused(bool paused) {
  paused_ = paused;
  AnnounceChanges();
}

void Engine::SetFocused(bool focused) {
  focused_ = focused;
  AnnounceChanges();
}

void Engine::SetCovered(bool covered) {
  covered_ = covered;
  if (covered) Input::Get().CancelTouches();
  AnnounceChanges();
}

void Engine::AnnounceChanges() {
  // Being covered counts as unfocused and paused. If a covered game then loses focus too, the
  // result is still false and nothing is announced.
  const bool focused = focused_ && !covered_;
  if (std::exchange(toldFocused_, focused) != focused)
    World::Get().ForEachLive([=](Component& component) { component.OnFocus(focused); });
  const bool paused = paused_ || covered_;
  if (std::exchange(toldPaused_, paused) != paused)
    World::Get().ForEachLive([=](Component& component) { component.OnPause(paused); });
}

void Engine::SetMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) == minimised) return;
  if (minimised) {
    Input::Get().CancelTouches();
    // Restoring the window does not undo this; focus returns with the next `SetFocused(true)`.
    SetFocused(false);
  }
  SetPaused(minimised);
}

}  // namespace tavomi
