#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

class Image;
class Label;
class TierCoin;
struct Handshake;

/// What the matchmaking panel shows around the opponent's name: tier coin, flag, quitter's mark, wins and
/// losses.
class OpponentCard {
 public:
  explicit OpponentCard(Object& panel);

  void Show(const Handshake& opponent);
  void Hide();

 private:
  void GrowTo(float scale);

  Object& emblems_;
  TierCoin& coin_;
  Image& flag_;
  Object& chicken_;
  Object& record_;
  Label& crowns_;
  Label& skulls_;
};

}  // namespace tavomi
