#pragma once

#include <optional>
#include <string>

#include "engine/draw/Graphic.h"
#include "engine/text/TextLayout.h"

namespace tavomi {

/// Text in its object's rectangle, centred and wrapped unless told otherwise. Markup.h lists the tags.
///
///     panel.AddChild("Title", {0, 300}, {900, 120}).Add<Label>("Paused", 80, kWhite,
///     kFontHeavy).ShrinkTo(40);
///
/// Assign to the fields freely: it is laid out again only when something has changed.
class Label : public Graphic {
 public:
  explicit Label(std::string text = {}, float size = TextStyle().size, Color color = kWhite, Font font = {})
      : Graphic(color), text(std::move(text)), style{.font = font, .size = size} {}

  std::string text;
  TextStyle style;
  /// Draws everything in `color`, whatever the colour tags say.
  bool overrideColorTags = false;

  Label& Aligned(Align align);
  Label& ShrinkTo(float minSize);
  Label& NoWrap();

  std::string PlainText() const { return markup::PlainText(text, style.richText); }
  /// Bounds, carets and the fitted size, in the object's units.
  const TextLayout& Layout() const { return LayoutIn(GetObject().LocalRect()); }
  bool Overflows() const { return Layout().Overflows(); }
  /// The room that the text takes at its full size, wrapped at `width` if there is one.
  Vec2 PreferredSize(float width = 0) const;

  void Draw(const Painter& painter) const override;

 private:
  struct Cache {
    std::string text;
    TextStyle style;
    Rect box;
    TextLayout layout;
  };

  const TextLayout& LayoutIn(const Rect& box) const;

  mutable std::optional<Cache> cache_;
};

}  // namespace tavomi
