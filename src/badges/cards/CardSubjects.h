#pragma once

#include <string_view>

#include "core/BadgeId.h"
#include "core/TrapType.h"

namespace tavomi {

class Figure;

/// What one info card says and shows.
struct CardSubject {
  std::string_view title, topDesc, bottomDesc;
  void (*draw)(const Figure& figure);
};

const CardSubject& SubjectOf(BadgeId badge);
const CardSubject& SubjectOf(TrapType trap);

}  // namespace tavomi
