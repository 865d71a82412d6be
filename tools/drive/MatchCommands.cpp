/*
 * Starts solo matches, arranges or drops tiles in them and describes the board as JSON. Match goes
 * through the game's own mode choice and scene loading, running frames until each stage is reached
 * and the tiles can be tapped. The commands that change a board find it through RunningMatch and
 * throw when no match is in progress. LookAtMatch instead adds nothing when there is no match, so
 * it can be called in any scene.
 */
#include <fmt/format.h>

#include "badges/MatchBadges.h"
#include "board/KillSequence.h"
#include "board/gameConstructor.h"
#include "core/badges/Catalogue.h"
#include "core/profile/DataControl.h"
#include "drive/Commands.h"
#include "drive/Points.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scenes.h"

namespace tavomi::drive {
namespace {

// Counted in frames and not in seconds: 3600 for each single wait, and Match waits up to three
// times.
constexpr int kPatienceInFrames = 60 * 60;

template <class T>
using Named = std::pair<std::string_view, T>;

// "classic" and "zen" share one value, so Match has to tell them apart by name after the lookup.
constexpr Named<ChallengeType> kMatches[] = {
    {"classic", ChallengeType::None},       {"zen", ChallengeType::None},
    {"says", ChallengeType::TavomiSays},    {"dictation", ChallengeType::TavomiSaysOnlyWords},
    {"wordlist", ChallengeType::WordList},  {"norepeat", ChallengeType::NoRepeatFixedLetters},
    {"bombs", ChallengeType::BombChallenge}};

// Read in both directions: Drop turns a name into a kind, and KindOf turns a kind back into its
// name. KindOf relies on a row for each kind that a tile's Trap() can give.
constexpr Named<TrapKind> kKinds[] = {{"plain", TrapKind::Letter}, {"ice", TrapKind::Ice},
                                      {"ghost", TrapKind::Ghost},  {"spy", TrapKind::Spy},
                                      {"stone", TrapKind::Big},    {"magnet", TrapKind::Magnet},
                                      {"bomb", TrapKind::Bomb}};

template <class T, std::size_t N>
T Lookup(const Named<T> (&table)[N], std::string_view name) {
  const auto found = std::ranges::find(table, name, &Named<T>::first);
  if (found == std::end(table)) throw UsageError();
  return found->second;
}

// A match object alone is not enough; its state must also report the middle of a game.
gameConstructor& RunningMatch() {
  gameConstructor* game = gameConstructor::Current();
  if (!game || !game->state.OnMidGame()) throw std::runtime_error("no match is running");
  return *game;
}

// The condition is tested before each frame, so one that already holds costs no frame. After 3600
// frames it is tested one last time before the throw.
void RunUntil(Driver& driver, const std::function<bool()>& done) {
  for (int frames = 0; !done(); ++frames) {
    if (frames == kPatienceInFrames) throw std::runtime_error("the match did not start");
    driver.RunFrames(1);
  }
}

// A challenge is ready as soon as typing is allowed and there are tiles. Otherwise the badges must
// be selectable and the first three rows' worth of tiles landed: with eight columns that is the
// first 24 of 30 active tiles, or all of them when there are only 10.
bool TilesCanBeTapped(const gameConstructor& game) {
  const std::vector<touchController*> tiles = game.TilesC.ActiveTiles();
  if (!game.state.CanType() || tiles.empty()) return false;
  if (game.mode.onChallenge) return true;
  return game.badgeState.badgesAreSelectable &&
         std::ranges::all_of(tiles.begin(),
                             tiles.begin() + std::min<std::size_t>(tiles.size(), 3 * geometry::kColumns),
                             &touchController::collided);
}

/// A badge by the name of its picture, as in "good-boy".
BadgeId BadgeNamed(std::string_view name) {
  // Keeps what follows the first slash of the picture's name. Without a slash, find gives npos,
  // and npos + 1 wraps to 0, so the whole name is compared.
  const auto found = std::ranges::find_if(kAllBadges, [name](BadgeId badge) {
    return BadgePictureName(badge).substr(BadgePictureName(badge).find('/') + 1) == name;
  });
  if (found == kAllBadges.end()) throw std::runtime_error(fmt::format("no badge is named \"{}\"", name));
  return *found;
}

// All arguments are checked before the first frame runs, so a wrong badge or match name leaves the
// game where it was.
void Match(Driver& driver, Arguments& arguments, Json&) {
  const std::string name = arguments.Word();
  const ChallengeType challenge = Lookup(kMatches, name);
  std::vector<BadgeId> loadout;
  while (!arguments.Empty()) loadout.push_back(BadgeNamed(arguments.Word()));
  if (std::ssize(loadout) > BadgeBar::kSlots) throw std::runtime_error("the bar has six slots");
  if (!loadout.empty() && name != "classic") throw std::runtime_error("only a classic match has badges");

  // RunUntil tests before it runs anything, so without this frame the wait would end at once if
  // the words had yet to become busy.
  driver.RunFrames(1);
  RunUntil(driver, [] { return !Data().words.IsBusy(); });
  // Everything but "classic" plays in zen mode: "dictation", for one, gives Zen with
  // TavomiSaysOnlyWords.
  MatchMode::Current().ChooseSolo(name == "classic" ? GameModeKind::Classic : GameModeKind::Zen, challenge);
  Scenes::Get().Load("singleplayerGame");
  // Gives the load a frame before Current() is asked, since a match still standing from before
  // would satisfy the wait at once.
  driver.RunFrames(1);
  // Of two loads asked for in one frame the last wins, and the menu may have asked for one of its own.
  RunUntil(driver, [] {
    if (gameConstructor::Current()) return true;
    Scenes::Get().Load("singleplayerGame");
    return false;
  });

  // Frames run while this is held, so the last wait tests it again before looking at the tiles.
  const Ref<gameConstructor> game = gameConstructor::Current();
  // As the loadout would leave the bar, but without its rule of one badge of a family.
  for (int slot = 1; slot <= std::ssize(loadout); ++slot) {
    // Slots count from 1 and the list from 0: the first badge named, loadout[0], goes into
    // Slot(1).
    const BadgeId badge = loadout[slot - 1];
    game->GetObject().Get<MatchBadges>()->bar.Slot(slot).look.checkBadgeName(badge, GetBadgePrice(badge));
  }
  game->start.StartGame();
  RunUntil(driver, [&] { return game && TilesCanBeTapped(*game); });
}

// The selected word is dropped while its tiles are still on the board, and each trap is released
// before its tile goes back. The vocal count is reset by hand to match the empty board.
void ClearBoard(gameConstructor& game) {
  game.word.CleanSelecteds();
  for (touchController* tile : game.TilesC.ActiveTiles()) {
    ReleaseTrap(*tile);
    game.TilesC.ReturnTile(*tile, KillReason::ResetAll);
  }
  game.state.NumOfVocals = 0;
}

// Rows are given from the bottom up, and each column stacks by itself. For "lay ab. .cd", a and b
// lie at height 0, c lies on b at height 1, and d lies at height 0, because the dot above column 3
// of the first row added nothing there.
void Lay(Driver& driver, Arguments& arguments, Json&) {
  gameConstructor& game = RunningMatch();
  if (game.mode.onChallenge) throw std::runtime_error("a challenge lays its own board");
  std::vector<std::u32string> rows;
  while (!arguments.Empty()) {
    // Decoded before it is measured, so a letter of two bytes in UTF-8 still takes one column. The
    // board is cleared only after all rows have passed.
    rows.push_back(utf8::Decode(utf8::ToLower(arguments.Word())));
    if (std::ssize(rows.back()) > geometry::kColumns) throw std::runtime_error("a row has eight columns");
  }

  ClearBoard(game);
  std::array<int, geometry::kColumns> heights{};
  for (const std::u32string& row : rows) {
    for (int i = 0; i < std::ssize(row); ++i) {
      if (row[i] == U'.') continue;
      touchController& tile = game.TilesC.PrepareDrop(row[i], i + 1);
      tile.GetObject().position.y = geometry::RowY(heights[i]++);
      // The tile is placed and does not fall, so it is marked as landed by hand; TilesCanBeTapped
      // and Describe both read this flag.
      tile.collided = true;
      tile.Activate();
    }
  }
  driver.RunFrames(2);
}

void Drop(Driver&, Arguments& arguments, Json&) {
  gameConstructor& game = RunningMatch();
  const TrapKind kind = Lookup(kKinds, arguments.Word());
  const int column = arguments.Integer();
  const std::u32string letter = utf8::Decode(arguments.Word());
  arguments.End();
  // Columns count from 1, and the letter is exactly one code point once decoded.
  if (column < 1 || column > geometry::kColumns || letter.size() != 1) throw UsageError();

  // Makes room for one more trap when its kind is full: with two on the board the limit becomes 3.
  // This command does not lower it again. Plain letters skip the limit.
  if (kind != TrapKind::Letter && !game.traps[kind].HasRoom())
    game.traps[kind].MaxAllowed = game.traps[kind].NumOf + 1;
  // No frame runs here, so the script has to let time pass for the tile to fall.
  game.spawner.instanceLetter(letter[0], column, kind);
}

void Hold(Driver&, Arguments& arguments, Json&) { RunningMatch().spawner.asdf = arguments.Switch(); }

// The first test that holds decides: a burnt tile that is also a trap is "burnt". "ghost" and
// "ice" name the trap itself, while "ghosted" and "frozen" name a tile that is no trap but has the
// Ghost or Ice property set.
std::string_view KindOf(const letterProperties& props) {
  if (props.IsSummon()) return "summon";
  if (props.IsBurnt()) return "burnt";
  if (const auto trap = props.Trap())
    return std::ranges::find(kKinds, *trap, &Named<TrapKind>::second)->first;
  if (props.Ghost) return "ghosted";
  return props.Ice == IceState::None ? "plain" : "frozen";
}

// The rect is in screen pixels from the top left, while x and y stay in the engine's world units.
// In a challenge each tile counts as landed, whatever its collided flag says.
Json Describe(const touchController& tile) {
  const Vec2 half =
      (tile.props.IsBig ? geometry::kStoneSize : geometry::kTileSize) * tile.GetObject().scale / 2.f;
  const Camera& camera = Camera::Main();
  return {{"letter", utf8::Encode(tile.Letter())},
          {"kind", KindOf(tile.props)},
          {"rect", RectToJson({camera.WorldToScreen(tile.Position() - half),
                               camera.WorldToScreen(tile.Position() + half)})},
          {"x", tile.Position().x},
          {"y", tile.Position().y},
          {"landed", tile.collided || tile.game.mode.onChallenge},
          {"selected", !tile.clickable}};
}

}  // namespace

// Needs only the match object and not a game in progress, unlike RunningMatch, so score and "over"
// can be read for as long as the object stands.
void LookAtMatch(Json& answer) {
  const gameConstructor* game = gameConstructor::Current();
  if (!game) return;
  answer["tiles"] = Json::array();
  for (int i = 0; i < game->TilesC.Size(); ++i) {
    if (game->TilesC.At(i).InPlay()) answer["tiles"].push_back(Describe(game->TilesC.At(i)));
  }
  answer["word"] = game->word.Text();
  answer["score"] = game->stats.score;
  answer["over"] = game->state.GameOver;
}

Commands MatchCommands() {
  return {{"match classic|zen|says|dictation|wordlist|norepeat|bombs [BADGE...]", Match},
          {"lay ROW...", Lay},
          {"drop plain|ice|ghost|spy|stone|magnet|bomb COLUMN LETTER", Drop},
          {"hold on|off", Hold}};
}

}  // namespace tavomi::drive
