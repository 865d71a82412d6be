/*
 * Draws a tile from two stacked rounded rectangles, a top over a darker lip, with the picture,
 * emblem, letter and value dots all attached to the top so that they sink with it. Show stores
 * face, letter and pressed state, gets the matching FaceArt from TilesetManager and applies it to
 * every part. SetPressed and SetFace call Show with the stored remainder, so each change repaints
 * the whole tile.
 */
#include "board/tiles/TileFace.h"

#include "board/rules/Alphabets.h"
#include "core/text/LangManager.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Image.h"
#include "engine/draw/Shapes.h"
#include "engine/text/Label.h"

namespace tavomi {
namespace {

// A little wider than the colliders and a little lower, so that the gaps look the same both ways.
constexpr Vec2 kSize{1.24f, 1.34f};
constexpr Vec2 kStoneSize{3.96f, 4.14f};
constexpr float kLip = 0.12f;
constexpr float kStoneLip = 0.22f;
constexpr float kPressDepth = 0.09f;
constexpr float kLipShade = 0.7f;

// Indexed by ValueOf without a check, so letter values must stay within 0 to 3; entry 0 draws
// nothing.
constexpr Sprite kValueDots[] = {{}, "board/value-1", "board/value-2", "board/value-3"};

int ValueOf(char32_t letter) {
  const auto alphabet = AlphabetOf(LangManager::Lang());
  const auto entry = std::ranges::find(alphabet, letter, &AlphabetLetter::letter);
  return entry == alphabet.end() ? 0 : entry->value;
}

}  // namespace

TileFace& TileFace::Create(Object& parent, TileSet set) { return parent.AddChild("face").Add<TileFace>(set); }

// Members are initialised in the order of their declaration, and Top() reads top_, so top_ must
// stay declared before the parts that are added to it.
TileFace::TileFace(TileSet set)
    : set_(set),
      lip_(GetObject().AddChild("lip").Add<RoundedRect>()),
      top_(GetObject().AddChild("top").Add<RoundedRect>()),
      picture_(Top().Add<Image>()),
      emblem_(Top().AddChild("emblem", {0.33f, 0.34f}, Vec2(0.54f)).Add<Image>()),
      label_(Top().AddChild("letter", {}, Vec2(1.3f)).Add<Label>("", 1, kWhite, kFontHeavy).NoWrap()),
      dots_(Top().AddChild("value", {0, -0.46f}, {0.4f, 0.1f}).Add<Image>()) {}

Object& TileFace::Top() const { return top_.GetObject(); }

void TileFace::Show(Face face, char32_t letter, bool pressed) {
  face_ = face;
  letter_ = letter;
  pressed_ = pressed;

  const FaceArt art = TilesetManager::ArtOf(face, set_, IsVowel(letter), pressed);
  const bool stone = TilesetManager::IsStone(face);
  const float lip = stone ? kStoneLip : kLip;
  // Both rectangles give up the lip's height and are then shifted apart by it. A letter tile is
  // 1.34 high with a lip of 0.12: each part is 1.22 high, centred at -0.06 and 0.06, and together
  // they span -0.67 to 0.67. Pressing moves the top to -0.03, which leaves 0.03 of the lip in
  // view.
  lip_.GetObject().size = Top().size = (stone ? kStoneSize : kSize) - Vec2(0, lip);
  lip_.GetObject().position.y = -lip / 2;
  Top().position.y = lip / 2 - (pressed ? kPressDepth : 0);

  lip_.corners = top_.corners = art.radius;
  top_.color = art.body;
  lip_.color = art.body.Shaded(kLipShade);
  picture_.SetSprite(art.picture);
  emblem_.SetSprite(art.emblem);
  ShowLetter(art);
  ShowValue(art);
}

void TileFace::ShowLetter(const FaceArt& art) {
  const bool small = art.letter == FaceArt::Letter::Small;
  const bool onBomb = face_ == Face::Bomb || face_ == Face::BombLit;
  label_.text = art.letter == FaceArt::Letter::None ? "" : utf8::Encode(utf8::ToUpper(letter_));
  label_.color = art.ink;
  label_.style.size = small ? 0.68f : 0.8f;
  label_.GetObject().position = onBomb ? Vec2(-0.02f, -0.04f) : Vec2(0, small ? -0.17f : 0.03f);
}

void TileFace::ShowValue(const FaceArt& art) {
  dots_.SetSprite(art.letter == FaceArt::Letter::Full && face_ != Face::Burnt ? kValueDots[ValueOf(letter_)]
                                                                              : Sprite());
  dots_.color = art.ink.WithAlpha(0.45f);
}

}  // namespace tavomi
