/*
 * Checks length, case change and the decoding of malformed text.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

namespace tavomi {
namespace {

TEST(Utf8, CountsAndChangesCaseByCharacter) {
  EXPECT_EQ(utf8::Length("größe"), 5);
  // The emoji counts as two, as in UTF-16.
  EXPECT_EQ(utf8::Length("a😀"), 3);
  EXPECT_EQ(utf8::ToUpper("añoçßёя÷"), "AÑOÇßЁЯ÷");
  EXPECT_EQ(utf8::ToLower("AÑOÇЁЯ×😀"), "añoçёя×😀");
}

TEST(Utf8, MalformedBytesBecomeOneReplacementAndSpareTheirNeighbours) {
  // However many bytes a bad sequence has, one U+FFFD replaces it, and the "z" after it isn't
  // swallowed.
  for (const std::string bad : {"\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
    EXPECT_EQ(utf8::Decode("x" + bad + "z"), U"x\uFFFDz");
  }
}

}  // namespace
}  // namespace tavomi
