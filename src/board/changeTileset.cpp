#include "board/changeTileset.h"

#include "board/rules/Geometry.h"
#include "board/tiles/TileEffects.h"
#include "board/touchController.h"
#include "core/audio/AudioManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Shapes.h"

namespace tavomi {
namespace {

constexpr Clip kBigFall{"board/stone-land"};
constexpr float kSpyBlinkGaps[] = {2, 1.5f, 1.1f, 0.8f, 0.5f};

/// In front of this tile's face and of its neighbours'.
Object& Decoration(Object& parent, std::string name, Vec2 position = {}, Vec2 size = {}) {
  Object& decoration = parent.AddChild(std::move(name), position, size);
  decoration.z = -0.1f;
  return decoration;
}

}  // namespace

changeTileset::changeTileset(touchController& tile)
    : tile_(tile), sprite_(GetObject().AddChild("sprite")), face_(TileFace::Create(sprite_)) {}

void changeTileset::PopulateTile() {
  const letterProperties& props = tile_.props;
  ReStart();
  if (props.IsSummon()) {
    pressedMark_ = effects::SummonPress(sprite_);
  } else if (props.Ghost) {
    tile_.trap->GhostBehaviorCall();
  } else if (props.Ice == IceState::Fresh) {
    PutIceDots();
    tile_.trap->IceBehaviorCall();
  } else if (props.Bomb == BombState::Ticking) {
    pressedMark_ = Decoration(sprite_, "BombFlag", {-0.32f, 0.34f}, Vec2(0.46f));
    pressedMark_->Add<Image>("board/bomb-flag");
    tile_.trap->BombBehaviorCall();
  } else if (props.IsBig) {
    bigFace_ = Decoration(sprite_, "BigFace", {0, 0.1f}, Vec2(3.6f));
    bigFace_->Add<Image>("board/stone-falling");
    chips_ = effects::StoneChips(GetObject());
  } else if (props.IsMagnet) {
    tile_.trap->MagnetBehaviorCall();
    effects::MagnetLoop(sprite_);
  }
  SetPressed(!tile_.clickable);
}

void changeTileset::ReStart() {
  face_.Show(TilesetManager::FaceOf(tile_.props), tile_.Letter(), !tile_.clickable);
  if (tile_.props.Ice != IceState::Fresh || snow_) return;
  snow_ = effects::IceLoop(sprite_);
  chips_ = effects::IceChips(GetObject());
}

void changeTileset::SetPressed(bool pressed) {
  face_.SetPressed(pressed);
  if (pressedMark_) pressedMark_->SetActive(pressed);
}

void changeTileset::Strip() {
  for (Object* parent : {&GetObject(), &sprite_}) {
    for (Object* child : parent->Children()) {
      if (child != &sprite_ && child != &face_.GetObject()) child->Destroy();
    }
  }
  CancelCalls();
}

// The frosty bridges to the neighbours, which the trap shows as it takes hold of them.
void changeTileset::PutIceDots() {
  constexpr std::pair<const char*, Vec2> kSides[] = {
      {"left", {-0.68f, 0}}, {"right", {0.68f, 0}}, {"up", {0, 0.7f}}, {"down", {0, -0.7f}}};
  Object& dots = Decoration(GetObject(), "IceDots");
  for (const auto& [name, position] : kSides) {
    Object& dot = dots.AddChild(name, position, Vec2(0.26f));
    dot.rotation = 45;
    dot.Add<RoundedRect>(kWhite, 0.05f);
    dot.Add<RoundedRect>(Color::Hex(0x3f86b5), 0.05f, 0.04f);
    dot.SetActive(false);
  }
}

void changeTileset::PlayChips() const {
  if (chips_) chips_->Play();
}

void changeTileset::BigFaceState(StoneMood mood) const {
  if (!bigFace_) return;
  if (mood == StoneMood::HasFallen) AudioManager::PlayEffect2(kBigFall);

  constexpr Sprite kHurt = "board/stone-hurt";
  Image& face = *bigFace_->Get<Image>();
  face.SetSprite(mood == StoneMood::Damaged || face.GetSprite() == kHurt ? kHurt
                                                                         : Sprite("board/stone-angry"));
  bigFace_->scale = {1.12f, 0.82f};
  tween::Scale(*bigFace_, 1, 0.3f).With(Ease::OutBack);
}

void changeTileset::InfectedSpy() {
  tile_.trap->SpyBehaviorCall();
  spyFace_ = Decoration(sprite_, "SpyFace");
  TileFace::Create(*spyFace_).Show(Face::Spy, tile_.Letter());
  After(kSpyBlinkGaps[0], [this] { SpyFaceAnim(); });
}

void changeTileset::SpyFaceAnim() {
  if (!spyFace_) return;
  tween::Fade(*spyFace_, 0.5f, 0.2f);
  tween::Fade(*spyFace_, 0, 0.2f).Delay(0.25f);
  After(kSpyBlinkGaps[spyBlinks_], [this] { SpyFaceAnim(); });
  if (spyBlinks_ + 1 < std::ssize(kSpyBlinkGaps)) ++spyBlinks_;
}

Routine changeTileset::Burn(int order, Vec2 axis) {
  if (order > 0) {
    co_await Seconds(static_cast<float>(order) * 0.02f);
    sprite_.turn = {};
    tween::Field(sprite_, sprite_.turn, axis * 1080.f, 1.5f).With(Ease::OutQuad);
  }
  co_await Seconds(0.08f);
  ReStart();
}

void changeTileset::SummonExit() const {
  Object& rising = effects::SummonSwap(tile_.Position(), GetObject().scale);
  TileFace::Create(rising).Show(face_.ShownFace(), tile_.Letter());
}

void changeTileset::SetTrapTail() {
  trapTail_ = effects::Flame(GetObject());
  trapTail_->scale.y = -1;
}

void changeTileset::RemoveTrapTail() const {
  if (trapTail_) trapTail_->Destroy();
}

Routine changeTileset::ShowRedCross() {
  const Ref<Object> cross = Decoration(sprite_, "RedCross", {}, Vec2(1.15f));
  cross->Add<Image>("board/cross");
  // The letter stays readable through it.
  cross->alpha = 0.6f;
  co_await Seconds(1.85f);
  if (cross) tween::Scale(*cross, 0, 0.4f).With(Ease::InBack).Then([cross] { cross->Destroy(); });
}

Routine changeTileset::Shine() {
  co_await Seconds(0.4f);
  effects::PillShine(sprite_, tile_.props.IsVowel);
}

void changeTileset::PulseLetter() {
  if (!pulse_.IsRunning()) pulse_ = tween::MoveY(sprite_, 0.1f, 0.1f).PingPong();
}

void changeTileset::CancelPulse() {
  if (!pulse_.IsRunning()) return;
  pulse_.Cancel();
  tween::MoveY(sprite_, 0, 0.1f);
}

}  // namespace tavomi
