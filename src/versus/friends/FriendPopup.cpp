/*
 * Builds one panel that serves for each step of adding or deleting friends, and slides it between
 * the middle of its parent and a place far below. Say fills in the texts, face and colours, and
 * AskForNumber adds the input field on top of that. What a press means is left to the owner's
 * callbacks.
 */
#include "versus/friends/FriendPopup.h"

#include "engine/ui/TextField.h"
#include "online/BackendManager.h"
#include "versus/lobby/base/FormField.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kSize{950, 680};
constexpr float kUpY = 0, kDownY = -1650;
constexpr float kSlideSeconds = 0.25f;
constexpr float kButtonsY = -215;
constexpr Paint kFailedPaint{Color::Hex(0x692f41), Color::Hex(0xfbdfe1)};
constexpr Sprite kHappyFace{"result/face-happy"}, kSadFace{"result/face-sad"};

}  // namespace

// The main callback is copied twice, for the button and for submitting the field, so both ways of
// confirming do the same.
FriendPopup::FriendPopup(Object& parent, const std::function<void()>& onMainButton,
                         std::function<void()> onCancel)
    : backdrop_(AddDimmer(parent, "AddFriendBackdrop")),
      panel_(AddPanel(parent, "AddFriendPopup", {0, kDownY}, kSize)),
      face_(AddPicture(panel_, {0, kSize.y / 2}, Vec2(180), kHappyFace)),
      title_(AddLabel(panel_, {0, 180}, {800, 90}, "", type::kHeading)),
      description_(AddLabel(panel_, {0, 5}, {800, 230}, "")),
      field_(AddFormField(panel_, "NewFriendInputField", {0, 45}, 800, GetText("AddFriendPlaceholder"))),
      ownNumber_(AddLabel(field_.GetObject(), {0, -115}, {800, 60}, "", type::kCaption)),
      mainButton_(
          AddButton(panel_, "AddFriendPopupButton", {90, kButtonsY}, {620, 150}, "", palette::kGreen)) {
  field_.OnSubmit(onMainButton);
  mainButton_.OnClick(onMainButton);
  AddIconButton(panel_, "AddFriendPopupCancel", {-325, kButtonsY}, Vec2(150), icons::kClose, palette::kRed)
      .OnClick(std::move(onCancel));
  panel_.SetActive(false);
}

void FriendPopup::AskForNumber() {
  // Say hides the field, so it has to come before the field is switched on. The description stays
  // empty because the field takes its place.
  Say(GetText("AddingFriendTitle"), "", GetText("FriendAddBtn"), Look::Happy);
  field_.GetObject().SetActive(true);
  const std::int64_t mine = BackendManager::Instance().record.myUserNumber;
  ownNumber_.text = mine > 0 ? GetText("AddFriendOwnIdTxt", std::to_string(mine)) : "";
}

// Sets the whole look each time, so the paint of an earlier failure doesn't linger. The typed text
// is kept until Hide.
void FriendPopup::Say(std::string title, std::string description, std::string button, Look look) {
  field_.GetObject().SetActive(false);
  title_.text = std::move(title);
  description_.text = std::move(description);
  mainButton_.SetText(std::move(button));
  face_.SetSprite(look == Look::Happy ? kHappyFace : kSadFace);
  Skin(*panel_.Get<RoundedRect>(), look == Look::Failed ? kFailedPaint : palette::kPanel);
}

std::string FriendPopup::Typed() const { return field_.Trimmed(); }

void FriendPopup::SlideUp() {
  backdrop_.Show(Dimmer::kAlpha, kSlideSeconds);
  panel_.SetActive(true);
  slide_.Cancel();
  slide_ = tween::MoveY(panel_, kUpY, kSlideSeconds).With(Ease::OutCubic);
}

void FriendPopup::SlideDown() {
  backdrop_.Hide(kSlideSeconds);
  slide_.Cancel();
  slide_ = tween::MoveY(panel_, kDownY, kSlideSeconds).With(Ease::InCubic).Then(*this, [this] { Hide(); });
}

// Also the end of SlideDown. Moving the panel back down lets the next SlideUp start from below,
// and emptying the field drops the last number.
void FriendPopup::Hide() {
  slide_.Cancel();
  backdrop_.Hide(0);
  panel_.position.y = kDownY;
  panel_.SetActive(false);
  field_.Input().SetText("");
}

}  // namespace tavomi
