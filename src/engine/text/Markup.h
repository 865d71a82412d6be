#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"

/// The tags of rich text. One left open holds to the end; anything else in brackets is plain text.
///
///     <color=#f80> <color=#ff8800> <color=#ff880080>   <b> <i> <u>
///     <size=70> <size=80%> <size=1.2em>                <voffset=12> <voffset=-0.1em>
///     <sprite=0> <sprite=icons/coin>
namespace tavomi::markup {

/// Makes a stranger's text safe to put into a label's: it shows as it is, on one line.
std::string Literal(std::string_view text);

/// Names the pictures of <sprite=0>, <sprite=1> and so on.
void SetNumberedSprites(std::vector<Sprite> sprites);

/// One character or inline picture, with what the tags around it say.
struct Character {
  char32_t code = 0;
  Sprite sprite;
  float size = 0;
  float rise = 0;
  std::optional<Color> color;
  bool bold = false, italic = false, underline = false;
};

std::vector<Character> Parse(std::string_view text, float size, bool obeyTags = true);

/// What a reader sees, without tags and pictures, nor the space that set a picture apart from the words.
std::string PlainText(std::string_view text, bool obeyTags = true);

}  // namespace tavomi::markup
