/*
 * Adds an icon and keeps it turning on real time.
 */
#include "widgets/Spinner.h"

#include "widgets/Icons.h"

namespace tavomi {

Object& AddSpinner(Object& parent, Vec2 position, float size, Paint paint) {
  constexpr float kTurnSeconds = 0.9f;
  Object& spinner = AddIcon(parent, position, size, icons::kSpinner, paint).GetObject();
  // Linear, so that one turn runs into the next without slowing down.
  tween::Rotate(spinner, -360, kTurnSeconds).With(Ease::Linear).Loop().RealTime();
  return spinner;
}

}  // namespace tavomi
