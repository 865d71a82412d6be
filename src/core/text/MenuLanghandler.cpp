#include "core/text/MenuLanghandler.h"

#include "core/text/LangManager.h"
#include "engine/text/Label.h"

namespace tavomi {

void MenuLanghandler::OnFirstFrame() {
  if (Label* label = GetObject().Get<Label>(); label && !key_.empty()) {
    if (std::string text = GetText(key_); text != key_) label->text = std::move(text);
  }
  Remove();
}

}  // namespace tavomi
