#pragma once

#include "versus/match/BetColumn.h"

namespace tavomi {

class Button;
class Image;
class RollingNumber;
class Slab;

/// The look of the bet panel. `BetController` works it.
class BetPanel final : public Component {
 public:
  /// Out of sight, under the screen.
  static BetPanel& Create(Object& canvas, const Bettor& me, const Bettor& opponent, int seconds);
  BetPanel(const Bettor& me, const Bettor& opponent, int seconds);

  Tween SlideIn() const;
  /// Upwards into the match, or back down. It takes no more touches.
  void SlideOut(bool intoMatch) const;

  void ShowMismatch(bool ownIsLower);
  void ResetTopBanner() const;
  /// The stake can no longer be stepped or offered, for the reason given.
  void ShowDecision(std::string reason) const;

  BetColumn mine, theirs;
  Button& up;
  Button& down;
  Button& confirm;
  Button& cancel;
  Button& back;
  RollingNumber& counter;

 private:
  Image& opUp_;
  Image& opDown_;
  Slab& banner_;
  Label& title_;
  Tween pulse_;
};

}  // namespace tavomi
