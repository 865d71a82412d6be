/*
 * Shows the present task on a bar that slides out from behind a speaker picture. The bar lives in
 * a clipped slot that starts at the speaker's middle, so moving it left hides it. A swap cancels
 * the running slide, sends an active bar out, then fills it in and brings it back. The text and
 * width come first, because the bar's hidden position is worked out from that width.
 */
#include "match/challenges/hud/ConditionBar.h"

#include "core/profile/DataControl.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Clipper.h"
#include "match/challenges/hud/ChallengeHud.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

struct ConditionLook {
  ChallengeType condition;
  std::string_view key;
  Color color;
  /// By language.
  std::array<float, kLanguageCount> widths;
};

constexpr ConditionLook kLooks[] = {
    {ChallengeType::StartsWith,
     TextKey("StartsWithConditionTxt"),
     Color::Bytes(255, 178, 67),
     {707, 734, 713, 735, 815, 715, 635}},
    {ChallengeType::EndsWith,
     TextKey("EndsWithConditionTxt"),
     Color::Bytes(131, 171, 234),
     {665, 731, 856, 740, 605, 631, 725}},
    {ChallengeType::HasLetter,
     TextKey("ContainsConditionTxt"),
     Color::Bytes(24, 178, 163),
     {632, 632, 632, 632, 600, 632, 632}},
    {ChallengeType::CantHaveLetter,
     TextKey("WithoutConditionTxt"),
     Color::Bytes(229, 76, 88),
     {594, 412, 685, 707, 450, 475, 500}},
};

constexpr float kGroupHiddenX = -200;
constexpr float kGroupX = 15;
constexpr float kBarX = -60;
/// From the bar's left end to where the speaker no longer covers it.
constexpr float kBehindSpeaker = 196;
constexpr float kChipSize = 86;
constexpr float kMargin = 12;
constexpr float kSpeakerX = 62;

/// Shows only what is right of the speaker's middle, so that the bar comes out from behind it.
Object& AddSlot(Object& group) {
  // The window starts at the speaker's middle and the origin is moved back by as much, so the
  // bar's x still counts from the group's left edge.
  Object& window = group.AddChild("Slot", {kSpeakerX, 0}, {1080, 200});
  window.pivot.x = 0;
  window.Add<Clipper>();
  return window.AddChild("Origin", {-kSpeakerX, 0}).Anchor({0, 0.5f});
}

}  // namespace

ConditionBar::ConditionBar(Object& band)
    : group_(band.AddChild("ConditionGroup", {kGroupHiddenX, 0}).Anchor({0, 0.5f})),
      bar_(AddSlab(AddSlot(group_), {}, {0, ChallengeHud::kBarHeight}, kWhite)),
      caption_(AddLabel(bar_.Face(), {}, {}, "", type::kHeading.In(palette::kOnAccent)).NoWrap()),
      letterChip_(AddBox(bar_.Face(), {-kMargin - kChipSize / 2, 0}, Vec2(kChipSize), palette::kOnAccent, 22)
                      .GetObject()
                      .Anchor({1, 0.5f})),
      letter_(AddLabel(letterChip_, {}, Vec2(100), "", type::kHeading.Sized(70).In(kWhite)).NoWrap()) {
  // With the pivot at the left end, a new width extends the bar to the right, and x = -width puts
  // it wholly outside the window.
  bar_.GetObject().pivot.x = 0;
  bar_.GetObject().SetActive(false);
  caption_.GetObject().Anchor({0, 0.5f}).pivot.x = 0;
  // At rest the bar starts at -60, so the caption begins at 136, just past the speaker's edge at
  // 62 + 68 = 130.
  caption_.GetObject().position.x = kBehindSpeaker;
  AddPicture(group_, {kSpeakerX, 0}, Vec2(136), "challenges/speaker");
}

bool ConditionBar::CanTell(const ChallengeTask& task) {
  return task.AsksForWord() || std::ranges::count(kLooks, task.condition, &ConditionLook::condition) > 0;
}

Tween ConditionBar::SlideIn() const { return tween::MoveX(group_, kGroupX, 0.3f).With(Ease::OutCubic); }

void ConditionBar::SwapConditionOnBar(const ChallengeTask& task) {
  // A task without a look leaves the bar as it was.
  if (!CanTell(task)) return;
  Object& bar = bar_.GetObject();
  // An earlier swap must not finish after this one and bring back its own task.
  slide_.Cancel();
  if (!bar.IsActive()) return AnimInConditionBar(task);
  // The task is captured by value, as the caller's may be gone once the bar has left.
  slide_ = tween::MoveX(bar, -bar.size.x, 0.2f).With(Ease::InCubic).Then([this, task] {
    AnimInConditionBar(task);
  });
}

void ConditionBar::AnimInConditionBar(const ChallengeTask& task) {
  if (task.AsksForWord()) {
    ShowWord(task.wordForChallenge);
  } else {
    ShowLetterCondition(task.condition, task.letterForChallenge);
  }
  letterChip_.SetActive(!task.AsksForWord());

  Object& bar = bar_.GetObject();
  // Needs the width that the Show methods have just set. A word of 3 letters gives 58 * 3 + 240 =
  // 414, less 196 + 24, which leaves the caption 194.
  const float taken = kBehindSpeaker + 2 * kMargin + (task.AsksForWord() ? 0 : kChipSize);
  caption_.GetObject().size = {bar.size.x - taken, 96};
  bar.position.x = -bar.size.x;
  bar.SetActive(true);
  slide_ = tween::MoveX(bar, kBarX, 0.2f).With(Ease::OutCubic).Delay(0.1f);
}

void ConditionBar::ShowWord(const std::string& word) const {
  constexpr float kLetterWidth = 58;
  caption_.text.clear();
  for (const char32_t letter : utf8::Decode(word)) caption_.text += " " + utf8::Encode(utf8::ToUpper(letter));
  bar_.GetObject().size.x = kLetterWidth * static_cast<float>(utf8::Length(word)) + 240;
  bar_.SetPaint(kWhite);
}

void ConditionBar::ShowLetterCondition(ChallengeType condition, char32_t letter) const {
  // The condition must be in kLooks; CanTell has already turned away the others.
  const ConditionLook& look = *std::ranges::find(kLooks, condition, &ConditionLook::condition);
  caption_.text = GetText(look.key);
  letter_.text = utf8::Encode(utf8::ToUpper(letter));
  bar_.GetObject().size.x = look.widths[LanguageIndex(Data().langVal)];
  bar_.SetPaint(look.color);
}

}  // namespace tavomi
