#pragma once

#include <functional>

#include "engine/base/Lifetime.h"

/// The back key, for the whole process: each press goes to the handler of the active scene.
///
/// A press locks the key before the handler runs, so that a transition cannot be started twice.
/// A handler that stays in its scene must release it; a scene load does so after `kSettleSeconds`.
namespace tavomi::AndroidBackBtn {

inline constexpr float kSettleSeconds = 0.8f;

/// Begins to watch. Later calls do nothing.
void Start();

/// For as long as `owner` lives, in place of any earlier one. Each scene names its own as it is built.
void SetHandler(const Tracked& owner, std::function<void()> handler);

bool Blocked();
void Block();
void Unblock();
/// On game time.
void UnblockAfter(float seconds = kSettleSeconds);

}  // namespace tavomi::AndroidBackBtn
