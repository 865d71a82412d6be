/*
 * Draws a text glyph by glyph from a cached layout. Draw and Layout share one cache entry, which
 * is rebuilt when the text, the style or the box differs from those it was made with.
 */
#include "engine/text/Label.h"

#include "engine/draw/Painter.h"

namespace tavomi {
namespace {

// Below the baseline, in ems.
constexpr float kUnderlineTop = 0.11f;
constexpr float kUnderlineBottom = 0.18f;

bool IsBlank(char32_t code) { return code <= ' ' || code == U'\u00a0' || code == U'\u202f'; }

}  // namespace

Label& Label::Aligned(Align align) {
  style.align = align;
  return *this;
}

Label& Label::ShrinkTo(float minSize) {
  style.minSize = minSize;
  return *this;
}

Label& Label::NoWrap() {
  style.wrap = false;
  return *this;
}

Vec2 Label::PreferredSize(float width) const {
  TextStyle fullSize = style;
  fullSize.minSize = 0;
  return TextLayout(text, fullSize, {{0, 0}, {width, 0}}).Bounds().Size();
}

const TextLayout& Label::LayoutIn(const Rect& box) const {
  // Rebuilding replaces the entry in place, so a reference returned earlier then refers to the new
  // layout.
  if (!cache_ || cache_->box != box || cache_->style != style || cache_->text != text) {
    cache_ = {text, style, box, TextLayout(text, style, box)};
  }
  return cache_->layout;
}

void Label::Draw(const Painter& painter) const {
  for (const TextLayout::Glyph& glyph : LayoutIn(painter.Area()).Glyphs()) {
    // A tag's alpha is multiplied by the label's: 0.5 within 0.5 draws at 0.25. Fading color thus
    // fades tagged text too.
    const Color ink =
        glyph.color && !overrideColorTags ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
    const Vec2 pen = glyph.pen + Vec2(0, glyph.rise);
    if (glyph.sprite) {
      painter.Picture(glyph.sprite, glyph.PictureRect(), kWhite.WithAlpha(ink.a));
    } else if (!IsBlank(glyph.code)) {
      painter.Glyph(*glyph.face, glyph.code, pen, glyph.size, glyph.italic, ink);
    }
    // Outside the branches above, so the line also runs under blanks and pictures. At size 50 it
    // lies 5.5 to 9 below the pen.
    if (glyph.underline) {
      painter.Box({pen - Vec2(0, kUnderlineBottom * glyph.size),
                   pen + Vec2(glyph.advance, -kUnderlineTop * glyph.size)},
                  ink);
    }
  }
}

}  // namespace tavomi
