#pragma once

#include <string>

#include "core/Language.h"
#include "engine/draw/Sprite.h"

namespace tavomi {

/// The flag that stands for a language, 120 x 84.
inline Sprite FlagOf(LangCode lang) { return Sprite("flags/" + std::string(InfoOf(lang).iso)); }

}  // namespace tavomi
