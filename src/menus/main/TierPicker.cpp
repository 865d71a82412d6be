/*
 * Lets the player choose a tier with the arrows and pin it. The picker may browse tiers that are
 * not yet reached, so it keeps its own selection apart from the one in the progress, which is
 * capped at the highest tier reached. Changing the tier unpins it, and the button and note are
 * redrawn from the stored flag.
 */
#include "menus/main/TierPicker.h"

#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "engine/draw/Clipper.h"
#include "widgets/MenuCoinScript.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kNoteSize{800, 56};
// The note is 56 high, as is its clipped slot, so a shift of 91 takes it completely out of view.
constexpr float kNoteHiddenY = -91;

Object& AddNote(Object& parent) {
  Object& slot = parent.AddChild("PinNote", {0, -160}, kNoteSize);
  slot.Add<Clipper>();
  return AddLabel(slot, {0, kNoteHiddenY}, kNoteSize, GetText("TierPinnedTxt"),
                  type::kCaption.In(palette::kAmberText))
      .GetObject();
}

}  // namespace

TierPicker::TierPicker(TextBlobScript& blob)
    : coin_(AddMenuCoin(GetObject(), {}, 240, blob)),
      pin_(AddRoundButton(GetObject(), "PinTier", {370, 0}, 110, "menu/pin").OnClick([this] {
        ChangeTierLock();
      })),
      note_(AddNote(GetObject())),
      maxTier_(Data().progress.GetTier()),
      tempSelectedTier_(Data().progress.selectedTier) {
  pin_.GetObject().SetActive(maxTier_ >= 2);
  // With fewer than two tiers the pin is hidden, so an old pin is cleared rather than left with no
  // way to undo it.
  if (maxTier_ < 2) Data().progress.lockTierChange = false;
  if (maxTier_ == 0) return;
  for (const bool lower : {true, false}) {
    Object& arrow = GetObject().AddChild(lower ? "TierDown" : "TierUp", {lower ? -215 : 215, 0}, {140, 180});
    AddIcon(arrow, {}, 110, lower ? icons::kChevronLeft : icons::kChevronRight, palette::kQuietText);
    MakePressable(arrow, [this, lower] { ChangeSelectedTier(lower); });
  }
}

void TierPicker::OnFirstFrame() { ShowPin(); }

// Wraps around at both ends: below 1 comes kMaxTier, and above kMaxTier comes 1.
void TierPicker::ChangeSelectedTier(bool lowerTier) {
  if (lowerTier) {
    tempSelectedTier_ = tempSelectedTier_ <= 1 ? kMaxTier : tempSelectedTier_ - 1;
  } else {
    tempSelectedTier_ = tempSelectedTier_ >= kMaxTier ? 1 : tempSelectedTier_ + 1;
  }

  Progression& progress = Data().progress;
  // With tier 2 reached and 3 on the coin, 2 is stored and the skill is left alone. It restarts at
  // 0 only for a tier that the player has.
  progress.selectedTier = std::min(tempSelectedTier_, maxTier_);
  if (tempSelectedTier_ <= maxTier_) progress.SetSkill(0);
  coin_.SetNewCoinTier(tempSelectedTier_);
  if (progress.lockTierChange) SetTierLocked(false);
}

void TierPicker::ChangeTierLock() {
  // A tier that is only being browsed cannot be pinned.
  if (tempSelectedTier_ <= maxTier_) SetTierLocked(!Data().progress.lockTierChange);
}

void TierPicker::SetTierLocked(bool pinned) {
  Data().progress.lockTierChange = pinned;
  AudioManager::AudioTouch();
  ShowPin();
}

void TierPicker::ShowPin() {
  const bool pinned = Data().progress.lockTierChange;
  pin_.SetPaint(pinned ? Paint(palette::kAmber) : palette::kRaised);
  pin_.Icon().GetObject().rotation = pinned ? 0 : -40;
  // Stops a slide still under way, so that quick presses do not leave two tweens pulling the note
  // in opposite directions.
  tween::Cancel(note_);
  tween::MoveY(note_, pinned ? 0 : kNoteHiddenY, 0.1f).With(pinned ? Ease::OutCubic : Ease::InCubic);
}

}  // namespace tavomi
