/*
 * Turns a test's calls into text commands for the game and its JSON answers back into values.
 * Commands go through Try to a driver that lives either in this process or in a child process, and
 * Do adds that a refused command throws. At most one of driver_ and process_ is set; after Kill
 * neither is, until Restart starts the game again. The data directory and clockAhead_ outlive a
 * restart, so the game finds its files and its time again. The waiting calls are built on
 * WaitUntil, which looks, steps a little and looks again.
 */
#include "e2e/Player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/text/LangManager.h"
#include "drive/Driver.h"
#include "support/Process.h"

namespace tavomi::test {
namespace {

/// How often a waiting player looks, and how long two players' turns are.
constexpr float kGlance = 0.1f;

}  // namespace

// A rect is x, y, width and height: {10, 20, 30, 40} has its centre at (25, 40).
Vec2 CentreOf(const Json& thing) {
  const auto [x, y, width, height] = thing.at("rect").get<std::array<float, 4>>();
  return {x + width / 2, y + height / 2};
}

Player::Player(PlayerOptions options) : options_(std::move(options)) {
  // Runs before the game starts, so files it puts into the data directory are there when the game
  // opens.
  if (options_.prepare) options_.prepare(DataDir());
  Start();
}

Player::~Player() {
  // Partners point at each other, so the survivor must forget this player before it steps again.
  if (partner_) partner_->partner_ = nullptr;
  // Every test watches for missing texts, whether or not it asks for the flaws.
  if (driver_ && LangManager::MissingKeys().size() > missingKeysListed_) {
    // Keys already listed by Flaws are counted in missingKeysListed_ and do not fail the test
    // twice. A child process has its own LangManager, so only an in-process driver is checked
    // here.
    ADD_FAILURE() << "missing keys: " << Json(LangManager::MissingKeys()).dump();
  }
}

void Player::Start() {
  std::vector<std::string> arguments = {
      "--data-dir=" + DataDir().string(),
      "--assets=" + (options_.assets.empty() ? AssetsDir() : options_.assets).string(),
      "--locale=" + options_.locale,
      fmt::format("--seed={}", options_.seed),
      "--size=" + options_.size,
      fmt::format("--clock-ahead={}", clockAhead_)};
  if (!options_.server.empty()) arguments.push_back("--server=" + options_.server);
  if (options_.veteran) arguments.push_back("--veteran");

  if (options_.ownProcess) {
    process_ = std::make_unique<Process>(BuildDir() / "tavomi-drive", arguments);
  } else {
    driver_ = std::make_unique<drive::Driver>(*drive::ParseOptions(arguments));
  }
}

// Moving the clock by 0 changes nothing but answers how far ahead it is. That has to be asked
// while the game still runs; after Kill the value stored there is used. With 100 s ahead and 60 s
// away the next run starts 160 s ahead.
void Player::Restart(double secondsAway) {
  if (driver_ || process_) clockAhead_ = Do("clock 0")["ahead"];
  clockAhead_ += secondsAway;
  if (process_ && process_->Finish() != 0) throw std::runtime_error("The driver did not end cleanly");
  process_.reset();
  // The old driver must be gone before Start builds the next one, since assigning the new one
  // directly would let both exist for a moment.
  driver_.reset();
  Start();
}

void Player::Kill() {
  if (!process_) throw std::logic_error("Only a player with ownProcess can be killed");
  clockAhead_ = Do("clock 0")["ahead"];
  process_.reset();
}

// Gives the answer back even when the game refuses the command, for callers that want to see the
// refusal. A child process answers each command with one line, so every write is followed by one
// read.
Json Player::Try(const std::string& command) {
  if (driver_) return Json::parse(driver_->Execute(command));
  if (!process_) throw std::logic_error("The player was killed");
  process_->WriteLine(command);
  const std::optional<std::string> answer = process_->ReadLine();
  if (!answer) throw std::runtime_error("The driver ended at: " + command);
  return Json::parse(*answer);
}

Json Player::Do(const std::string& command) {
  Json answer = Try(command);
  if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
  return answer;
}

void Player::PlayAlongside(Player& other) {
  partner_ = &other;
  other.partner_ = this;
}

void Player::Step(float seconds) {
  // A partner that has been killed is left out, and this player then steps alone.
  const bool together = partner_ && (partner_->driver_ || partner_->process_);
  const int frames = RoundToInt(seconds / Engine::kFrameSeconds);
  const int turn = together ? RoundToInt(kGlance / Engine::kFrameSeconds) : frames;
  // With a partner the time is cut into turns, so neither gets more than one turn ahead. If a turn
  // had 6 frames, 15 frames would go as 6, 6 and 3. Alone, the whole time is one command, and 0 s
  // sends none.
  for (int left = frames; left > 0; left -= turn) {
    const std::string step = fmt::format("step {}", std::min(left, turn) * Engine::kFrameSeconds);
    Do(step);
    if (together) partner_->Do(step);
  }
}

std::optional<Json> Player::FindControl(std::string_view control) {
  const Json controls = Look()["controls"];
  // Names are searched through before texts, so a control with this name wins over an earlier one
  // that merely shows it as its text.
  for (const char* member : {"name", "text"}) {
    for (const Json& candidate : controls) {
      if (candidate[member].get<std::string>() == control) return candidate;
    }
  }
  return std::nullopt;
}

bool Player::Sees(std::string_view part) {
  return std::ranges::any_of(Look()["texts"], [&](const Json& label) {
    return label["text"].get<std::string>().find(part) != std::string::npos;
  });
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& done, float seconds) {
  // Looks before it steps, so a condition that already holds costs no time. For 1.5 s there are 15
  // steps and up to 16 looks, the last one after the final step.
  for (int glances = RoundToInt(seconds / kGlance); !done(); --glances) {
    if (glances <= 0) {
      throw std::runtime_error(fmt::format("Waited {} s for {}.\n{}", seconds, what, DescribeScreen()));
    }
    Step(kGlance);
  }
}

Json Player::WaitFor(std::string_view control, float seconds) {
  std::optional<Json> now;
  const auto standsStill = [&] {
    // Each look is compared with the one before, so the first can never succeed, and a control
    // that vanishes starts over. One 80 high may move up to 8 between two looks.
    const std::optional<Json> before = std::exchange(now, FindControl(control));
    // Loosely, since some controls pulse or hop for ever.
    return before && now && Length(CentreOf(*now) - CentreOf(*before)) <= (*now)["rect"][3].get<float>() / 10;
  };
  WaitUntil(fmt::format("the control \"{}\"", control), standsStill, seconds);
  return *now;
}

void Player::WaitForText(std::string_view part, float seconds) {
  const auto seen = [&] { return Sees(part); };
  WaitUntil(fmt::format("the text \"{}\"", part), seen, seconds);
}

void Player::WaitForScene(std::string_view scene, float seconds) {
  const auto reached = [&] { return Scene() == scene; };
  WaitUntil(fmt::format("the scene \"{}\"", scene), reached, seconds);
}

std::string Player::DescribeScreen() {
  const Json look = Look();
  Json controls = Json::array(), texts = Json::array();
  for (const Json& control : look["controls"]) controls.push_back(control["name"]);
  for (const Json& label : look["texts"]) texts.push_back(label["text"]);
  return fmt::format("Scene: {}\nControls: {}\nTexts: {}", look["scene"].dump(), controls.dump(),
                     texts.dump());
}

void Player::TapAt(Vec2 point) { Do(fmt::format("tap {} {}", point.x, point.y)); }

void Player::Touch(std::string_view event, Vec2 point, int finger) {
  Do(fmt::format("{} {} {} {}", event, point.x, point.y, finger));
  // Gives each touch event a frame of its own, so the game sees them one after another.
  Step(Engine::kFrameSeconds);
}

void Player::Swipe(Vec2 from, Vec2 to, float seconds) {
  const int frames = RoundToInt(seconds / Engine::kFrameSeconds);
  Down(from);
  // With 4 frames the finger moves to 1/4, 1/2 and 3/4 of the way, and Up comes at the end. With
  // one frame or none there is no move, and nothing is divided by zero.
  for (int frame = 1; frame < frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
  Up(to);
}

void Player::Fill(std::string_view field, const std::string& text) {
  Tap(field);
  // Puts the caret behind what the field already holds, so the new text is added and not inserted
  // in the middle.
  Do("key end");
  Type(text);
}

std::vector<std::string> Player::Flaws() {
  std::vector<std::string> flaws;
  const Json look = Look();
  for (const Json& label : look["texts"]) {
    if (label["overflow"]) flaws.push_back("overflow: " + label["text"].dump());
  }
  for (const Json& key : look["missingKeys"]) flaws.push_back("missing key: " + key.dump());
  // Remembered for the destructor, which then reports only when further keys have gone missing.
  missingKeysListed_ = look["missingKeys"].size();
  for (const Json& sprite : look["missingSprites"]) flaws.push_back("missing picture: " + sprite.dump());
  for (const Json& clip : look["missingSounds"]) flaws.push_back("missing sound: " + clip.dump());
  const Json reports = Do("reports")["reports"];
  for (const Json& report : reports) flaws.push_back("crash report: " + report.dump());
  return flaws;
}

void Player::ExpectFlawless(std::source_location where) {
  // Reports at the caller's place and does not stop the test, so all flaws of a screen are listed
  // at once.
  for (const std::string& flaw : Flaws()) ADD_FAILURE_AT(where.file_name(), where.line()) << flaw;
}

}  // namespace tavomi::test
