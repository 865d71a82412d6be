#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "e2e/AtLoadout.h"
#include "e2e/Player.h"
#include "support/BothWays.h"

namespace tavomi::test {
namespace {

using enum BadgeId;

/// A screen that moves by design, shown frame by frame over and under the layers of what does not move and
/// as drawing everything shows it, while the player does what each `act` says.
struct MovingScreen {
  const char* name;
  std::function<std::unique_ptr<Player>()> open;
  std::vector<std::function<void(Player&)>> acts;
  friend void PrintTo(const MovingScreen& screen, std::ostream* out) { *out << screen.name; }
};

class LayersTest : public testing::TestWithParam<MovingScreen> {};

/// What the two windows show for about that long, frame by frame.
void Compare(Player& player, BothWays& window, float seconds) {
  for (int frame = 0; frame < seconds * 60; ++frame) {
    player.Step(1 / 60.f);
    const std::string differs = window.Present();
    ASSERT_EQ(differs, "") << player.Scene();
  }
}

TEST_P(LayersTest, ShowsWhatDrawingEverythingShows) {
  const std::unique_ptr<Player> player = GetParam().open();
  player->Step(2);
  BothWays window;
  Compare(*player, window, 1.5f);
  for (const auto& act : GetParam().acts) {
    act(*player);
    Compare(*player, window, 1.5f);
  }
  // The frames in which a popup grows or a scene slides in draw all there is; the others only what moves.
  EXPECT_GE(window.Laid(), window.Drawn() / 2) << window.Drawn() << " frames were drawn";
  player->ExpectFlawless();
}

std::unique_ptr<Player> Veteran(const char* scene = nullptr) {
  auto player = std::make_unique<Player>(PlayerOptions{.veteran = true, .size = "270x480"});
  player->WaitFor("Settings");
  if (scene) player->Do(std::string("open ") + scene);
  return player;
}

INSTANTIATE_TEST_SUITE_P(
    , LayersTest,
    testing::Values(
        // The language's menu opens over the rays, and a choice in it changes every text.
        MovingScreen{
            "menu",
            [] { return Veteran(); },
            {[](Player& player) { player.Tap("Language"); }, [](Player& player) { player.Tap("Русский"); }}},
        MovingScreen{"store", [] { return Veteran("Store"); }},
        MovingScreen{"settings",
                     [] { return Veteran("settings"); },
                     {[](Player& player) { player.Tap("themeButton"); },
                      [](Player& player) { player.Tap("lightTheme"); }}},
        MovingScreen{"lobby", [] { return Veteran("multiplayerSelect"); }},
        MovingScreen{"loadout",
                     [] {
                       return std::make_unique<AtLoadout>(LoadoutSetup{
                           .coins = 80, .slots = 4, .unlocked = {Wildcard, Tank, Chomp, Shield}});
                     },
                     {[](Player& player) { player.Tap("Card" + std::to_string(static_cast<int>(Tank))); }}}),
    [](const testing::TestParamInfo<MovingScreen>& info) { return info.param.name; });

}  // namespace
}  // namespace tavomi::test
