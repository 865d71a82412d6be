#pragma once

#include "engine/scene/Object.h"

/// What traps throw up as they act. Each effect removes itself.
namespace tavomi::effects {

void IceFreezeFx(Vec2 at);
/// Dust from a new crack of the stone; unturned, it blows to the left.
void BigFx(Object& stone, Vec2 position, float rotation);
void BigDeathFx(Vec2 at);
void BombFx(Object& bomb);

}  // namespace tavomi::effects
