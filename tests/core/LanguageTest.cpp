#include "core/Language.h"

#include <gtest/gtest.h>

namespace tavomi {

TEST(Language, FollowsTheLocaleAndFallsBackToEnglish) {
  EXPECT_EQ(LanguageOfLocale("pt_BR.UTF-8"), LangCode::Portuguese);
  EXPECT_EQ(LanguageOfLocale("de@euro"), LangCode::German);
  EXPECT_EQ(LanguageOfLocale("ru"), LangCode::Russian);
  for (const char* other : {"", "C", "ja_JP", "frr_DE"})
    EXPECT_EQ(LanguageOfLocale(other), LangCode::English);
}

}  // namespace tavomi
