#pragma once

namespace tavomi {

class Graphic;
class touchController;

/// What a bomb asks of the challenge in which it stands.
class BombChallengeRules {
 public:
  virtual ~BombChallengeRules() = default;

  /// Lends a radial timer to a bomb that has landed. The bomb shows it at its own place, runs its
  /// `fill.amount` from 0 to 1 and turns it red at half time.
  virtual Graphic* GetBombRadRef(touchController& /*bomb*/) { return nullptr; }
  virtual void ReleaseBombRadRef(touchController& /*bomb*/) {}
  /// The bomb went off, and burnt nothing.
  virtual void BombExploded(touchController& /*bomb*/) {}
};

}  // namespace tavomi
