#pragma once

namespace tavomi {

class Object;

/// The picture of the tutorial's first slide, on a sheet that hides the demo board: a word of the player's
/// language drops into place, while the traps look on.
Object& AddIntroPanel(Object& stage);

}  // namespace tavomi
