/*
 * Keeps the scene builders by index and swaps the active scene when asked. Load only notes a
 * request, and LoadRequested later carries it out, so the code that asks is not destroyed under
 * its own feet. LoadHeld merely remembers an index, and ActivateHeld turns it into an ordinary
 * request.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace tavomi {

Scenes& Scenes::Get() { return Global<Scenes>(); }

void Scenes::Register(int index, std::string name, std::function<void()> build) {
  scenes_[index] = {std::move(name), std::move(build)};
}

std::optional<int> Scenes::IndexOf(std::string_view name) const {
  for (const auto& [index, scene] : scenes_) {
    if (scene.name == name) return index;
  }
  return std::nullopt;
}

std::vector<std::string> Scenes::Names() const {
  std::vector<std::string> names;
  for (const auto& [index, scene] : scenes_) names.push_back(scene.name);
  return names;
}

std::optional<int> Scenes::Require(std::string_view name) const {
  const std::optional<int> index = IndexOf(name);
  if (!index) log::Error("There is no scene \"{}\"", name);
  return index;
}

void Scenes::Load(int index) {
  if (!scenes_.contains(index)) return log::Error("There is no scene {}", index);
  requested_ = index;
}

void Scenes::Load(std::string_view name) {
  if (const std::optional<int> index = Require(name)) Load(*index);
}

void Scenes::LoadHeld(std::string_view name) { held_ = Require(name); }

void Scenes::ActivateHeld() {
  if (held_) Load(*held_);
}

std::string Scenes::ActiveName() const { return active_ < 0 ? "" : scenes_.at(active_).name; }

void Scenes::LoadRequested() {
  if (!requested_) return;
  // Cleared before anything runs, so that a Load called by a hook or a builder stays noted for the
  // next LoadRequested.
  const int index = *std::exchange(requested_, std::nullopt);
  held_.reset();

  World& world = World::Get();
  // The old scene's OnDestroy hooks run here, while active_ still names that scene.
  world.DestroyRoots(/*keptToo=*/false);
  active_ = index;
  ++loads_;
  {
    // The inner block ends the scope, and so sends OnCreate and OnEnable, before Loaded is
    // emitted.
    const BuildScope scope;
    scenes_.at(index).build();
  }
  Loaded.Emit(index);
  world.ForEachLive(&Component::OnSceneLoaded);
  // Now rather than next frame, so that no frame shows a scene which has not set itself up.
  world.RunFirstFrames();
}

}  // namespace tavomi
