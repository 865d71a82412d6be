/*
 * Draws the word list on a sheet over the canvas and runs the two buttons in the band. Pressing
 * and releasing the list button sets the sheet's alpha to 1 and 0, while Show rebuilds the rows
 * from the list given. The reroll button plays a sound and emits RerollPressed; the owner decides
 * what follows and when the button rests.
 */
#include "match/challenges/hud/WordListPanel.h"

#include "board/hud/DrawOrders.h"
#include "core/audio/AudioManager.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Touchable.h"
#include "match/challenges/base/WordList.h"
#include "match/challenges/hud/ChallengeHud.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kRerollHiddenX = -640;
constexpr float kRerollX = -444;
constexpr float kRestingAlpha = 0.3764706f;
constexpr float kRowStep = 96;
constexpr Color kBackdrop = Color::Hex(0x101217);
constexpr Color kTyped = Color::Bytes(58, 58, 58);

Object& AddListButton(Object& band) {
  return AddButton(band, "WordListButton", {0, ChallengeHud::kHiddenY}, {620, ChallengeHud::kBarHeight},
                   GetText("WordListPeek"), palette::kAmber)
      .SetTextSize(44)
      .SetIcon("challenges/eye")
      .GetObject();
}

// Pop takes the first character off the view, so a letter of several bytes is raised whole.
std::string Capitalised(std::string_view word) {
  const char32_t first = utf8::Pop(word);
  return utf8::Encode(utf8::ToUpper(first)).append(word);
}

}  // namespace

// rows_ is created as a child of sheet_, so sheet_ must stay declared before it in the class.
WordListPanel::WordListPanel(Object& band, Object& canvas)
    : listButton_(AddListButton(band)),
      rerollButton_(AddIconButton(band, "Reroll", {kRerollHiddenX, 0}, {140, ChallengeHud::kBarHeight},
                                  "challenges/shuffle", palette::kBlue)
                        .OnClick([this] {
                          AudioManager::AudioTouch();
                          RerollPressed.Emit();
                        })
                        .GetObject()),
      sheet_(AddBox(canvas, {}, {}, kBackdrop.WithAlpha(0.97f), 0).GetObject().Stretch()),
      rows_(sheet_.AddChild("ChallengeListGroup")) {
  sheet_.order = order::kPopups;
  ChallengeListBtnUp();
  TouchableOf(listButton_).Down.Connect(sheet_, [this](const Pointer&) { ChallengeListBtnDown(); });
  TouchableOf(listButton_).Up.Connect(sheet_, [this](const Pointer&) { ChallengeListBtnUp(); });
}

void WordListPanel::Show(const WordList& list) const {
  const BuildScope scope;
  rows_.DestroyChildren();
  // Centres the rows: with 5 entries the first is at 192 and the last at 192 - 4 * 96 = -192.
  rows_.position.y = kRowStep / 2 * static_cast<float>(list.Entries().size() - 1);
  for (int number = 1; const WordList::Entry& entry : list.Entries()) {
    Label& row = AddLabel(rows_, {0, -kRowStep * static_cast<float>(number - 1)}, {640, 80},
                          fmt::format("<color=#F8A86A>{}.</color> {}", number, Capitalised(entry.word)),
                          type::kHeading.In(entry.typed ? kTyped : kWhite));
    row.GetObject().name = entry.word;
    // A typed row is grey as a whole; without this its number would keep the colour of its tag.
    row.overrideColorTags = entry.typed;
    // Half the text's width plus 50 puts the check just right of the word, whatever its length.
    if (entry.typed)
      AddPicture(row.GetObject(), {row.PreferredSize().x / 2 + 50, 0}, Vec2(48), challenge_art::kCheck);
    ++number;
  }
}

void WordListPanel::SlideIn() const {
  tween::MoveY(listButton_, 0, 0.3f).With(Ease::OutCubic);
  tween::MoveX(rerollButton_, kRerollX, 0.3f).With(Ease::OutCubic).Delay(0.2f);
}

void WordListPanel::SetRerollBtnON(bool on) const {
  rerollButton_.touchable = on;
  // A resting button stays in sight, but dimmed.
  rerollButton_.alpha = on ? 1 : kRestingAlpha;
}

void WordListPanel::ChallengeListBtnDown() const {
  AudioManager::AudioTouch();
  sheet_.alpha = 1;
}

void WordListPanel::ChallengeListBtnUp() const { sheet_.alpha = 0; }

}  // namespace tavomi
