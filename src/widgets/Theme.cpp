#include "widgets/Theme.h"

#include <unordered_map>

#include "engine/base/Global.h"
#include "engine/scene/Scenes.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

constexpr std::string_view kThemeKey = "themeMode";

/// The graphics whose paint differs between the themes.
class Skins : public Tracked {
 public:
  Skins() {
    Scenes::Get().Loaded.Connect(*this, [this](int) { ForgetDestroyed(); });
  }

  void Assign(Graphic& graphic, Paint paint) {
    if (paint.dark == paint.light) {
      skins_.erase(&graphic);
    } else {
      skins_[&graphic] = {graphic, paint};
    }
  }

  void Repaint() {
    ForgetDestroyed();
    for (const auto& [graphic, skin] : skins_) graphic->color = skin.paint.Now().WithAlpha(graphic->color.a);
  }

  Signal<> Changed;

 private:
  struct Entry {
    Ref<Graphic> graphic;
    Paint paint;
  };

  void ForgetDestroyed() {
    std::erase_if(skins_, [](const auto& entry) { return !entry.second.graphic; });
  }

  std::unordered_map<Graphic*, Entry> skins_;
};

}  // namespace

ThemeMode Theme::Mode() {
  return Prefs::GetInt(kThemeKey) == static_cast<int>(ThemeMode::Light) ? ThemeMode::Light : ThemeMode::Dark;
}

void Theme::Set(ThemeMode mode) {
  Prefs::SetInt(kThemeKey, static_cast<int>(mode));
  Global<Skins>().Repaint();
  Changed().Emit();
}

Signal<>& Theme::Changed() { return Global<Skins>().Changed; }

void Skin(Graphic& graphic, Paint paint) {
  graphic.color = paint.Now();
  Global<Skins>().Assign(graphic, paint);
}

}  // namespace tavomi
