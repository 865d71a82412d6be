#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace tavomi {

/// A panel of the main menu that fades in after its backdrop, and out before it.
class FadingPanel {
 public:
  /// `tapped` is for a tap on the backdrop, once it stands.
  FadingPanel(Object& canvas, std::string name, std::function<void()> tapped = {});

  /// The parent of what it shows; it covers the screen.
  Object& Content() const { return content_; }
  /// From the start of its opening to the end of its closing.
  bool IsOut() const { return root_.IsActive(); }

  void Open(std::function<void()> then);
  void Close(std::function<void()> then);

 private:
  Object& root_;
  Object& backdrop_;
  Object& content_;
  bool closing_ = false;
};

}  // namespace tavomi
