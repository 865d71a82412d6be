/*
 * Turns a tile's properties into a face, and a face into colours, pictures and letter style.
 * FaceOf settles on one Face by testing the properties in a fixed order; ArtOf takes its art from
 * kFaces, or from PlainArt for the plain face, and then adjusts it for vowels and for pressing. Of
 * all faces only the plain one depends on the tile set. Nothing is cached, and ChosenSet reads the
 * preference on each call.
 */
#include "board/tiles/TilesetManager.h"

#include "core/PrefKeys.h"
#include "platform/Prefs.h"

namespace tavomi::TilesetManager {
namespace {

using Letter = FaceArt::Letter;

constexpr Color kInk = Color::Hex(0x22262e);
constexpr Color kVowelInk = Color::Hex(0x8a3f08);
constexpr Color kPaper = Color::Hex(0xf4f1ea);
constexpr Color kWarm = Color::Hex(0xffc88f);
constexpr Color kSelected = Color::Hex(0x58d68d);
constexpr Color kIce = Color::Hex(0xa9dcf4);
constexpr Color kDeepIce = Color::Hex(0x6fc0ec);
constexpr Color kViolet = Color::Hex(0xa98bf0);
constexpr Color kSlate = Color::Hex(0x7d8aa8);
constexpr Color kStone = Color::Hex(0x8b909b);
constexpr Color kPink = Color::Hex(0xf5a3aa);
constexpr Color kSteel = Color::Hex(0x5b6479);

constexpr FaceArt Summon(Color body, Sprite emblem) {
  return {body, "board/summon", Letter::Small, kInk, emblem};
}
constexpr FaceArt Stone(Sprite cracks) { return {kStone, cracks, Letter::None, kInk, {}, 0.4f}; }

/// In the order of Face, as drawn for a consonant.
constexpr FaceArt kFaces[] = {
    {kPaper, {}, Letter::Full, kInk},
    {kDeepIce, "board/ice-trap", Letter::Small, kInk},
    {kIce, "board/frozen", Letter::Full, kInk},
    {Color::Hex(0xd2ecf8), "board/ice-cracked", Letter::Full, kInk},
    {kViolet, "traps/ghost", Letter::None, kInk},
    {Color::Hex(0xc3aef5), "board/ghosted", Letter::None, kInk},
    {kSteel, "traps/bomb", Letter::Small, kPaper},
    {kSteel, "board/bomb-lit", Letter::Small, kPaper},
    {Color::Hex(0x3d3a3c), "board/burnt", Letter::Full, Color::Hex(0x97918f)},
    {kPink, "board/magnet", Letter::Small, kInk},
    {kSlate, "traps/spy", Letter::None, kInk},
    Stone({}),
    Stone("board/stone-crack-1"),
    Stone("board/stone-crack-2"),
    Stone("board/stone-crack-3"),
    Summon(kDeepIce, "traps/ice"),
    Summon(kViolet, "traps/ghost"),
    Summon(Color::Hex(0x9fabc7), "traps/spy"),
    Summon(Color::Hex(0xc4c8d0), "traps/stone"),
    Summon(Color::Hex(0xf6c445), "traps/bomb"),
    Summon(kPink, "traps/magnet"),
};

FaceArt PlainArt(TileSet set, bool vowel) {
  if (set == TileSet::Classic) return {vowel ? kWarm : kPaper, {}, Letter::Full, kInk};
  return {Color::Hex(vowel ? 0xe9a55e : 0xf0ddb6),
          "board/wood-grain",
          Letter::Full,
          Color::Hex(0x40260f),
          {},
          0.08f};
}

// Full health, 12, shows no crack; 11 to 9 show the first, 8 to 5 the second, and 4 or less the
// third.
Face StoneFace(int health) {
  if (health == letterProperties::kStoneHealth) return Face::Stone;
  if (health > 8) return Face::StoneCrack1;
  return health > 4 ? Face::StoneCrack2 : Face::StoneCrack3;
}

}  // namespace

TileSet ChosenSet() { return SetOf(Prefs::GetInt(pref::kTileMode)); }
// The stored number is not the enum's own: TileSet::Wood is 0 there, while here 1 means Wood and
// any other number, 0 included, means Classic. A plain cast would swap them.
TileSet SetOf(int tileMode) { return tileMode == 1 ? TileSet::Wood : TileSet::Classic; }

// The first match wins, so the order decides what a tile with several marks looks like: one that
// is both frozen and burnt shows as burnt. BombLit and Spy never come from here and appear only
// when a caller names them.
Face FaceOf(const letterProperties& props) {
  // SummonKind counts from 1, hence the -1. For Spy, which is 3, this gives SummonIce + 2, which
  // is SummonSpy.
  if (props.summon) return Face{static_cast<int>(Face::SummonIce) + static_cast<int>(*props.summon) - 1};
  if (props.Ghost) return props.OriginalGhost ? Face::GhostTrap : Face::Ghosted;
  if (props.IsBurnt()) return Face::Burnt;
  if (props.Ice == IceState::Fresh) return props.OriginalIce ? Face::IceTrap : Face::Frozen;
  if (props.Ice == IceState::Cracked) return Face::CrackedIce;
  if (props.Bomb == BombState::Ticking) return Face::Bomb;
  if (props.IsBig) return StoneFace(props.BigHealth);
  return props.IsMagnet ? Face::Magnet : Face::Plain;
}

// Relies on the four stone faces standing next to each other in Face.
bool IsStone(Face face) { return face >= Face::Stone && face <= Face::StoneCrack3; }

FaceArt ArtOf(Face face, TileSet set, bool vowel, bool pressed) {
  FaceArt art = face == Face::Plain ? PlainArt(set, vowel) : kFaces[static_cast<int>(face)];
  if (vowel) {
    switch (face) {
      case Face::Frozen:
      case Face::CrackedIce: art.ink = kVowelInk; break;
      case Face::IceTrap: art.ink = kVowelInk.Shaded(0.75f); break;
      case Face::Bomb: art.ink = kWarm; break;
      case Face::Burnt: art.ink = Color::Hex(0xb08d70); break;
      case Face::Spy: art.body = Color::Hex(0xc29a78); break;
      default: break;
    }
  }
  // Comes last so that the selection colour also replaces the body colour that a vowel spy has
  // just been given; the ink keeps its vowel shade.
  if (pressed) art.body = kSelected;
  return art;
}

}  // namespace tavomi::TilesetManager
