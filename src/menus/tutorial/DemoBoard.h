#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/Language.h"
#include "engine/scene/Object.h"

namespace tavomi {

class TileFace;
class TutorialLineAnim;

/// The tiles that the demo plays with, named after the letters that they show in English.
enum class DemoSlot { H, E, L, LL, O, W, EE, I, S, T, EEE, A, Y };

/// The tutorial's make-believe board, whose letters spell words of the player's language.
class DemoBoard {
 public:
  /// The tiles that fall on the first slide, in the order in which they do.
  static constexpr std::array kFalling{DemoSlot::E, DemoSlot::O, DemoSlot::LL, DemoSlot::I};

  DemoBoard(Object& stage, LangCode lang);

  /// Where the tile rests.
  static Vec2 PlaceOf(DemoSlot slot);
  char32_t LetterOf(DemoSlot slot) const { return letters_[static_cast<std::size_t>(slot)]; }
  Object& Tile(DemoSlot slot) const;
  /// A tile like that one, which is no part of the board.
  Object& AddCopy(Object& parent, DemoSlot slot) const;

  void SetPressed(DemoSlot slot, bool pressed);
  void Shrink(std::span<const DemoSlot> slots);
  void Regrow(std::span<const DemoSlot> slots);
  /// Every tile is in its place, whole and not pressed, and the lines are still.
  void Reset();

  /// Puts the falling tiles above the board.
  void Lift();
  void Drop(DemoSlot slot);
  void PointOutLimit();

 private:
  std::u32string_view letters_;
  std::vector<TileFace*> faces_;
  std::vector<TutorialLineAnim*> lines_;
};

}  // namespace tavomi
