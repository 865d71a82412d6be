/*
 * Shows the last word sent, lets the player suggest it for the dictionary and explains this on a
 * card that slides in. The card takes the pause menu's canToggle_ flag while it moves and gives it
 * back when it stops, so the menu refuses taps meanwhile. The owner calls SetLastWordTyped when
 * its panel appears and Reset when it goes.
 */
#include "match/pause/WordSuggester.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/base/Utf8.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kInfoHiddenY = -1750;
constexpr float kSlideSeconds = 0.3f;

// Decodes whole letters rather than bytes, so accented ones stay intact: "cat" gives "C A T", and
// an empty word gives an empty string.
std::string Spaced(std::string_view word) {
  std::string spaced;
  for (char32_t letter : utf8::Decode(word)) {
    if (!spaced.empty()) spaced += ' ';
    utf8::Append(spaced, utf8::ToUpper(letter));
  }
  return spaced;
}

Label& AddLastWord(Object& row) {
  AddLabel(row, {0, 130}, {840, 50}, GetText("PauseLastWord"), type::kCaption);
  return AddLabel(AddBox(row, {0, 40}, {840, 110}).GetObject(), {}, {800, 100}, "-", type::kHeading);
}

}  // namespace

WordSuggester::WordSuggester(Object& row, Object& popupParent, bool& canToggle)
    : canToggle_(canToggle),
      lastWord_(AddLastWord(row)),
      suggest_(AddButton(row, "Suggest", {-70, -95}, {700, 116}, GetText("SuggestBtnTxt"), palette::kBlue)),
      backdrop_(AddDimmer(popupParent, "SuggestBackdrop")),
      info_(AddPanel(popupParent, "SuggestInfo", {0, kInfoHiddenY}, {880, 860})) {
  suggest_.Clicked.Connect(*this, [this] { SuggestWord(); });
  AddIconButton(row, "SuggestHelp", {360, -95}, {120, 116}, icons::kQuestion).Clicked.Connect(*this, [this] {
    MoreInfoSuggestIn();
  });
  BuildInfo();
}

void WordSuggester::BuildInfo() {
  AddTitlePill(info_, GetText("SuggestInfoTitle"), palette::kBlue, 680);
  AddPicture(info_, {0, 220}, {}, Sprite{"pause/suggest"});
  AddLabel(info_, {0, -50}, {760, 290}, GetText("SuggestInfoText"));
  AddButton(info_, "SuggestInfoClose", {0, -305}, {520, 130}, GetText("SuggestInfoClose"), palette::kGreen)
      .Clicked.Connect(*this, [this] { MoreInfoSuggestOut(); });
  info_.SetActive(false);
}

void WordSuggester::SetLastWordTyped() {
  const std::string& word = Data().suggestions.LastWordSent;
  // A dash, the label's starting text, stays plain; a real word is spaced out and set in italics.
  lastWord_.text = word == "-" ? word : fmt::format("<i>{}</i>", Spaced(word));
}

void WordSuggester::Reset() {
  // Cancelled because the slide's end would set canToggle_ to true. Reset leaves the flag as it
  // stands, so the caller must settle it.
  tween::Cancel(info_);
  info_.position.y = kInfoHiddenY;
  info_.SetActive(false);
  backdrop_.Hide(0);
  suggest_.SetText(GetText("SuggestBtnTxt"));
}

void WordSuggester::SuggestWord() {
  AudioManager::AudioTouch();
  if (!canToggle_) return;
  // The word is added in both cases; just the caption differs.
  Data().suggestions.AddToSuggestions();
  // A word that can never reach the dictionary's makers earns no thanks.
  suggest_.SetText(GetText(Suggestions::CanBeSent() ? "SuggestedBtnTxt" : "SuggestOfflineBtnTxt"));
}

void WordSuggester::MoreInfoSuggestIn() {
  // Takes the flag in one step: a second tap during the slide finds false and stops here.
  if (!std::exchange(canToggle_, false)) return;
  backdrop_.Show();
  info_.SetActive(true);
  // Real time, because a solo pause has stopped the clock.
  tween::MoveY(info_, 0, kSlideSeconds).With(Ease::OutCubic).RealTime().Then(*this, [this] {
    canToggle_ = true;
  });
  AnalyticsManager::LogEvent(Event::Question_Mark_Info_Panel,
                             {{EventProperty::Info_Type, Taxonomy::QuestionMarkInfoType::Suggest_Word}});
  AudioManager::PopupIn();
}

void WordSuggester::MoreInfoSuggestOut() {
  if (!std::exchange(canToggle_, false)) return;
  backdrop_.Hide();
  tween::MoveY(info_, kInfoHiddenY, kSlideSeconds).With(Ease::InCubic).RealTime().Then(*this, [this] {
    info_.SetActive(false);
    canToggle_ = true;
  });
  AudioManager::PopupOut();
}

}  // namespace tavomi
