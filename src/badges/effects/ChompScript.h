#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

class AudioSource;
class Body;
class Image;
class gameConstructor;
class touchController;

/// A chomp eats its way down a column and out of the board. A Good Boy stays on the floor for half a
/// minute, and eats what falls on it.
enum class ChompKind { Chomp, GoodBoy };

/// Drops a creature above the fullest column.
void ChompB(gameConstructor& game, ChompKind kind);

class ChompScript final : public Component {
 public:
  explicit ChompScript(ChompKind kind);

  void OnCreate() override;
  void OnContact(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnTrigger(Collider& other) override;

 private:
  void Bite();
  void Eat(touchController& tile) const;
  Routine StayBoy();

  ChompKind kind_;
  Body& body_;
  Collider& collider_;
  Image& picture_;
  AudioSource& biteAudio_;
  bool bitting_ = false;
};

}  // namespace tavomi
