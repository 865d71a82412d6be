#pragma once

#include "menus/base/MainMenuBtns.h"

namespace tavomi {

/// The buttons with which the main menu opens. Under 13 there is no versus, and the store takes its row.
class MainSection {
 public:
  MainSection(Object& canvas, const MenuAction& selected);

  /// Each calls `then` when the store's button has arrived.
  void SlideIn(float delay, std::function<void()> then);
  void SlideOut(std::function<void()> then);
  /// How long after the first button the store's starts.
  float StoreDelay() const { return versus_ ? 0.2f : 0.1f; }

  /// It stays inactive until `ShowDailyButton`, and its neighbour fills the row meanwhile.
  Button& DailyButton() const { return daily_; }
  void ShowDailyButton();

 private:
  Object& play_;
  Object* versus_;
  Object& challenges_;
  Button& store_;
  Button& daily_;
};

}  // namespace tavomi
