#pragma once

#include "core/Language.h"

namespace tavomi {

/// The language panel's own words. They are built in, as it may be shown before any table suits the player.
struct LanguagePanelTexts {
  const char* title;
  const char* failureTitle;
  const char* failureAdvice;
  const char* tutorialAdvice;
  const char* retry;
  const char* play;
};

const LanguagePanelTexts& LanguagePanelTextsOf(LangCode lang);

/// What the language calls itself.
const char* NativeNameOf(LangCode lang);

}  // namespace tavomi
