#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tavomi {

/// Translates the label of its object once, on its first frame, and then removes itself. When the table
/// has no text for the key, the label keeps its own.
class MenuLanghandler : public Component {
 public:
  explicit MenuLanghandler(std::string key) : key_(std::move(key)) {}

  void OnFirstFrame() override;

 private:
  std::string key_;
};

}  // namespace tavomi
