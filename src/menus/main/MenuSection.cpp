/*
 * Slides a column of rows in or out with a stagger, and keeps the section inactive while it is
 * away.
 */
#include "menus/main/MenuSection.h"

#include "menus/base/MainMenuBtns.h"

namespace tavomi {
namespace {

Tween SlideRows(const Object& root, Tween (*slide)(Object&, float, float), float x) {
  Tween last;
  // Row 0 starts at once, row 1 after 0.1 seconds, row 2 after 0.2. All take equally long, so the
  // last row's tween ends the slide.
  for (Object* row : root.Children()) last = slide(*row, x, 0.1f * static_cast<float>(row->SiblingIndex()));
  return last;
}

}  // namespace

Tween SlideInTo(Object& row, float x, float delay) {
  return tween::MoveX(row, x, kAnimTime).With(Ease::OutBack).Delay(delay);
}
Tween SlideOutTo(Object& row, float x, float delay) {
  return tween::MoveX(row, x, kAnimTime).With(Ease::InBack).Delay(delay);
}

MenuSection::MenuSection(Object& canvas, std::string name) : root_(canvas.AddChild(std::move(name))) {
  root_.SetActive(false);
}

Object& MenuSection::AddRow(float y) { return root_.AddChild("Row", {kHiddenPos, y}); }

void MenuSection::SlideIn(std::function<void()> then) {
  root_.SetActive(true);
  SlideRows(root_, SlideInTo, 0).Then(std::move(then));
}

void MenuSection::SlideOut(std::function<void()> then) {
  SlideRows(root_, SlideOutTo, kHiddenPos).Then([&root = root_, then = std::move(then)] {
    // Switched off before `then`, which may already bring in the next section.
    root.SetActive(false);
    then();
  });
}

}  // namespace tavomi
