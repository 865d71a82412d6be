/*
 * Builds a small fixed board of tiles and animates it for the tutorial. The constructor lays out
 * the word, the filler tiles, the marker lines, the typing zone, the trap and the hand. Both
 * public methods first go through `Reset`, so either can be called at any moment, even in the
 * middle of the other's show. `PlayWord` then starts an endless routine that presses the tiles in
 * turn, sweeps the hand across and launches the trap.
 */
#include "versus/tutorial/SummonDemo.h"

#include "engine/anim/Tween.h"
#include "engine/base/Utf8.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kTileUnits = 116;
constexpr Vec2 kFirstCell{-385, -560}, kPitch{154, 166};
constexpr Vec2 kZone{0, -770};
constexpr Vec2 kHandRest{330, -800};
constexpr float kLinesTop = 140;
constexpr float kMoveSeconds = 0.4f;

struct Cell {
  int column, row;
  Face face = Face::Plain;
};

/// The word lies on top of the stacks, so that it leaves no holes.
constexpr Cell kWordCells[] = {{0, 1}, {1, 2, Face::SummonGhost}, {2, 1}, {3, 1}};
constexpr Cell kOtherCells[] = {
    {0, 0}, {1, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2, Face::SummonBomb}, {5, 0}, {5, 1}};
// Picked by index: the ghost at column 1, row 2 and the bomb at column 4, row 2. Reordering the
// tables above moves the marker lines and the start of the trap's flight.
constexpr Cell kSentSummon = kWordCells[1], kKeptSummon = kOtherCells[7];

// There must be a letter for each cell: four in `word` and ten in `others`. `AddTiles` reads one
// letter per cell, and `PlayCo` indexes the cells by the letters of the word.
struct Letters {
  std::u32string_view word;
  std::u32string_view others = U"tamsonibec";
};

/// In the order of LangCode.
constexpr Letters kLetters[kLanguageCount] = {
    {U"duel"}, {U"reto"}, {U"игра", U"томсенубак"}, {U"jogo"}, {U"duel"}, {U"sieg"}, {U"gara"},
};

const Letters& MyLetters() { return kLetters[LanguageIndex(LangManager::Lang())]; }
Vec2 PlaceOf(Cell cell) { return kFirstCell + kPitch * Vec2(cell.column, cell.row); }
// The word's tiles shrink and grow through their holder, which leaves the scale of the face
// itself, in units, untouched.
Object& HolderOf(const TileFace& tile) { return *tile.GetObject().Parent(); }

std::vector<TileFace*> AddTiles(Object& board, std::span<const Cell> cells, std::u32string_view letters) {
  std::vector<TileFace*> tiles;
  for (const Cell& cell : cells)
    tiles.push_back(&AddDemoTile(board, PlaceOf(cell), kTileUnits, cell.face, letters[tiles.size()]));
  return tiles;
}

Object& AddLines(Object& board) {
  Object& lines = board.AddChild("TutoLines");
  for (const Cell summon : {kSentSummon, kKeptSummon}) {
    // For the ghost the cell is at (-231, -228), so the tip is at y -78 and the line runs 218
    // units from there up to 140.
    const Vec2 tip = PlaceOf(summon) + Vec2(0, 150);
    AddBox(lines, {tip.x, (tip.y + kLinesTop) / 2}, {14, kLinesTop - tip.y}, palette::kVioletText,
           kFullyRound);
    AddIcon(lines, tip, 90, icons::kChevronDown, palette::kVioletText);
  }
  tween::MoveY(lines, -20, 0.6f).With(Ease::InOutQuad).PingPong();
  return lines;
}

Label& AddTypingZone(Object& board) {
  Object& zone = AddBox(board, kZone, {914, 140}, palette::kPanel).GetObject();
  return AddLabel(zone, {}, {820, 120}, "", type::kTitle.Left());
}

}  // namespace

TileFace& AddDemoTile(Object& parent, Vec2 position, float units, Face face, char32_t letter) {
  TileFace& tile = TileFace::Create(parent.AddChild("Tile", position));
  tile.GetObject().scale = Vec2(units);
  tile.Show(face, letter);
  return tile;
}

// `word_` is declared first because the tiles and the trap take their letters from it. The trap
// carries the second letter, the same one as the summon it flies from.
SummonDemo::SummonDemo()
    : word_(MyLetters().word),
      wordTiles_(AddTiles(GetObject(), kWordCells, word_)),
      tutoLines_(AddLines(GetObject())),
      typed_(AddTypingZone(GetObject())),
      trap_(AddDemoTile(GetObject(), {}, kTileUnits, Face::GhostTrap, word_[1]).GetObject()),
      tutoHand_(AddPicture(GetObject(), {}, {170, 204}, "lessons/hand").GetObject()) {
  // These tiles are added after the trap and the hand, which must then be brought to the front
  // again. For the trap it is the holder that moves up, as that is the board's child.
  AddTiles(GetObject(), kOtherCells, MyLetters().others);
  trap_.Parent()->BringToFront();
  tutoHand_.BringToFront();
  tutoHand_.pivot = {0.38f, 0.93f};  // The fingertip.
}

void SummonDemo::PointOutSummons() {
  Reset();
  tutoLines_.SetActive(true);
}

void SummonDemo::PlayWord() {
  Reset();
  tutoHand_.SetActive(true);
  tutoHand_.position = kHandRest;
  Run(PlayCo());
}

// Brings everything back to rest from any point of the show. The routine must stop as well as the
// tweens, or it would resume and start new ones.
void SummonDemo::Reset() {
  StopRoutines();
  tutoLines_.SetActive(false);
  for (Object* moving : {&tutoHand_, &trap_}) {
    tween::Cancel(*moving);
    moving->SetActive(false);
  }
  typed_.text.clear();
  for (TileFace* tile : wordTiles_) {
    // A holder may be caught halfway through shrinking, so its tween is cancelled before the scale
    // is set; a live one would overwrite it.
    tween::Cancel(HolderOf(*tile));
    HolderOf(*tile).scale = Vec2(1);
    tile->SetPressed(false);
  }
}

// One round takes about 5.6 seconds: 0.6 to wait, 0.65 for each of four letters, 0.8 for the sweep
// and 1.6 for the trap.
Routine SummonDemo::PlayCo() {
  while (true) {
    co_await Seconds(0.6f);
    for (std::size_t i = 0; i < word_.size(); ++i) {
      co_await MoveHand(PlaceOf(kWordCells[i]) - Vec2(-24, 40));
      tween::Scale(tutoHand_, 0.85f, 0.1f).PingPong(2);
      wordTiles_[i]->SetPressed(true);
      typed_.text += utf8::Encode(utf8::ToUpper(word_[i])) + ' ';
      co_await Seconds(0.25f);
    }
    // From the last letter the hand goes to the left end at (-330, -800), then sweeps right over
    // the typing zone, and the word is sent.
    co_await MoveHand(kHandRest * Vec2(-1, 1));
    co_await MoveHand(kHandRest);
    SendTrap();
    // Longer than the flight of one second, so the tiles grow back after the trap has arrived.
    co_await Seconds(1.6f);
    for (TileFace* tile : wordTiles_) {
      tile->SetPressed(false);
      tween::Scale(HolderOf(*tile), 1, 0.2f).With(Ease::OutQuad);
    }
  }
}

Routine SummonDemo::MoveHand(Vec2 to) {
  tween::Move(tutoHand_, to, kMoveSeconds).With(Ease::InOutQuad);
  // The wait has the length of the tween, so the caller resumes when the hand is there.
  co_await Seconds(kMoveSeconds);
}

void SummonDemo::SendTrap() {
  constexpr Vec2 kOpponent{760, 60};
  constexpr float kFlightSeconds = 1;
  typed_.text.clear();
  for (TileFace* tile : wordTiles_) tween::Scale(HolderOf(*tile), 0, 0.2f).With(Ease::InBack);
  trap_.SetActive(true);
  trap_.position = PlaceOf(kSentSummon);
  // The two easings bend the path: halfway through the time the trap has covered 7/8 of its way up
  // but 1/8 of its way across.
  tween::MoveX(trap_, kOpponent.x, kFlightSeconds).With(Ease::InCubic);
  tween::MoveY(trap_, kOpponent.y, kFlightSeconds).With(Ease::OutCubic);
}

}  // namespace tavomi
