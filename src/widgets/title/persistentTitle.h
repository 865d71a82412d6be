#pragma once

#include <array>

#include "engine/anim/Tween.h"

namespace tavomi {

class Image;
class Slab;

/// The game's name in six tiles, kept from one menu scene to the next. It stands large above the main
/// menu and small at the top of the others, where its skull has turned into a way back.
/// The match and the tutorials remove it by being loaded.
class persistentTitle : public Component {
 public:
  static persistentTitle* Instance();
  /// The kept title, which drops in if there is none.
  static persistentTitle& Ensure();
  static void Remove();

  explicit persistentTitle(Object& row);

  void SingleSelectSkullTile(bool putBackArrowSprite);
  void AnimOutTitleTiles();
  /// Makes room for something that needs the whole screen, or comes back.
  void SlideAway(bool away, float seconds);

  void OnFirstFrame() override;
  void OnSceneLoaded() override;

 private:
  static constexpr int kSkull = 4;

  void AddTiles();
  void Place(float seconds);
  void DropIn();
  Routine CheckSkullTile(bool arrow);
  void BackJump();

  Object& row_;
  std::array<Object*, 6> tiles_{};
  Image* skullFace_ = nullptr;
  bool started_ = false;
  bool canJump_ = false;
  RoutineRun turning_;
};

}  // namespace tavomi
