#include "BusiestMatch.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "badges/MatchBadges.h"
#include "badges/vehicles/TankFire.h"
#include "board/gameConstructor.h"
#include "board/rules/Geometry.h"
#include "core/Language.h"
#include "core/profile/DataControl.h"
#include "core/profile/TavomiData.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "support/Folders.h"

namespace tavomi::bench {
namespace {

constexpr char kLoadout[] = "tank pinball good-boy quad fat-burner shield";
/// Five rows, which leave room under the top for a stone and what falls.
constexpr char kBoard[] = "starling wordplay keyboard mountain chestnut";
/// The driver's names of the traps, as in `drop`.
constexpr std::pair<TrapKind, const char*> kTraps[] = {
    {TrapKind::Ice, "ice"}, {TrapKind::Big, "stone"},     {TrapKind::Ghost, "ghost"},
    {TrapKind::Spy, "spy"}, {TrapKind::Magnet, "magnet"}, {TrapKind::Bomb, "bomb"}};
/// What is left of each badge's cooldown.
constexpr float kCooldownShare = 0.02f;
constexpr int kLongestWord = 9;
/// A word is sent once the board holds this many tiles, or a column comes this high.
constexpr int kFullEnough = 32;
constexpr float kHighEnough = geometry::kDangerHeight - 0.5f;
/// Letters and traps fall only where the column's top is below this, which leaves room for a stone.
constexpr float kLowEnough = 0.5f;
/// A stone is three tiles high.
constexpr float kStoneRoom = geometry::kLoseHeight - geometry::kStoneSize.y / 2 - 0.2f;
constexpr int kHoldFrames = 40, kFramesOfTap = 3;
constexpr int kFinger = 0;
constexpr int kWarmUpFrames = 4 * 60;

gameConstructor& Game() {
  gameConstructor* game = gameConstructor::Current();
  if (!game) throw std::runtime_error("the match is gone");
  return *game;
}

MatchBadges& Badges() { return *Game().GetObject().Get<MatchBadges>(); }

/// From a point of the 540 x 960 screen, from the top left, to the same place on this one as input takes it.
Vec2 OnScreen(Vec2 point) { return Screen::FlipY(point * Screen::Size() / Vec2(540, 960)); }

int ColumnOf(float x) {
  return std::clamp(RoundToInt(x / geometry::kColumnStep + 4.5f), 1, geometry::kColumns);
}

void Expect(const std::string& answer, std::string_view command) {
  if (!answer.starts_with(R"({"ok":true)")) throw std::runtime_error(fmt::format("{}: {}", command, answer));
}

}  // namespace

BusiestMatch::BusiestMatch(drive::Driver& driver) : driver_(driver) {
  std::ifstream list(test::AssetsDir() / InfoOf(LangCode::English).commonWordsFile);
  for (std::string word; std::getline(list, word);) {
    const std::u32string letters = utf8::Decode(word);
    if (std::ssize(letters) >= 3 && std::ssize(letters) <= kLongestWord) words_.push_back(letters);
  }
  std::ranges::stable_sort(words_, std::greater(), &std::u32string::size);

  const auto run = [this](const std::string& command) { Expect(driver_.Execute(command), command); };
  run(fmt::format("set Tier {}", kMaxTier));
  run("set TotalScore 100000");
  run(fmt::format("match classic {}", kLoadout));
  Badges().bar.CooldownMultiplier = kCooldownShare;
  run(fmt::format("lay {}", kBoard));
  for (int frame = 0; frame < kWarmUpFrames; ++frame) {
    Play();
    driver_.RunFrames(1);
  }
}

bool BusiestMatch::Over() const { return stopped_; }

void BusiestMatch::Play() {
  const gameConstructor* game = gameConstructor::Current();
  // A match that has ended, or waits for the player to take a last chance, is no longer busy.
  if (!game || !game->state.CanType() || game->state.Paused || game->badgeState.SaverPause) stopped_ = true;
  if (stopped_) return;
  ++frame_;
  if (frame_ % 20 == 0) KeepTraps();
  if (frame_ % 10 == 5) KeepFull();
  if (frame_ % 10 == 0) UseBadges();
  // The vehicle is fired as soon as it may be, between two touches of the word.
  if (fireWanted_ && (steps_.empty() || steps_.front().touches)) {
    fireWanted_ = false;
    const Vec2 fire = OnScreen({270, 910});
    Touch([fire] { return fire; }, /*front=*/true);
  }
  if (steps_.empty()) PlanWord();
  if (!steps_.empty()) {
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    step.run();
  }
}

void BusiestMatch::KeepTraps() {
  std::map<TrapKind, int> onBoard;
  for (const touchController* tile : Game().TilesC.ActiveTiles()) {
    if (const auto trap = tile->props.Trap()) ++onBoard[*trap];
  }
  // One at a time: a stone where the three columns around one but the outer ones are lowest, and the
  // others in the lowest column.
  const std::array<float, geometry::kColumns> tops = Tops(/*falling=*/true);
  int middle = 2;
  const auto height = [&tops](int around) {
    return std::max({tops[around - 2], tops[around - 1], tops[around]});
  };
  for (int around = 3; around < geometry::kColumns; ++around) {
    if (height(around) < height(middle)) middle = around;
  }
  const int lowest = static_cast<int>(std::ranges::min_element(tops) - tops.begin()) + 1;
  for (const auto& [kind, trap] : kTraps) {
    if (onBoard[kind] > 0) continue;
    const bool stone = kind == TrapKind::Big;
    if ((stone ? height(middle) : tops[lowest - 1]) > (stone ? kStoneRoom : kLowEnough)) continue;
    Expect(driver_.Execute(fmt::format("drop {} {} e", trap, stone ? middle : lowest)), trap);
    return;
  }
}

void BusiestMatch::KeepFull() {
  // Common letters first, so that long words come together.
  static constexpr std::string_view kLetters = "etaoinsrhldcumetaoinsrpgybfwk";
  if (Game().TilesC.ActiveTilesNum() >= kFullEnough) return;
  const std::array<float, geometry::kColumns> tops = Tops(/*falling=*/true);
  const int column = static_cast<int>(std::ranges::min_element(tops) - tops.begin()) + 1;
  if (tops[column - 1] > kLowEnough) return;
  const char letter = kLetters[static_cast<std::size_t>(frame_ / 10) % kLetters.size()];
  Expect(driver_.Execute(fmt::format("drop plain {} {}", column, letter)), "drop plain");
}

void BusiestMatch::UseBadges() {
  MatchBadges& badges = Badges();
  if (const Object* button = World::Get().Find("TankBtn"); button && button->Get<TankFire>()->ReadyToFire)
    fireWanted_ = true;
  for (int number = 1; number <= BadgeBar::kSlots; ++number) {
    const BadgeSlot& slot = badges.bar.Slot(number);
    if (!slot.control.IsReady()) continue;
    const BadgeId badge = slot.Badge();
    const bool dogOut = World::Get().Find("GoodBoy");
    if (((badge == BadgeId::Tank || badge == BadgeId::Pinball) && !badges.vehicle.IsTaken()) ||
        (badge == BadgeId::GoodBoy && !dogOut) || badge == BadgeId::Shield)
      badges.bar.TapSlot(number);
  }
}

std::array<float, geometry::kColumns> BusiestMatch::Tops(bool falling) {
  std::array<float, geometry::kColumns> tops{};
  tops.fill(geometry::kFloorTop);
  for (const touchController* tile : Game().TilesC.ActiveTiles()) {
    if (!tile->collided && !falling) continue;
    const int column = ColumnOf(tile->Position().x);
    const float half =
        (tile->props.IsBig ? geometry::kStoneSize : geometry::kTileSize).y * tile->GetObject().scale.y / 2;
    tops[column - 1] = std::max(tops[column - 1], tile->Position().y + half);
  }
  return tops;
}

std::vector<TileRef> BusiestMatch::FreeTiles() {
  std::vector<TileRef> tiles;
  for (touchController* tile : Game().TilesC.ActiveTiles()) {
    // Traps with a letter count, and are taken first, so that they come again.
    const letterProperties& props = tile->props;
    const bool letter = !props.IsBig && props.Trap() != TrapKind::Spy && !props.IsBurnt();
    if (letter && tile->InPlay() && tile->collided && tile->clickable &&
        tile->Position().y <= geometry::kLoseHeight)
      tiles.emplace_back(*tile);
  }
  // Then the highest, so that words keep the board down.
  std::ranges::stable_sort(tiles, std::greater(), [](const TileRef& tile) {
    return std::pair(tile->props.Trap().has_value() || tile->props.Ice != IceState::None || tile->props.Ghost,
                     tile->Position().y);
  });
  return tiles;
}

void BusiestMatch::PlanWord() {
  gameConstructor& game = Game();
  const std::string formed = game.word.Text();
  if (!formed.empty()) {
    // A spy shuffles the word at each tap, and the player drags its letters back in place.
    for (int place = 0; place < std::ssize(spelt_) && place < game.word.Size(); ++place) {
      if (spelt_[place] && !game.word.Entries()[place].tile.Is(*spelt_[place]))
        game.word.PutAt(place, *spelt_[place]);
    }
    if (!Data().words.checkForMatch(game.word.Text())) return game.word.CleanSelecteds();
    const std::array<float, geometry::kColumns> tops = Tops();
    if (game.TilesC.ActiveTilesNum() < kFullEnough && std::ranges::max(tops) < kHighEnough) return Wait(10);
    return Swipe();
  }

  // The longest word; but when a column is high, the one that takes most from it.
  const std::vector<TileRef> tiles = FreeTiles();
  const std::array<float, geometry::kColumns> tops = Tops();
  const int highest = static_cast<int>(std::ranges::max_element(tops) - tops.begin()) + 1;
  const bool high = tops[highest - 1] >= kHighEnough;
  std::u32string letters;
  for (const TileRef& tile : tiles) letters += utf8::ToLower(tile->Letter());
  std::vector<TileRef> best;
  int bestScore = 0;
  for (const std::u32string& word : words_) {
    std::u32string left = letters;
    std::vector<TileRef> chosen;
    int score = static_cast<int>(word.size());
    for (const char32_t letter : word) {
      // From the highest column if it has the letter, else the first.
      std::size_t at = left.npos;
      for (std::size_t i = left.find(letter); i != left.npos; i = left.find(letter, i + 1)) {
        if (at == left.npos) at = i;
        if (high && ColumnOf(tiles[i]->Position().x) == highest) {
          at = i;
          break;
        }
      }
      if (at == left.npos) break;
      left[at] = 0;
      chosen.push_back(tiles[at]);
      if (high && ColumnOf(tiles[at]->Position().x) == highest) score += 10;
    }
    if (chosen.size() < word.size() || score <= bestScore) continue;
    best = std::move(chosen);
    bestScore = score;
    if (!high) break;
  }
  if (best.empty()) return Wait(30);
  for (const TileRef& tile : best) Tap(tile);
  spelt_ = std::move(best);
  Wait(kHoldFrames);
}

void BusiestMatch::Tap(const TileRef& tile) {
  // Where it is when the finger comes, since what was under it may have gone.
  Touch([tile]() -> std::optional<Vec2> {
    if (!tile) return std::nullopt;
    return Camera::Main().WorldToScreen(tile->Position());
  });
}

void BusiestMatch::Touch(std::function<std::optional<Vec2>()> where, bool front) {
  auto point = std::make_shared<std::optional<Vec2>>();
  std::vector<Step> steps;
  steps.push_back({[where = std::move(where), point] {
                     *point = where();
                     if (*point) Input::Get().Press(kFinger, **point);
                   },
                   /*touches=*/true});
  for (int i = 1; i < kFramesOfTap; ++i) steps.push_back({[] {}});
  steps.push_back({[point] {
    if (*point) Input::Get().Release(kFinger, **point);
  }});
  steps.push_back({[] {}});
  steps_.insert(front ? steps_.begin() : steps_.end(), steps.begin(), steps.end());
}

void BusiestMatch::Swipe() {
  const Vec2 from = OnScreen({150, 200}), to = OnScreen({330, 200});
  steps_.push_back({[from] { Input::Get().Press(kFinger, from); }, /*touches=*/true});
  for (int i = 1; i <= 4; ++i) {
    const Vec2 at = from + (to - from) * (static_cast<float>(i) / 4);
    steps_.push_back({[at] { Input::Get().Move(kFinger, at); }});
  }
  steps_.push_back({[to] { Input::Get().Release(kFinger, to); }});
  Wait(20);
}

void BusiestMatch::Wait(int frames) {
  // Each is a place where another touch may come first.
  for (int i = 0; i < frames; ++i) steps_.push_back({[] {}, /*touches=*/true});
}

}  // namespace tavomi::bench
