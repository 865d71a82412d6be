/*
 * Runs the game under a script's control: a line of text goes in, a command acts on the driver,
 * and a line of JSON comes out. Commands move the game through RunFrames, which advances the
 * clocks, waits for the network and steps the engine in a fixed order. In real time the pacer sets
 * the speed; otherwise frames run as fast as the answers allow.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include "drive/Commands.h"
#include "drive/Veteran.h"
#include "engine/audio/Audio.h"
#include "engine/base/Global.h"
#include "engine/input/Vibration.h"
#include "engine/window/Surface.h"

namespace tavomi::drive {
namespace {

using namespace std::chrono_literals;

/// How long a frame waits for the answer to a request. A silent server costs this for each frame.
constexpr auto kPatience = 250ms;

Game::Options PrepareGame(const Options& options, const DeviceClocks& clocks) {
  // The data folder has to be filled before the game is built on it.
  if (options.veteran) MakeVeteran(options.dataDir);
  PlatformOptions platform{.dataDir = options.dataDir,
                           .assetsDir = options.assetsDir,
                           .server = options.server,
                           .device = {.locale = options.locale},
                           .record = true};
  clocks.Install(platform.device);
  return {platform, options.seed, options.size};
}

Json Failure(std::string_view error) { return {{"ok", false}, {"error", error}}; }

Json Run(Driver& driver, std::string_view line) {
  Arguments arguments(line);
  const std::string name = arguments.Empty() ? "" : arguments.Word();
  const auto command = std::ranges::find(AllCommands(), name, &Command::Name);
  if (command == AllCommands().end()) return Failure(fmt::format("unknown command \"{}\"; try help", name));

  try {
    // A usage that is only a name means no arguments, so surplus words are refused before the
    // command runs.
    if (command->usage == name) arguments.End();
    Json answer = {{"ok", true}};
    // A command that throws loses its half-filled answer; the script gets only the failure.
    command->run(driver, arguments, answer);
    return answer;
  } catch (const UsageError&) {
    return Failure(fmt::format("usage: {}", command->usage));
  } catch (const std::exception& error) {
    return Failure(error.what());
  }
}

}  // namespace

Driver::Driver(const Options& options)
    : options(options), clocks(options.clockAhead), game(PrepareGame(options, clocks)) {
  // Connected before the first frame, so that its sounds are recorded too.
  Audio::Get().Played.Connect(*this, [this](auto clip) { sounds_.emplace_back(clip.Name()); });
  Global<Vibration>().Requested.Connect(*this, [this](float) { ++vibrations_; });
  RunFrames(1);
}

Driver::~Driver() = default;

std::string Driver::Execute(std::string_view line) {
  // Lines may come with Windows endings.
  if (line.ends_with('\r')) line.remove_suffix(1);
  Json answer = Run(*this, line);
  if (game.engine.QuitRequested()) answer["quit"] = true;
  // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Driver::RunFrames(int count) {
  // Whatever another player has done since the last command reaches the first frame.
  if (!options.realtime) game.platform.online.CatchUp();
  // A quit ends the run early, even with frames left to go.
  for (; count > 0 && !game.engine.QuitRequested(); --count) {
    if (options.realtime) {
      pacer_.AwaitFrame();
    } else {
      // At 250 ms a frame, ten frames against a silent server take 2.5 seconds.
      AwaitServices();
    }
    // Moved first, so that the frame already sees its own time.
    clocks.Advance(Engine::kFrameSeconds);
    game.engine.Frame();
    // After the frame, so that the server has this player's moves before another driver is stepped.
    if (!options.realtime && game.platform.online.AwaitsAnswer()) game.platform.online.CatchUp();
  }
}

// Rounds to whole frames; zero seconds run none but still catch up when not in real time.
void Driver::Step(double seconds) { RunFrames(RoundToInt(seconds / Engine::kFrameSeconds)); }

void Driver::AwaitServices() { game.platform.http.AwaitAnswers(kPatience); }

Bitmap Driver::Draw() {
  // Created at the first picture and reused, so runs without pictures do not pay for it.
  if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
  return offscreen_->Capture();
}

void Driver::SaveShot(const std::filesystem::path& file) {
  if (!Draw().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tavomi::drive
