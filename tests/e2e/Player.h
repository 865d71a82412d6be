#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "support/Folders.h"

namespace tavomi::drive {
class Driver;
}

namespace tavomi::test {

class Process;
using Json = nlohmann::json;

struct PlayerOptions {
  /// Starts past the age gate, the consent form and every tutorial.
  bool veteran = false;
  int seed = 1;
  std::string locale = "en_US";
  std::string size = "540x960";
  std::string server;
  /// The built assets when empty.
  std::filesystem::path assets;
  /// Runs in a tavomi-drive of its own. Only one player at a time can do without.
  bool ownProcess = false;
  /// Fills the empty data folder before the first start.
  std::function<void(const std::filesystem::path& dataDir)> prepare;
};

/// The middle of the "rect" of a control, text or tile.
Vec2 CentreOf(const Json& thing);

/// Someone playing the real game, with a data folder of their own. What cannot be done throws, saying
/// what was on screen, which fails the test. Points are pixels from the top left; waiting is in game
/// time and costs next to none. Without `ownProcess` the game's classes can also be reached directly.
///
///     Player player({.veteran = true});
///     player.Tap("Settings");
///     player.WaitForText("Music");
///     player.ExpectFlawless();
class Player {
 public:
  static constexpr float kPatience = 15;

  explicit Player(PlayerOptions options = {});
  ~Player();

  /// Any command of the driver. `Try` hands back a refusal where `Do` throws.
  Json Do(const std::string& command);
  Json Try(const std::string& command);

  void Step(float seconds);
  /// From now on, time that passes for either passes for both.
  void PlayAlongside(Player& other);

  // Seeing. A control goes by its name or its whole text.

  Json Look() { return Do("look"); }
  std::string Scene() { return Look()["scene"]; }
  std::optional<Json> FindControl(std::string_view control);
  bool CanTap(std::string_view control) { return FindControl(control).has_value(); }
  /// Whether a visible text contains `part`.
  bool Sees(std::string_view part);
  void Shot(const std::filesystem::path& file) { Do("shot " + file.string()); }

  /// Until the control can be reached and stands still.
  Json WaitFor(std::string_view control, float seconds = kPatience);
  void WaitForText(std::string_view part, float seconds = kPatience);
  void WaitForScene(std::string_view scene, float seconds = kPatience);
  void WaitUntil(std::string_view what, const std::function<bool()>& done, float seconds = kPatience);

  // Acting.

  /// Waits for the control first.
  void Tap(std::string_view control) { TapAt(CentreOf(WaitFor(control))); }
  void TapAt(Vec2 point);
  /// One event and one frame each.
  void Down(Vec2 point, int finger = 0) { Touch("down", point, finger); }
  void Move(Vec2 point, int finger = 0) { Touch("move", point, finger); }
  void Up(Vec2 point, int finger = 0) { Touch("up", point, finger); }
  /// At an even speed, lifting the finger while it still moves.
  void Swipe(Vec2 from, Vec2 to, float seconds = 0.2f);
  void Back() { Do("back"); }
  void Type(const std::string& text) { Do("type " + text); }
  /// Taps a text field and types at its end.
  void Fill(std::string_view field, const std::string& text);

  /// Closes the game and opens it again on the same data folder.
  void Restart(double secondsAway = 0);
  /// Ends a player's own process without warning. Only `Restart` may follow.
  void Kill();
  const std::filesystem::path& DataDir() const { return dataDir_.Path(); }

  /// Texts that overflow now, and the missing keys, pictures and sounds and the crash reports so far.
  std::vector<std::string> Flaws();
  void ExpectFlawless(std::source_location where = std::source_location::current());

 private:
  void Start();
  void Touch(std::string_view event, Vec2 point, int finger);
  std::string DescribeScreen();

  PlayerOptions options_;
  TempDir dataDir_;
  double clockAhead_ = 0;
  std::size_t missingKeysListed_ = 0;
  std::unique_ptr<drive::Driver> driver_;
  std::unique_ptr<Process> process_;
  Player* partner_ = nullptr;
};

}  // namespace tavomi::test
