#pragma once

#include <vector>

namespace tavomi {

class Graphic;
class Object;
class touchController;

/// The pool of rings that show how far each bomb's fuse has burnt.
class BombRings {
 public:
  BombRings();

  /// The ring that the bomb already has; or else an empty one.
  Graphic& GetBombRadRef(const touchController& bomb);
  /// The ring unwinds, and is free for the next bomb at once.
  void ReleaseBombRadRef(const touchController& bomb);
  void HideAllBombRadRefs();

 private:
  struct Ring {
    Graphic* dial;
    const touchController* bomb;
  };

  Object& holder_;
  std::vector<Ring> bombRadialObjs_;
};

}  // namespace tavomi
