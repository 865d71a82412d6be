#pragma once

#include "board/hud/Countdown.h"
#include "board/hud/DebugOverlay.h"
#include "board/hud/DrawOrders.h"
#include "board/hud/Field.h"
#include "board/hud/LengthBanner.h"
#include "board/hud/ScoreDisplay.h"
#include "board/hud/StrikeCrosses.h"
#include "board/hud/WordFlash.h"
#include "engine/base/Signal.h"
#include "widgets/TextBlobScript.h"

namespace tavomi {

/// Everything around the tiles, and the places on which the folders above build their own panels.
class MatchHud {
 public:
  /// Canvas units to one world unit on the stage.
  static constexpr float kStageUnits = 192;

  explicit MatchHud(bool withColumns);

  void SlideButtonsIn();
  /// Takes the top and the bottom panel off the screen, for good.
  void SlideAway(float seconds, Ease ease);

  Signal<> SendPressed;
  /// A finger was lifted on the erase button; and one was lifted after pressing it, wherever.
  Signal<> ErasePressed, EraseReleased;

  Field field;
  /// The whole screen, for popups: give them `order::kPopups` or more.
  Object& canvas;
  /// 1080 by 1920 about the board, at the board's scale on any screen.
  Object& stage;
  /// 1080 by 220 of the stage, right above the board. The score takes the middle 380 of its upper part.
  Object& top;
  /// All of the stage under the board, and within it the 1080 by 150 under the typing zone.
  Object& bottom;
  Object& badgeBar;
  /// The parent of the typing zone's letters, in world units.
  Object& typingRow;
  Object& clearButton;
  Object& SendWordButton;

 private:
  Object& topWindow_;
  Object& typingZone_;

 public:
  WordFlash wordFlash;
  ScoreDisplay score;
  Countdown countdown;
  StrikeCrosses crosses;
  LengthBanner lengthBanner;
  DebugOverlay debug;
  /// Holds the first lesson's instruction, for the pause menu to hide. It lasts for the whole match.
  Object& SkillTutoTxt;
  TextBlobScript& Blob;
};

}  // namespace tavomi
