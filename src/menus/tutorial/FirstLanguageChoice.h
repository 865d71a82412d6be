#pragma once

#include "core/Language.h"
#include "engine/scene/Component.h"

namespace tavomi {

class LangSelectScript;

/// Asks a new player for their language, and loads the tutorial again once the game speaks it.
class FirstLanguageChoice final : public Component {
 public:
  FirstLanguageChoice();

  void OnFirstFrame() override;

 private:
  void ChangeLangBtn(LangCode lang);
  void BundleDownloadResult(LangCode lang, bool success);
  Routine Restart(LangCode lang);

  LangSelectScript& panel_;
  bool canChange_ = false;
};

}  // namespace tavomi
