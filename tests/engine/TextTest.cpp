/*
 * Checks the path of a text from markup to laid-out glyphs: which tags are obeyed, where lines
 * break, and how size, alignment and carets follow from the box. Labels are made under one root,
 * and most expectations are measured instead of written down: the width of a sample text becomes
 * the width of another label's box, so that they hold for whatever the font's letters measure.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/base/Utf8.h"
#include "engine/text/Label.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

using testing::ElementsAre;

class Text : public testing::Test {
 protected:
  Label& MakeLabel(std::string text, Vec2 box = {}, float size = 50) {
    return root_.AddChild("Label", {}, box).Add<Label>(std::move(text), size);
  }

  float WidthOf(std::string text) { return MakeLabel(std::move(text)).PreferredSize().x; }

  // Rebuilds the lines from the glyphs: a new one begins where the baseline changes. The baseline
  // starts out empty, which differs from any number, so the first glyph opens a line before
  // anything is appended to it.
  static std::vector<std::string> LinesOf(const Label& label) {
    std::vector<std::string> lines;
    std::optional<float> baseline;
    for (const auto& glyph : label.Layout().Glyphs()) {
      if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines.emplace_back();
      // A picture has no letter.
      if (!glyph.sprite) utf8::Append(lines.back(), glyph.code);
    }
    return lines;
  }

  Engine engine_{{.assetsDir = test::AssetsDir()}};
  // Must come after the engine, as members are made in this order and the object needs its world.
  Object& root_ = Object::Create("Root");
};

TEST_F(Text, TagsNestAndMayStayOpen) {
  const auto c =
      markup::Parse("a<color=#f00>b<color=#00FF0080><b>c</color>d</color></b><size=70><voffset=-0.1em>я", 50);
  ASSERT_EQ(c.size(), 5u);
  EXPECT_FALSE(c[0].color);
  EXPECT_EQ(c[1].color, Color::Hex(0xff0000));
  EXPECT_EQ(c[2].color, Color::Bytes(0, 255, 0, 128));
  EXPECT_EQ(c[3].color, Color::Hex(0xff0000));
  EXPECT_TRUE(c[3].bold);
  EXPECT_FALSE(c[4].bold || c[4].color);
  EXPECT_EQ(c[4].size, 70);
  // The rise is in ems of the size in force, not of the base size: -0.1 x 70 = -7.
  EXPECT_FLOAT_EQ(c[4].rise, -7);
}

TEST_F(Text, WhatIsNoTagShowsAsItIs) {
  for (const char* text :
       {"1 < 2 > 0", "<", "<>", "<b", "<color=#12345>", "<size=nan>", "<size=-3>", "<sprite>"}) {
    EXPECT_EQ(markup::PlainText(text), text);
  }
  // Closing tags with nothing open vanish, but a "<" that begins no tag stays, even right before a
  // real one.
  EXPECT_EQ(markup::PlainText("</b></size><<i>x<sprite=0>"), "<x");
  EXPECT_EQ(markup::PlainText("<b>x", /*obeyTags=*/false), "<b>x");
}

TEST_F(Text, APictureTakesItsSpaceAlongOutOfThePlainText) {
  const std::pair<const char*, const char*> cases[] = {
      {"<sprite=icons/coin> 10 tavocoins.", "10 tavocoins."},
      {"<sprite=0>\u00a055", "55"},
      {"10\u202f<sprite=0>", "10"},
      {"won <sprite=0> 10\n<sprite=0> 5", "won 10\n5"},
      {"a<sprite=0>b <sprite=0><sprite=0> c", "ab c"},
      {"<sprite=0>", ""},
  };
  // One neighbouring space goes with a picture, no-break ones included, so two words never end up
  // with a double space between them; where there was none, as in "a<sprite=0>b", none is taken.
  for (const auto& [text, plain] : cases) EXPECT_EQ(markup::PlainText(text), plain) << text;
}

TEST_F(Text, AStrangersTextCannotBringTagsOrLines) {
  const std::string name = markup::Literal("<size=900>Ёж\n</b>");
  // The name's own "</b>" is shown and only the outer one closes the bold. Its line break has
  // become a space.
  EXPECT_EQ(markup::PlainText("<b>" + name + "</b>!"), "<size=900>Ёж </b>!");
  EXPECT_EQ(markup::PlainText(name, /*obeyTags=*/false), "<size=900>Ёж </b>");
}

TEST_F(Text, WrapsAtSpacesAndHyphensAndFollowsChanges) {
  Label& label = MakeLabel("один два-три\nfour", {WidthOf("один два-"), 400});
  EXPECT_THAT(LinesOf(label), ElementsAre("один два-", "три\n", "four"));
  EXPECT_FALSE(label.Overflows());

  // Three lines fitted into 400 but not into 100. The fields are written directly, with no call to
  // tell the label, so it has to notice by itself that its layout is out of date.
  label.GetObject().size.y = 100;
  EXPECT_TRUE(label.Overflows());
  label.text = "один";
  EXPECT_FALSE(label.Overflows());
  label.style.size = 120;
  EXPECT_TRUE(label.Overflows());
}

TEST_F(Text, BreaksOnlyWhereUnicodeAllows) {
  // Each text is set as wide as `fits`.
  const struct {
    const char* text;
    const char* fits;
    // Pictures are left out by LinesOf, so the last case reads "10"; that its box is one letter
    // too narrow for the whole shows that the picture stays with its number.
    std::vector<std::string> lines;
  } cases[] = {
      {"Bienvenue dans Tavomi !", "Bienvenue dans Tavomi", {"Bienvenue dans ", "Tavomi !"}},
      {"Prêt ? Oui : non ; bon", "Prêt ? Oui", {"Prêt ? ", "Oui : ", "non ; bon"}},
      {"un (deux) [trois ]", "un (deux) [trois", {"un (deux) ", "[trois ]"}},
      {"Gagne 10\u00a0000 pièces", "Gagne 10", {"Gagne ", "10\u00a0000 ", "pièces"}},
      {"Bravo, enfin\u202f!", "Bravo, enfin", {"Bravo, ", "enfin\u202f!"}},
      {"до -пяти", "до -пят", {"до ", "-пяти"}},
      {"один два-три", "один два-", {"один два-", "три"}},
      {"за 10<sprite=icons/coin>", "з 10<sprite=icons/coin>", {"за ", "10"}},
  };
  for (const auto& [text, fits, lines] : cases) {
    const Label& label = MakeLabel(text, {WidthOf(fits), 400});
    EXPECT_THAT(LinesOf(label), testing::ElementsAreArray(lines)) << text;
    EXPECT_FALSE(label.Overflows()) << text;
  }
}

TEST_F(Text, ShrinksRatherThanSplitAWordButNotBelowTheMinimum) {
  // At 50 the word needs a quarter more than the box is wide, so without leave to shrink it is
  // split, which counts as overflowing.
  Label& label = MakeLabel("Einstellungen", {WidthOf("Einstellungen") * 0.8f, 300});
  EXPECT_EQ(label.Layout().LineCount(), 2);
  EXPECT_TRUE(label.Overflows());

  label.ShrinkTo(30);
  EXPECT_EQ(label.Layout().LineCount(), 1);
  // 50 x 0.8 = 40, the largest size at which the word fits.
  EXPECT_NEAR(label.Layout().FittedSize(), 40, 0.3);
  EXPECT_FALSE(label.Overflows());

  // The 40 it needs is now below the minimum: the size stops at 45 and the text overflows.
  label.ShrinkTo(45);
  EXPECT_FLOAT_EQ(label.Layout().FittedSize(), 45);
  EXPECT_TRUE(label.Overflows());
}

TEST_F(Text, AlignsInItsBoxInAnyUnits) {
  Label& label = MakeLabel("Word  ", {4, 2}, 0.5f);
  EXPECT_NEAR(label.Layout().Bounds().Centre().x, 0, 1e-5);
  // The size is a hundredth of the default 50, hence the division. Two spaces at the end measure
  // no more than one.
  EXPECT_NEAR(label.Layout().Bounds().Size().x, WidthOf("Word ") / 100, 1e-4);
  EXPECT_NEAR(Length(label.Aligned(Align::BottomLeft).Layout().Bounds().min - Vec2(-2, -1)), 0, 1e-5);
  EXPECT_NEAR(Length(label.Aligned(Align::TopRight).Layout().Bounds().max - Vec2(2, 1)), 0, 1e-5);
}

TEST_F(Text, IsKerned) { EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1); }

TEST_F(Text, EveryCaretIsFoundAgainByItsPlace) {
  Label& label = MakeLabel("fit ёж\n\nab ", {600, 400});
  // Eleven characters have twelve carets, counted in letters and not in bytes. Among them are the
  // one on the empty line (7) and the one after the last space (11).
  for (int index = 0; index <= 11; ++index) {
    EXPECT_EQ(label.Layout().IndexAt(label.Layout().Caret(index).Centre()), index);
  }
  label.text.clear();
  // An empty text has no glyphs, yet its caret stands at the left edge of the box, half of 600
  // from the centre, and is as tall as a line.
  EXPECT_EQ(label.Aligned(Align::Left).Layout().Caret(0).min.x, -300);
  EXPECT_GT(label.Layout().Caret(0).Size().y, 50);
}

TEST_F(Text, EveryWeightHasTheLettersOfAllLanguages) {
  for (const Font font : {kFontRegular, kFontMedium, kFontBold, kFontHeavy}) {
    for (const char32_t letter : utf8::Decode("ÑÇÃÕÄßŒÈЁЙЩъ¿¡«»€₽×…")) {
      EXPECT_TRUE(font.Has(letter)) << utf8::Encode(letter);
    }
    // A letter that the fonts lack, to show that Has can also say no.
    EXPECT_FALSE(font.Has(U'字'));
  }
}

}  // namespace
}  // namespace tavomi
