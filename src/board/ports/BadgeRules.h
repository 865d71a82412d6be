#pragma once

#include <vector>

#include "core/BadgeId.h"

namespace tavomi {

class Object;
class touchController;

/// The equipped badges, as the board meets them.
class BadgeRules {
 public:
  virtual ~BadgeRules() = default;

  virtual std::vector<BadgeId> Equipped() const { return {}; }
  /// The back key before the countdown: closes the loadout's top popup, and says whether there was one.
  virtual bool CloseTopPanel() { return false; }

  /// Every two seconds while the stack is high.
  virtual void OnDangerRound() {}
  /// The saver catches a tile that would have ended the match.
  virtual void SaverBehavior(touchController& /*tile*/) {}
  virtual void PunchUsed(bool /*knuckles*/) {}
  /// A finger was lifted over an object on `layer::kBoomMark`.
  virtual void BoomMarkTouched(Object& /*mark*/) {}

  /// The wildcard left the word unused, or was spent in a valid one.
  virtual void WildOnWordPressed() {}
  virtual void WildUsed() {}
  /// After each valid word.
  virtual void StackUp(int /*letters*/) {}
  /// After a valid word that the Double or Quad badge multiplied.
  virtual void CoinCandy(bool /*isQuad*/, int /*letters*/) {}
  /// The slot of that badge swells with a long word, for that long each way.
  virtual void PulseCoinBadge(float /*seconds*/) {}

  // At the end of the match, in this order.
  virtual void DismissVehicle() {}
  /// The coins that come back.
  virtual int CheckUnusedBadges() { return 0; }
  virtual void ReturnFlags() {}
};

}  // namespace tavomi
