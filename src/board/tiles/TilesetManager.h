#pragma once

#include "board/tiles/letterProperties.h"
#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"

namespace tavomi {

/// The two looks of plain letters, between which the player chooses.
enum class TileSet { Wood, Classic };

enum class Face {
  Plain,
  IceTrap,
  Frozen,
  CrackedIce,
  GhostTrap,
  Ghosted,
  Bomb,
  BombLit,
  Burnt,
  Magnet,
  Spy,
  Stone,
  StoneCrack1,
  StoneCrack2,
  StoneCrack3,
  // In the order of SummonKind.
  SummonIce,
  SummonGhost,
  SummonSpy,
  SummonBig,
  SummonBomb,
  SummonMagnet,
};

/// How one face is drawn. The letter is set from the font on top of the picture.
struct FaceArt {
  enum class Letter { Full, Small, None };

  Color body;
  Sprite picture;
  Letter letter = Letter::Full;
  Color ink;
  /// The small picture of the trap that a summon carries.
  Sprite emblem;
  /// Of the corners, in a tile's own units.
  float radius = 0.2f;
};

/// The catalogue of tile faces.
namespace TilesetManager {

/// By the preference "tilemode".
TileSet ChosenSet();
TileSet SetOf(int tileMode);

/// A spy hides behind the face of its letter.
Face FaceOf(const letterProperties& props);
bool IsStone(Face face);

FaceArt ArtOf(Face face, TileSet set, bool vowel, bool pressed);

}  // namespace TilesetManager

}  // namespace tavomi
