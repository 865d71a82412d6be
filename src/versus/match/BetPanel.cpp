/*
 * Builds the bet panel as one object tree, slides it in and out, and recolours its banner, arrows
 * and buttons. Create parks the panel below the screen and attaches the component, whose
 * constructor then fills that same object with columns, buttons and labels. Nothing here reacts to
 * a touch or compares offers: the controls are public so that a controller can wire them.
 * ShowMismatch sets the alarm look, ResetTopBanner takes it back, and ShowDecision runs that reset
 * before it locks the steps.
 */
#include "versus/match/BetPanel.h"

#include "badges/loadout/RollingNumber.h"
#include "board/hud/DrawOrders.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kSize{960, 1220};
constexpr float kRestY = 40, kAboveY = 1950, kBelowY = -2050;

constexpr float kUpY = BetColumn::kAmountY + 150, kDownY = BetColumn::kAmountY - 150;
constexpr Vec2 kStepSize{280, 116};
constexpr float kArrowSize = 72;
constexpr Paint kIdleArrow = palette::kRaised;
constexpr float kCornerY = 480;

Slab& AddBanner(Object& panel) {
  AddPicture(panel, {0, kSize.y / 2 + 130}, {420, 200}, "versus/stake");
  return AddSlab(panel, {0, kSize.y / 2}, {640, 124}, palette::kGold, kFullyRound);
}

}  // namespace

BetPanel& BetPanel::Create(Object& canvas, const Bettor& me, const Bettor& opponent, int seconds) {
  const BuildScope scope;
  Object& panel = AddPanel(canvas, "BetPanel", {0, kBelowY}, kSize);
  // Over the sheet with which the loadout has locked itself.
  panel.order = order::kPopups + 1;
  return panel.Add<BetPanel>(me, opponent, seconds);
}

// Members are initialised in the order of their declaration, so banner_ has to stay declared
// before title_, which is built on the banner's face. The plus and minus on the own side are
// buttons, while the arrows on the opponent's side are mere icons.
BetPanel::BetPanel(const Bettor& me, const Bettor& opponent, int seconds)
    : mine(GetObject(), -1, me),
      theirs(GetObject(), 1, opponent),
      up(AddIconButton(GetObject(), "BetUp", {-BetColumn::kX, kUpY}, kStepSize, icons::kPlus,
                       palette::kBlue)),
      down(AddIconButton(GetObject(), "BetDown", {-BetColumn::kX, kDownY}, kStepSize, icons::kMinus,
                         palette::kBlue)),
      confirm(
          AddButton(GetObject(), "BetConfirm", {0, -365}, {860, 150}, GetText("BetBtn"), palette::kGreen)),
      cancel(AddButton(GetObject(), "BetCancel", {0, -515}, {860, 112}, GetText("BetCancelBtn"))),
      back(AddRoundButton(GetObject(), "BetBack", {-385, kCornerY}, 110, icons::kBack)),
      counter(GetObject().AddChild("Counter", {375, kCornerY}, {130, 84}).Add<RollingNumber>(seconds)),
      opUp_(AddIcon(GetObject(), {BetColumn::kX, kUpY}, kArrowSize, icons::kArrowUp, kIdleArrow)),
      opDown_(AddIcon(GetObject(), {BetColumn::kX, kDownY}, kArrowSize, icons::kArrowDown, kIdleArrow)),
      banner_(AddBanner(GetObject())),
      title_(AddLabel(banner_.Face(), {}, {570, 100}, GetText("BetTitle"),
                      type::kHeading.In(palette::kOnAccent))) {
  AddPicture(GetObject(), {0, 420}, {90, 130}, "versus/bolt");
}

Tween BetPanel::SlideIn() const {
  return tween::MoveY(GetObject(), kRestY, 0.5f).With(Ease::OutBack).Delay(0.2f);
}

// The running tween is cancelled first, since a slide-in that has not finished would go on moving
// the same y.
void BetPanel::SlideOut(bool intoMatch) const {
  GetObject().touchable = false;
  tween::Cancel(GetObject());
  tween::MoveY(GetObject(), intoMatch ? kAboveY : kBelowY, 0.4f).With(Ease::InBack);
}

// Call it for unequal offers only, because false always marks the down arrow. With an own 50
// against 80, ownIsLower is true: the opponent's up arrow turns green and the down arrow goes
// idle.
void BetPanel::ShowMismatch(bool ownIsLower) {
  banner_.SetPaint(palette::kRed);
  title_.text = GetText("BetNoMatchTitle");
  Skin(opUp_, ownIsLower ? palette::kGreenText : kIdleArrow);
  Skin(opDown_, ownIsLower ? kIdleArrow : palette::kRedText);
  // Repeated mismatches refresh the colours at once, but do not stack a second scale tween on the
  // banner.
  if (!pulse_.IsRunning()) pulse_ = tween::Scale(banner_.GetObject(), 1.1f, 0.1f).PingPong(4);
}

void BetPanel::ResetTopBanner() const {
  banner_.SetPaint(palette::kGold);
  title_.text = GetText("BetTitle");
  Skin(opUp_, kIdleArrow);
  Skin(opDown_, kIdleArrow);
}

// The confirm button doubles as the display of the reason. The cancel button stays as it is, as a
// decided stake can still be cancelled.
void BetPanel::ShowDecision(std::string reason) const {
  ResetTopBanner();
  confirm.SetText(std::move(reason));
  up.SetInteractable(false);
  down.SetInteractable(false);
}

}  // namespace tavomi
