/*
 * Fills the solo and versus score pages with rows of totals, the best words, and for solo a
 * carousel of two scores. The figures are read from the profile as the rows are built, whereas a
 * best word is looked up on its label's first frame, from the record of the current language. Two
 * components keep the pages moving: BestValRotation swaps a word with its points, and
 * ScoresSmallCarousel swaps the last score with the best. Both rely on a Clipper around them to
 * hide what has moved away.
 */
#include "menus/scores/ScoreFigures.h"

#include "core/profile/DataControl.h"
#include "engine/draw/Clipper.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kRowWidth = 840, kRowHeight = 96;
// A caption from the row's left edge, its value up to the right one.
constexpr float kCaptionWidth = 500, kCaptionX = (kCaptionWidth - kRowWidth) / 2;
// The caption spans -420 to 80 and the value 100 to 420, which leaves a gap of 20 between them.
constexpr float kValueWidth = 320, kValueX = (kRowWidth - kValueWidth) / 2;

/// The record of the current language; none for another language until it holds a match, although choosing
/// the language makes an empty one.
const LangScoreData* CurrentScores() {
  const LangScoreData* scores = Data().profile.FindScores(Data().langVal);
  // English is returned even when it holds no match; the test below is for the other languages.
  if (!scores || scores->lang == LangCode::English) return scores;
  const bool played = scores->lastSolo != SoloRecord{} || scores->lastVersus != VersusRecord{};
  return played ? scores : nullptr;
}

// Types 1 and 2 are the last and the best solo match, 3 and 4 the same for versus, and 5 and 6 the
// best word of all solo and all versus matches. Null means that there is no record or that the
// type is unknown.
const ScoredWord* BestWordOf(int bestType) {
  const LangScoreData* scores = CurrentScores();
  if (!scores) return nullptr;
  switch (bestType) {
    case 1: return &scores->lastSolo.bestWord;
    case 2: return &scores->bestSolo.bestWord;
    case 3: return &scores->lastVersus.bestWord;
    case 4: return &scores->bestVersus.bestWord;
    case 5: return &scores->bestSoloWord;
    case 6: return &scores->bestVersusWord;
    default: return nullptr;
  }
}

/// A caption on the left and its value on the right; returns the value's label.
Label& AddRow(Object& group, float y, const std::string& captionKey, std::string value, bool first = false) {
  Object& row = group.AddChild(captionKey, {0, y}, {kRowWidth, kRowHeight});
  // The line lies on the row's top edge, between it and the row above, so the first row goes
  // without.
  if (!first) AddDivider(row, {0, kRowHeight / 2}, kRowWidth);
  AddLabel(row, {kCaptionX, 0}, {kCaptionWidth, 80}, GetText(captionKey), type::kQuiet.Left());
  return AddLabel(row, {kValueX, 0}, {kValueWidth, 80}, std::move(value), type::kValue.Right());
}

std::string Whole(int value) { return std::to_string(value); }

void AddBestWords(Object& group, float top, int firstType) {
  AddLabel(group, {0, top}, {kRowWidth, 70}, GetText("ScoresBestWords"), type::kHeading.Sized(44));
  const char* captions[] = {"ScoresLastMatch", "ScoresBestMatch", "ScoresAllMatches"};
  // Solo passes 1 and gets types 1, 2 and 5; versus passes 3 and gets 3, 4 and 6. The order has to
  // match the captions.
  const int types[] = {firstType, firstType + 1, firstType == 1 ? 5 : 6};
  for (int i = 0; i < 3; ++i) {
    const float y = top - 90 - kRowHeight * static_cast<float>(i);
    Object& row = group.AddChild(captions[i], {0, y}, {kRowWidth, kRowHeight});
    if (i > 0) AddDivider(row, {0, kRowHeight / 2}, kRowWidth);
    AddLabel(row, {kCaptionX, 0}, {kCaptionWidth, 80}, GetText(captions[i]), type::kQuiet.Left());
    Object& slot = row.AddChild("BestVal", {kValueX, 0}, {kValueWidth, kRowHeight});
    // The label moves up by 90 to change its text, and would run into the row above if the slot
    // did not cut it off.
    slot.Add<Clipper>();
    slot.AddChild("Label", {}, slot.size).Add<BestValRotation>(types[i]);
  }
}

/// The last and the best solo score, taking turns.
void AddScoreCarousel(Object& group, float y) {
  Object& window = group.AddChild("ScoreCarousel", {0, y}, {kRowWidth, 130});
  AddBox(window, {}, window.size, palette::kWell);
  window.Add<Clipper>();
  const auto item = [&window](const char* name, const std::string& caption, int score) -> Object& {
    Object& shown = window.AddChild(name, {0, 0}, window.size);
    AddLabel(shown, {-170, 0}, {440, 100}, caption, type::kQuiet.Left());
    AddLabel(shown, {230, 0}, {320, 110}, GroupedNumber(score),
             type::kHeading.In(palette::kVioletText).Right());
    return shown;
  };
  // Both scores come from the English record, whatever the current language.
  const LangScoreData& english = Data().profile.English;
  Object& last = item("LastLocalScore", GetText("ScoresLastScore"), english.lastSolo.score);
  Object& best = item("BestLocalScore", GetText("ScoresBestScore"), english.bestSolo.score);
  // The window is 130 high, so an item 150 away lies wholly outside it.
  best.position.y = -150;
  window.Add<ScoresSmallCarousel>(last, best);
}

}  // namespace

BestValRotation::BestValRotation(int bestType)
    : BestType(bestType), MyTxt(AddLabel(GetObject(), {}, GetObject().size, "-", type::kValue.Right())) {
  // A word that the player typed, shown as it is.
  MyTxt.style.richText = false;
}

void BestValRotation::OnFirstFrame() {
  // Without a record only the dash is set here. A record whose word is empty gets the dash as
  // well, in turn with its points.
  if (const ScoredWord* word = BestWordOf(BestType)) {
    NumVal = std::to_string(word->points);
    TxtVal = word->text;
  }
  static const std::string kNoWord = "-";
  if (TxtVal.empty()) TxtVal = kNoWord;
  MyTxt.text = TxtVal;
}

void BestValRotation::OnEnable() {
  // Three seconds leave ample time for one change, which takes 0.2 s up and 0.2 s down.
  Every("BestValLoop", 3, 3, [this] { BestValLoop(); });
}

void BestValRotation::BestValLoop() {
  tween::MoveY(MyTxt.GetObject(), 90, 0.2f).With(Ease::OutQuad).Then(*this, [this] { ReturnVal(); });
}

void BestValRotation::ReturnVal() {
  IsNum = !IsNum;
  // Swapped at the top of the movement, where the slot, 96 high, shows no more than the lowest 6
  // of the label's box.
  MyTxt.text = IsNum ? NumVal : TxtVal;
  // It comes back down from where it went.
  tween::MoveY(MyTxt.GetObject(), 0, 0.2f).With(Ease::OutQuad);
}

// Both items are first put where the swap begins, so the one that left at the top starts again
// from below. The arriving item rises from -150 to 0 while the other goes on from 0 to 150.
void ScoresSmallCarousel::Move() {
  constexpr float kSeconds = 0.6f, kAway = 150;
  const bool firstShows = state == 2;
  Obj1.position.y = firstShows ? -kAway : 0;
  Obj2.position.y = firstShows ? 0 : -kAway;
  tween::MoveY(Obj1, firstShows ? 0 : kAway, kSeconds).With(Ease::OutQuint);
  tween::MoveY(Obj2, firstShows ? kAway : 0, kSeconds).With(Ease::OutQuint);
  // Chosen by the old state, so it must come before the update. From state 0 the second item
  // arrives and stays 2 s; state 2 then brings the first for 8 s, and state 1 the second for 1.5
  // s. After that 2 and 1 alternate.
  const float next = state == 0 ? 2 : state == 1 ? 1.5f : 8;
  state = firstShows ? 1 : 2;
  After("Move", next, [this] { Move(); });
}

void AddSoloFigures(Object& group) {
  const TavomiData& profile = Data().profile;
  // The carousel reaches down to 375 and the first row starts at 368, so moving either one means
  // moving the other.
  AddScoreCarousel(group, 440);
  // Each caption names the value that it shows.
  AddRow(group, 320, "ScoresTilesCleared", Whole(profile.TsTiles), true);
  AddRow(group, 320 - kRowHeight, "ScoresTrapsDestroyed", Whole(profile.TsTraps));
  AddRow(group, 320 - 2 * kRowHeight, "ScoresWordsFound", Whole(profile.TsWords));
  AddRow(group, 320 - 3 * kRowHeight, "ScoresBestScore", Whole(profile.English.bestSolo.score));
  AddBestWords(group, -80, 1);
}

void AddVersusFigures(Object& group) {
  const TavomiData& profile = Data().profile;
  // With no carousel on this page the rows start at 440, and five of them end at 8, clear of the
  // heading at -80.
  AddRow(group, 440, "ScoresVsCoins", Whole(profile.TmScoreB), true);
  AddRow(group, 440 - kRowHeight, "ScoresVsTrapsSent", Whole(profile.TmTraps));
  AddRow(group, 440 - 2 * kRowHeight, "ScoresVsNetBets", Whole(profile.TmBetB));
  AddRow(group, 440 - 3 * kRowHeight, "ScoresVsWins", Whole(profile.Crowns));
  AddRow(group, 440 - 4 * kRowHeight, "ScoresVsLosses", Whole(profile.TmLost));
  AddBestWords(group, -80, 3);
}

}  // namespace tavomi
