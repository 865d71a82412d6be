#pragma once

#include <functional>

#include "widgets/Button.h"

namespace tavomi {

enum class BtnCode {
  Play = 1,
  Solo,
  Zen,
  Versus,
  Scores,
  Settings,
  Tutorials,
  About,
  SoloTuto,
  VsTuto,
  Store,
  TrapsTuto,
  IceTuto,
  BigTuto,
  EyeTuto,
  MagTuto,
  SpyTuto,
  BombTuto,
  Challenges = 20,
  TavomiSays,
  Dictation,
  WordList,
  NoRepeat,
  BombChallenge,
  DailyReward,
};

/// The place of `code` in a run of codes that begins with `first`.
constexpr int IndexFrom(BtnCode first, BtnCode code) {
  return static_cast<int>(code) - static_cast<int>(first);
}

/// Where the main menu's buttons wait, off the left edge, and how long each takes to slide.
inline constexpr float kHiddenPos = -1280;
inline constexpr float kAnimTime = 0.3f;
inline constexpr float kMenuWidth = 704;

using MenuAction = std::function<void(BtnCode)>;

/// The button of that code, with its caption, colour and picture. It clicks as it is pressed.
Button& AddMenuButton(Object& parent, BtnCode code, Vec2 position, Vec2 size, const MenuAction& selected);
/// The same as a square with its caption underneath.
Button& AddSmallMenuButton(Object& parent, BtnCode code, Vec2 position, const MenuAction& selected);

}  // namespace tavomi
