#pragma once

#include "core/Language.h"
#include "widgets/Button.h"

namespace tavomi {

/// One row of the language panel: a flag, the language's own name, and a sign of its state.
class LanguageButton final : public Component {
 public:
  enum class Look { Available, Current, Unavailable, Pending };

  explicit LanguageButton(LangCode lang);

  Look GetLook() const { return look_; }
  void SetLook(Look look);

  Button& button;

 private:
  Label& name_;
  Image& sign_;
  Tween spin_;
  Look look_ = Look::Available;
};

}  // namespace tavomi
