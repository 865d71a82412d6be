#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"

namespace tavomi {

class AdIcon;
class Button;
class Graphic;
class Image;
class Label;

/// The look of a popup that offers something for an ad: a picture in a medallion, a title, two lines and the
/// dismiss and watch buttons. It is blue, and red when there is no ad. Its holder moves it.
class OfferCard {
 public:
  OfferCard(Object& parent, std::string name, Vec2 position);

  void Show(Sprite picture, std::string title, std::string upper, std::string lower);
  /// Keeps the title.
  void ShowNoAd();

  Object& panel;

 private:
  void Recolor(bool failed);

  Graphic& topBar_;
  Graphic& topCircle_;
  Image& picture_;
  Label& title_;
  Label& upper_;
  Label& lower_;

 public:
  Button& dismiss;
  Button& watch;
  AdIcon& watchIcon;
};

}  // namespace tavomi
