/*
 * Lays out the opening buttons in two columns and slides them in and out, the lower rows starting
 * later. Everything is built off to the side and waits there for SlideIn. The layout depends on
 * whether versus exists: without it the store moves up beside the challenges, and the daily button
 * has the third row to itself.
 */
#include "menus/main/MainSection.h"

#include "core/PrefKeys.h"
#include "menus/main/MenuSection.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

constexpr float kColumnX = 181;
// The columns rest at -181 and 181, which is 362 apart. Keeping the same 362 between the hidden
// places makes a pair travel the same distance.
constexpr float kHiddenRight = kHiddenPos + 2 * kColumnX;
// The outer edge of a half button lies at 181 + (kMenuWidth - 362) / 2, which is kMenuWidth / 2,
// flush with the wide Play button.
constexpr Vec2 kHalf{kMenuWidth - 2 * kColumnX, 170};
constexpr float kPlayY = 190, kSecondRowY = -20, kThirdRowY = -210, kSmallRowY = -460;

/// The small buttons slide with the big one.
Object& AddPlayRow(Object& canvas, const MenuAction& selected) {
  Object& row = canvas.AddChild("PlayRow", {kHiddenPos, 0});
  AddMenuButton(row, BtnCode::Play, {0, kPlayY}, {kMenuWidth, 210}, selected).SetTextSize(88);
  float x = -330;
  for (const BtnCode code : {BtnCode::Scores, BtnCode::Settings, BtnCode::Tutorials, BtnCode::About}) {
    AddSmallMenuButton(row, code, {std::exchange(x, x + 220), kSmallRowY}, selected);
  }
  return row;
}

Object* AddVersus(Object& canvas, const MenuAction& selected) {
  if (Prefs::GetInt(pref::kUserOver13) <= 0) return nullptr;
  return &AddMenuButton(canvas, BtnCode::Versus, {kHiddenPos, kSecondRowY}, kHalf, selected)
              .SetTextSize(50)
              .GetObject();
}

/// A button alone in its row reaches into the other column. `side` is its own column: -1 or 1.
void SetWidth(Button& button, float side, float width) {
  Object& object = button.GetObject();
  object.size.x = width;
  // Moves the pivot so that the outer edge stays put at any width. For side 1 the right edge lies
  // (1 - pivot) * width from the position, which always comes to kHalf.x / 2; at the half width
  // the pivot is 0.5 again.
  object.pivot.x = 0.5f + side * (0.5f - kHalf.x / 2 / width);
  button.SetText(button.Caption().text);
}

}  // namespace

MainSection::MainSection(Object& canvas, const MenuAction& selected)
    : play_(AddPlayRow(canvas, selected)),
      versus_(AddVersus(canvas, selected)),
      challenges_(AddMenuButton(canvas, BtnCode::Challenges, {kHiddenRight, kSecondRowY}, kHalf, selected)
                      .SetTextSize(50)
                      .GetObject()),
      store_(AddMenuButton(canvas, BtnCode::Store, {kHiddenRight, versus_ ? kThirdRowY : kSecondRowY}, kHalf,
                           selected)
                 .SetTextSize(50)),
      daily_(AddMenuButton(canvas, BtnCode::DailyReward, {kHiddenPos, kThirdRowY}, kHalf, selected)
                 .SetTextSize(40)) {
  daily_.GetObject().SetActive(false);
  // With versus the store is alone in the third row until the daily button shows. Without it the
  // daily button is, and stays wide.
  SetWidth(versus_ ? store_ : daily_, versus_ ? 1 : -1, kMenuWidth);
}

void MainSection::SlideIn(float delay, std::function<void()> then) {
  SlideInTo(play_, 0, delay);
  if (versus_) SlideInTo(*versus_, -kColumnX, delay + 0.1f);
  SlideInTo(challenges_, versus_ ? kColumnX : -kColumnX, delay + 0.1f);
  if (daily_.GetObject().IsActive()) SlideInTo(daily_.GetObject(), -kColumnX, delay + StoreDelay());
  // No button starts later than the store, so its arrival ends the whole slide.
  SlideInTo(store_.GetObject(), kColumnX, delay + StoreDelay()).Then(std::move(then));
}

void MainSection::SlideOut(std::function<void()> then) {
  SlideOutTo(play_, kHiddenPos, 0);
  if (versus_) SlideOutTo(*versus_, kHiddenPos, 0.1f);
  SlideOutTo(challenges_, kHiddenRight, 0.1f);
  SlideOutTo(daily_.GetObject(), kHiddenPos, 0.2f);
  SlideOutTo(store_.GetObject(), kHiddenRight, StoreDelay()).Then(std::move(then));
}

void MainSection::ShowDailyButton() {
  daily_.GetObject().SetActive(true);
  SlideInTo(daily_.GetObject(), -kColumnX, 0);
  if (!versus_) return;
  // The store gives up the left column while the daily button slides into it, in half the time.
  tween::Value(store_, kMenuWidth, kHalf.x, kAnimTime / 2, [this](float width) {
    SetWidth(store_, 1, width);
  }).With(Ease::OutCubic);
}

}  // namespace tavomi
