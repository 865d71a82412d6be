#include "store/daily/DailyBalance.h"

#include "core/profile/DataControl.h"
#include "engine/draw/Clipper.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kPlusSize{220, 96};
/// In the window that clips it: below it, and beyond its left edge, where the balance is.
constexpr Vec2 kPlusStart{18, -100};
constexpr float kPlusEndX = -220;

Object& AddPlusWindow(Object& parent) {
  Object& window = parent.AddChild("PlusWindow", {290, 0}, kPlusSize);
  window.Add<Clipper>();
  return window;
}

}  // namespace

DailyBalance::DailyBalance()
    : amount_(AddCoinAmount(AddBox(GetObject(), {}, {360, 104}, palette::kWell, kFullyRound).GetObject(), {},
                            {320, 90}, 0)),
      plus_(AddLabel(AddPlusWindow(GetObject()), kPlusStart, kPlusSize, {},
                     type::kHeading.In(palette::kGreenText).Left())) {}

void DailyBalance::Refresh() { amount_.Set(Data().profile.TotalScore); }

void DailyBalance::AnimPlusTxt(int coins) {
  StopRoutines();
  tween::Cancel(plus_.GetObject());
  tween::Cancel(amount_.GetObject());
  amount_.GetObject().scale = Vec2(1);
  amount_.Set(Data().profile.TotalScore - coins);
  Run(Add(coins));
}

Routine DailyBalance::Add(int coins) {
  Object& plus = plus_.GetObject();
  Object& amount = amount_.GetObject();
  plus.position = kPlusStart;
  plus_.text = fmt::format("+ {}", coins);
  tween::MoveY(plus, 0, 0.3f).With(Ease::OutCubic);
  co_await Seconds(1.8f);
  tween::MoveX(plus, kPlusEndX, 0.3f).With(Ease::InCubic);
  co_await Seconds(0.15f);
  tween::Scale(amount, 1.2f, 0.16f).With(Ease::OutCubic);
  co_await Seconds(0.16f);
  Refresh();
  tween::Scale(amount, 1, 0.15f).With(Ease::OutCubic);
}

}  // namespace tavomi
