#pragma once

#include "engine/base/Lifetime.h"

namespace tavomi {

/// Where a folder asks one above it. `Rules` is a class whose own answers are those of a game
/// without that feature; they hold until a component that derives from it connects itself.
template <class Rules>
class Port {
 public:
  template <class Implementation>
  void Connect(Implementation& implementation) {
    connected_ = Ref<Rules>(implementation, implementation.Life());
  }

  bool IsConnected() const { return static_cast<bool>(connected_); }
  Rules* operator->() { return connected_ ? connected_.Get() : &absent_; }

 private:
  Rules absent_;
  Ref<Rules> connected_;
};

}  // namespace tavomi
