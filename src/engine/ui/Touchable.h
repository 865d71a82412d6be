#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

/// A finger, as a `Touchable` hears of it.
struct Pointer {
  int id = 0;
  /// In screen pixels from the bottom left; the delta is since the last frame.
  Vec2 position{0}, pressPosition{0}, delta{0};
  /// The position and the delta in the units of the touched canvas, whatever the window's size.
  Vec2 canvasPosition{0}, canvasDelta{0};
};

/// Makes its object answer the fingers that land on a touch-blocking graphic of it or of a descendant.
///
/// A touch climbs from that graphic to the nearest `Touchable` with a listener for presses, and apart
/// from that to the nearest with one for drags: a card can be pressed while its page is dragged.
/// Each follows one finger at a time. All of it works at time scale 0.
class Touchable : public Component {
 public:
  Signal<const Pointer&> Down;
  /// The finger that pressed this was lifted, wherever it is by then. Not sent once this is hidden.
  Signal<const Pointer&> Up;
  /// At most once a press, before `Up`: the finger slid off or was cancelled, or this was hidden or covered.
  Signal<const Pointer&> Exit;
  /// After `Up`, unless there was an `Exit` or the finger dragged something.
  Signal<const Pointer&> Click;

  /// A finger landed that would drag this, whatever it pressed.
  Signal<> Caught;
  /// The finger has moved further than a tap does. It tells the point of the press, and a `DragMove`
  /// follows at once with the whole way so far.
  Signal<const Pointer&> DragBegin;
  Signal<const Pointer&> DragMove;
  /// With the movement of the last frame, which no `DragMove` reports: it tells a fling from a stop.
  Signal<const Pointer&> DragEnd;

  /// The mouse wheel turned over this, by that many notches away from the player.
  Signal<float> Wheel;

  /// Whether a drag of this sends `Exit` to what the finger pressed, as scrolling a list should.
  bool dragEndsPress = false;

  bool TakesPresses() const;
  bool TakesDrags() const;
  bool TakesWheel() const { return Wheel.HasListeners(); }
};

/// The object's `Touchable`, which is added if it has none.
Touchable& TouchableOf(Object& object);

}  // namespace tavomi
