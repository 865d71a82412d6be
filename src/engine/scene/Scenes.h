#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"

namespace tavomi {

/// The game's screens. A scene is a function that creates its objects.
class Scenes {
 public:
  static Scenes& Get();

  void Register(int index, std::string name, std::function<void()> build);
  std::optional<int> IndexOf(std::string_view name) const;
  /// Of every registered scene, in the order of their indices.
  std::vector<std::string> Names() const;

  /// Replaces the active scene at the end of the frame; of several requests the last one wins.
  /// An unknown scene is logged and changes nothing.
  void Load(int index);
  void Load(std::string_view name);

  /// Readies a scene while the active one goes on, until `ActivateHeld` or any other load.
  void LoadHeld(std::string_view name);
  void ActivateHeld();

  /// -1 and the empty name before the first load. While a scene is being built, it is the active one.
  int ActiveIndex() const { return active_; }
  std::string ActiveName() const;
  /// How many scenes have been loaded since the start.
  int Loads() const { return loads_; }

  /// With the new index, after the scene's `OnCreate` and `OnEnable` and before its `OnFirstFrame`.
  Signal<int> Loaded;

 private:
  friend class Engine;

  struct Scene {
    std::string name;
    std::function<void()> build;
  };

  std::optional<int> Require(std::string_view name) const;
  void LoadRequested();

  std::map<int, Scene> scenes_;
  int active_ = -1;
  int loads_ = 0;
  std::optional<int> requested_;
  std::optional<int> held_;
};

}  // namespace tavomi
