#include "core/text/FontSwap.h"

#include "core/text/Fonts.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

namespace tavomi {

void ChangeAllAssetsFonts(bool toCyrillic) {
  for (const Canvas* canvas : World::Get().FindAll<Canvas>()) ChangeFonts(canvas->GetObject(), toCyrillic);
}

void ChangeFonts(Object& root, bool toCyrillic) {
  const Font bold = toCyrillic ? LangManager::kCyrillicMediumFont : LangManager::kBoldFont;
  const Font regular = toCyrillic ? LangManager::kCyrillicLightFont : LangManager::kRegularFont;
  // By weight, so that a label which outlasts scenes stays bold however often it is swapped.
  for (Label* label : root.FindAll<Label>()) {
    label->style.font = label->style.font.weight >= Font::Weight::Bold ? bold : regular;
  }
}

}  // namespace tavomi
