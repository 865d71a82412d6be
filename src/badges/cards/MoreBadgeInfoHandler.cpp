#include "badges/cards/MoreBadgeInfoHandler.h"

#include "badges/cards/CardSubjects.h"
#include "badges/cards/Figure.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/badges/Catalogue.h"
#include "core/text/LangManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr int kOrder = 35;
constexpr Vec2 kSize{950, 1300};
constexpr float kShownY = -75, kHiddenY = -2200;
constexpr float kTextWidth = 840;
/// What lies behind a card stays in sight: the badge lesson's own shade, under which its tank card opens
/// without one of its own, is as dark.
constexpr float kBackPanelAlpha = 0.4f;
/// In cells: where the subject's picture stands above the title, and how large it is.
constexpr Vec2 kIconPlace{0, (kSize.y / 2 + 150) / Figure::kCell};
constexpr float kIconSize = 2.1f;

}  // namespace

MoreBadgeInfoHandler& AddInfoCard(Object& canvas) {
  Object& object = canvas.AddChild("InfoCard").Stretch();
  object.order = kOrder;
  return object.Add<MoreBadgeInfoHandler>();
}

MoreBadgeInfoHandler::MoreBadgeInfoHandler() : backPanel_(AddDimmer(GetObject(), "InfoCardBackPanel")) {}

bool MoreBadgeInfoHandler::ShowMoreInfo(BadgeId badge, CardOpening opening) {
  if (phase_ != Phase::Hidden || !IsBadge(badge)) return false;
  Open(SubjectOf(badge), palette::kAmber, opening);
  Figure(*popup_).Badge(kIconPlace, badge, kIconSize);

  const std::string kind = IsPassive(badge) ? "<sprite=badges/cards/auto> " + GetText("BadgeAuto")
                                            : "<sprite=badges/cards/manual> " + GetText("BadgeManual");
  AddLabel(*popup_, {0, 545}, {kTextWidth, 54}, kind, type::kCaption.Sized(36));
  AnalyticsManager::LogEvent(Event::Badge_Info_Panel, {{EventProperty::Badge, AnalyticsTypeOf(badge)}});
  return true;
}

bool MoreBadgeInfoHandler::ShowMoreInfo(TrapType trap, CardOpening opening) {
  if (phase_ != Phase::Hidden) return false;
  Open(SubjectOf(trap), Color::Hex(0xc9394a), opening);
  Figure(*popup_).Trap(kIconPlace, trap).scale *= 0.9f * kIconSize;
  return true;
}

void MoreBadgeInfoHandler::Open(const CardSubject& subject, Color banner, CardOpening opening) {
  Object& popup = AddPanel(GetObject(), "InfoCardPopup", {0, kHiddenY}, kSize);
  popup_ = popup;
  AddTitlePill(popup, GetText(subject.title), banner, 715);
  AddLabel(popup, {0, 430}, {kTextWidth, 170}, GetText(subject.topDesc));
  subject.draw(Figure(AddBox(popup, {0, 65}, Figure::kSize, Figure::kGround).GetObject()));
  AddLabel(popup, {0, -315}, {kTextWidth, 190}, GetText(subject.bottomDesc), type::kQuiet.Sized(40));
  AddButton(popup, "InfoCardClose", {0, -520}, {420, 140}, "", palette::kGreen)
      .SetIcon(icons::kCheck)
      .OnClick([this] { DimissMoreInfo(); });

  phase_ = Phase::Opening;
  tweenTime_ = opening.seconds;
  backPanel_.Show(0);
  tween::MoveY(popup, kShownY, opening.seconds)
      .With(Ease::OutQuart)
      .Delay(opening.delay)
      .OnStart([this, opening] {
        AudioManager::PopupIn();
        if (opening.dims) backPanel_.Show(kBackPanelAlpha);
      })
      .Then([this] { phase_ = Phase::Open; });
}

void MoreBadgeInfoHandler::DimissMoreInfo() {
  if (phase_ == Phase::Open) ForceDismiss();
}

void MoreBadgeInfoHandler::ForceDismiss() {
  if (phase_ != Phase::Opening && phase_ != Phase::Open) return;
  phase_ = Phase::Closing;
  AudioManager::PopupOut();
  backPanel_.Hide();
  tween::Cancel(*popup_);
  tween::MoveY(*popup_, kHiddenY, tweenTime_).With(Ease::InCubic).Then([this] {
    popup_->Destroy();
    phase_ = Phase::Hidden;
    onClosed.CallOnce();
  });
  onClosing.CallOnce();
}

}  // namespace tavomi
