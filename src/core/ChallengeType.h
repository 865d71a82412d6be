/*
 * Numbers the challenges and word conditions and turns a number back into its name. NameOf uses
 * the number as an index into a table written in the enum's order, so the two lists have to change
 * together, at the same place.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tavomi {

/// The challenges, and the conditions on a word that the Says challenge rolls.
enum class ChallengeType : int {
  // Counts up from 0 without explicit numbers, so a member put in the middle shifts the number of
  // each one after it.
  None,
  StartsWith,
  EndsWith,
  HasLetter,
  CantStartWith,
  CantEndWith,
  CantHaveLetter,
  TavomiSays,
  TavomiSaysOnlyLetters,
  TavomiSaysOnlyWords,
  WordList,
  BombChallenge,
  IceChallenge,
  EyeChallenge,
  BombSpreadChallenge,
  IceSpreadChallenge,
  EyeSpreadChallenge,
  PinballChallenge,
  FatBurnerChallenge,
  NoRepeatZen,
  NoRepeatFixedBoard,
  NoRepeatFixedLetters,
};

/// The member's name, for logs and reports.
constexpr std::string_view NameOf(ChallengeType type) {
  // The array takes its length from the list, and the compiler does not compare it with the enum.
  // If one name were left out, the later members would each get their successor's name and the
  // last would become "Unknown". The views point to string literals, so a returned name stays
  // valid after the call.
  constexpr auto kNames = std::to_array<std::string_view>({"None",
                                                           "StartsWith",
                                                           "EndsWith",
                                                           "HasLetter",
                                                           "CantStartWith",
                                                           "CantEndWith",
                                                           "CantHaveLetter",
                                                           "TavomiSays",
                                                           "TavomiSaysOnlyLetters",
                                                           "TavomiSaysOnlyWords",
                                                           "WordList",
                                                           "BombChallenge",
                                                           "IceChallenge",
                                                           "EyeChallenge",
                                                           "BombSpreadChallenge",
                                                           "IceSpreadChallenge",
                                                           "EyeSpreadChallenge",
                                                           "PinballChallenge",
                                                           "FatBurnerChallenge",
                                                           "NoRepeatZen",
                                                           "NoRepeatFixedBoard",
                                                           "NoRepeatFixedLetters"});
  // The unsigned conversion makes a negative number huge, so one comparison guards both ends: 21
  // gives "NoRepeatFixedLetters", while 22 and -1 give "Unknown".
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace tavomi
