#pragma once

#include "engine/draw/Particles.h"

/// The effects of tiles. Those at a world point remove themselves; those on a parent go with it and
/// are sized in a tile's own units.
namespace tavomi::effects {

/// An empty object in front of the tiles that is destroyed after `seconds`.
Object& Brief(std::string name, Vec2 at, float seconds);
/// A picture that swells from nothing to `size` and fades out.
void Bloom(Object& parent, Sprite sprite, Color color, float size, float seconds);

void TilePop(Vec2 at);
void IceKillPart(Vec2 at);
void MagnetKill(Vec2 at);
void BoomKillAnim(Vec2 at);
void SpyKillAnim(Vec2 at);
void PunchedAnim(Vec2 at);
void BulletKillAnim(Vec2 at);
void CuttedSprite(Vec2 at, float scale);
/// The rocket on which a used summon rises, for its face to be put on.
Object& SummonSwap(Vec2 at, Vec2 scale);

Object& IceLoop(Object& parent);
Object& MagnetLoop(Object& parent);
Object& SparksEmitter(Object& parent);
Object& SummonPress(Object& parent);
/// Fire and sparks under the parent.
Object& Flame(Object& parent);
void PillShine(Object& parent, bool vowel);

/// These wait for `Play`.
Particles& IceChips(Object& parent);
Particles& StoneChips(Object& parent);

}  // namespace tavomi::effects
