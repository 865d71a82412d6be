/*
 * Runs the slides of the versus tutorial on one canvas, where each slide shows some of the objects
 * the constructor made and hides the others. A press locks the buttons and fades a cover in; once
 * that is opaque, `SlideSwap` changes the slide beneath it, fades the cover out and unlocks. Going
 * forward from the last slide stores the progress and loads the next scene instead.
 * `canChangeSlide_` and `curSlide_` carry the state between these steps.
 */
#include "versus/tutorial/VsTutorialHandler.h"

#include "core/PrefKeys.h"
#include "core/SceneIndex.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "engine/anim/Tween.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Scenes.h"
#include "platform/Prefs.h"
#include "versus/tutorial/SummonDemo.h"
#include "versus/tutorial/VsTutoStage.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kOpeningSeconds = 0.6f, kFadeSeconds = 0.2f;
constexpr Vec2 kButtonPosition{383, 781};
constexpr Vec2 kButtonSize{270, 124};
constexpr Vec2 kTextSize{900, 300};

struct SlideInfo {
  std::string_view text;
  float textY;
  /// Sent on going forward from this slide.
  Event event;
};

// Indexed by the value of `Slide`, so the order here must follow that enum.
constexpr SlideInfo kSlides[] = {
    {TextKey("VsTutoSlide1Top"), 293, Event::Versus_Tuto_0_Introduction},
    {TextKey("VsTutoSlide2Top"), 335, Event::Versus_Tuto_1_Weapons},
    {TextKey("VsTutoSlide3Top"), 335, Event::Versus_Tuto_2_Send_Traps},
    {TextKey("VsTutoSlide4Top"), 512, Event::Versus_Tuto_3_Weapon_Types},
};

struct Weapon {
  Face face;
  std::string_view name;
};

/// From those that short words bring to those that long ones do.
constexpr Weapon kWeapons[] = {
    {Face::SummonIce, TextKey("MenuBtnIceTuto")},    {Face::SummonGhost, TextKey("MenuBtnEyeTuto")},
    {Face::SummonBomb, TextKey("MenuBtnBombTuto")},  {Face::SummonSpy, TextKey("MenuBtnSpyTuto")},
    {Face::SummonMagnet, TextKey("MenuBtnMagTuto")}, {Face::SummonBig, TextKey("MenuBtnBigTuto")},
};

Object& AddRivals(Object& canvas) {
  Object& rivals = canvas.AddChild("TutoRivals");
  AddLabel(rivals, {0, 590}, {900, 200}, GetText("MenuBtnVsTuto"),
           type::kTitle.Sized(120).In(palette::kBlueText));
  AddPicture(rivals, {0, -190}, {900, 580}, "versus/rivals");
  return rivals;
}

Object& AddSummons(Object& canvas) {
  constexpr int kColumns = 3;
  constexpr Vec2 kFirstCard{-320, 120}, kPitch{320, -380};
  Object& summons = canvas.AddChild("TutoSummons");
  for (int i = 0; i < std::ssize(kWeapons); ++i) {
    // Fills rows of three from the top left: card 4 is in column 1 of row 1, at (0, -260).
    const Vec2 place = kFirstCard + kPitch * Vec2(i % kColumns, i / kColumns);
    Object& card = AddBox(summons, place, {296, 356}, palette::kPanel).GetObject();
    const std::string name = GetText(kWeapons[i].name);
    // The tile shows the first letter of the translated name, which therefore must not be empty.
    // Decoding comes first because a letter may take several bytes.
    AddDemoTile(card, {0, 44}, 150, kWeapons[i].face, utf8::Decode(name).front());
    AddLabel(card, {0, -120}, {270, 70}, name, type::kValue.Sized(44));
  }
  return summons;
}

void Finish() {
  // A stored 3 marks a replay and is left as it is, while 1 or 2 ends up as 2 and leads to the
  // lobby.
  const bool replay = Prefs::GetInt(pref::kVsTuto) > kVsTutoSeen;
  if (!replay) Prefs::SetInt(pref::kVsTuto, kVsTutoSeen);
  Scenes::Get().Load(static_cast<int>(replay ? SceneIndex::MainMenu : SceneIndex::VersusLobby));
}

}  // namespace

void BuildVsTutorialScene() { CreateScreen().Add<VsTutorialHandler>(); }

// The cover is created last so that it lies over all the slides and buttons. It is in place from
// the start, and `OnFirstFrame` fades it away.
VsTutorialHandler::VsTutorialHandler()
    : tutoRivals_(AddRivals(GetObject())),
      tutoTiles_(GetObject().AddChild("TutoTiles").Add<SummonDemo>()),
      tutoSummons_(AddSummons(GetObject())),
      topTxt_(AddLabel(GetObject(), {}, kTextSize, "", type::kHeading.Sized(60))),
      bottomTxt_(AddLabel(GetObject(), {0, -640}, kTextSize, GetText("VsTutoSlide4Down"), type::kQuiet)),
      prevBtn_(AddButton(GetObject(), "Back", kButtonPosition * Vec2(-1, 1), kButtonSize,
                         GetText("SoloTutoBackBtn"))),
      nextBtn_(AddButton(GetObject(), "Next", kButtonPosition, kButtonSize, "", palette::kGreen)),
      okBtn_(AddButton(GetObject(), "Ok", {0, -680}, {560, 170}, GetText("Ok"), palette::kGreen)),
      fadePanel_(AddBox(GetObject(), {}, {}, palette::kBackground, 0).GetObject().Stretch()) {
  prevBtn_.OnClick([this] { BtnPressed(false); });
  nextBtn_.OnClick([this] { BtnPressed(true); });
  okBtn_.OnClick([this] { BtnPressed(true); });
}

void VsTutorialHandler::OnFirstFrame() {
  ShowSlide();
  FadeCover(0, kOpeningSeconds);
  canChangeSlide_ = true;
  // A value that is already there must stay, because `Finish` reads it to tell a replay from a
  // first visit.
  if (!Prefs::HasKey(pref::kVsTuto)) Prefs::SetInt(pref::kVsTuto, kVsTutoOpened);
}

void VsTutorialHandler::BtnPressed(bool next) {
  // Presses during a fade are dropped, so a quick double tap moves one slide. Refusing to go back
  // from the first slide keeps the index from falling below 0.
  if (!canChangeSlide_ || (!next && curSlide_ == Slide::Introduction)) return;
  canChangeSlide_ = false;
  // The swap waits until the cover is opaque, which hides the change of content.
  FadeCover(1, kFadeSeconds).Then([this, next] { SlideSwap(next); });
  AudioManager::AudioTouch();
}

void VsTutorialHandler::SlideSwap(bool next) {
  // Logged before `curSlide_` changes, so the event belongs to the slide being left. Going back
  // logs nothing.
  if (next) AnalyticsManager::LogEvent(kSlides[static_cast<int>(curSlide_)].event);
  // The lock stays on and the cover stays opaque here, so no further press can call `Finish` again
  // while the scene changes.
  if (next && curSlide_ == Slide::WeaponTypes) return Finish();
  curSlide_ = Slide{static_cast<int>(curSlide_) + (next ? 1 : -1)};
  ShowSlide();
  FadeCover(0, kFadeSeconds).Then([this] { canChangeSlide_ = true; });
}

void VsTutorialHandler::ShowSlide() {
  const SlideInfo& slide = kSlides[static_cast<int>(curSlide_)];
  const bool first = curSlide_ == Slide::Introduction, last = curSlide_ == Slide::WeaponTypes;
  topTxt_.text = GetText(slide.text);
  topTxt_.GetObject().position.y = slide.textY;
  bottomTxt_.GetObject().SetActive(last);

  // The first slide has the one wide button; the others have the back and next pair in its stead.
  okBtn_.GetObject().SetActive(first);
  prevBtn_.GetObject().SetActive(!first);
  nextBtn_.GetObject().SetActive(!first);
  nextBtn_.SetText(last ? GetText("SoloTutoEndBtn") : GetText("SoloTutoNextBtn"));

  tutoRivals_.SetActive(first);
  tutoSummons_.SetActive(last);
  tutoTiles_.GetObject().SetActive(!first && !last);
  // The two middle slides share one demo. Each call resets it, so going back from the played word
  // also stops the hand.
  if (curSlide_ == Slide::Weapons) tutoTiles_.PointOutSummons();
  if (curSlide_ == Slide::SendTraps) tutoTiles_.PlayWord();
}

Tween VsTutorialHandler::FadeCover(float alpha, float seconds) {
  // A fade that is still running, such as the opening one, would compete with the new one for the
  // same alpha.
  tween::Cancel(fadePanel_);
  return tween::Fade(fadePanel_, alpha, seconds);
}

}  // namespace tavomi
