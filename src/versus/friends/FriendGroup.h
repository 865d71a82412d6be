#pragma once

#include <span>

#include "engine/scene/Object.h"

namespace tavomi {

class FriendListEntryScript;
class Label;

/// The friends who are online, or those who are not, under a header that folds them away.
class FriendGroup {
 public:
  static constexpr float kHeaderHeight = 120;

  FriendGroup(Object& list, bool online, std::function<void()> onHeaderPressed);

  /// Takes those of the rows that are its own, in their order, and hangs itself `top` below the list's top
  /// edge. Returns its height.
  float Arrange(std::span<FriendListEntryScript* const> rows, float top);
  /// Does nothing to an empty group. `Arrange` must follow.
  void Toggle();
  bool IsOpen() const { return open_; }

 private:
  bool online_;
  Object& root_;
  Object& header_;
  Label& title_;
  Object& arrow_;
  int count_ = 0;
  bool open_ = true;
};

}  // namespace tavomi
