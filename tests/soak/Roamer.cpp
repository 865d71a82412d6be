#include "soak/Roamer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <regex>

#include "support/Process.h"

namespace tavomi::test {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWidth = 540, kHeight = 960;
/// Wall time that one command may take before the game counts as hung; generous for sanitised builds.
constexpr int kHangSeconds = 180;
/// Game time with no control to reach and nothing moving.
constexpr double kStillSeconds = 60;
/// How often the player makes for the main menu, and how long it may take.
constexpr double kHomeEvery = 150, kHomePatience = 90;
constexpr std::size_t kRecent = 40;

constexpr const char* kKinds[] = {"classic", "zen", "says", "dictation", "wordlist", "norepeat", "bombs"};
constexpr const char* kKeys[] = {"backspace",
                                 "delete",
                                 "left",
                                 "right",
                                 "home",
                                 "end",
                                 "enter",
                                 "tab",
                                 "shift+left",
                                 "shift+right",
                                 "shift+home",
                                 "shift+end",
                                 "ctrl+a",
                                 "ctrl+x",
                                 "ctrl+c",
                                 "ctrl+v",
                                 "ctrl+left",
                                 "ctrl+right",
                                 "ctrl+shift+left",
                                 "ctrl+shift+right",
                                 "ctrl+backspace",
                                 "ctrl+delete"};
constexpr const char* kTexts[] = {"a",
                                  "hello",
                                  "Zoë",
                                  "Straße",
                                  "привет",
                                  "ёжик",
                                  "12345",
                                  "   ",
                                  "x@y.z",
                                  "name_1",
                                  "\xF0\x9F\x98\x80",
                                  "'; DROP TABLE players;--",
                                  "%s%n%x",
                                  "../../etc",
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"};
/// Names of controls that lead out of a panel or a scene, and of those that lead on towards a way out.
const std::regex kWayOut(
    "quit|menu|home|close|exit|leave|title|back|dismiss|ok$|cancel|done|refuse|later|over13|"
    "accept|skip",
    std::regex::icase);
const std::regex kWayOn("pause|next|continue|resume|ok|^no", std::regex::icase);

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

Roamer::Roamer(RoamOptions options) : options_(std::move(options)), random_(options_.seed) {
  if (!options_.commandLog.empty()) log_.open(options_.commandLog);
  watchdog_ = std::thread([this] {
    while (!stopWatchdog_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const std::int64_t since = waitingSince_;
      if (since != 0 && Now() - since > kHangSeconds && watchedPid_ > 0) {
        hung_ = true;
        kill(watchedPid_, SIGKILL);
      }
    }
  });
  Start();
}

Roamer::~Roamer() {
  stopWatchdog_ = true;
  watchdog_.join();
}

void Roamer::Start() {
  std::vector<std::string> arguments = {"--data-dir=" + dataDir_.Path().string(),
                                        "--assets=" + AssetsDir().string(),
                                        fmt::format("--seed={}", options_.seed),
                                        "--size=540x960",
                                        "--locale=en_US",
                                        fmt::format("--clock-ahead={}", clockAhead_)};
  if (!options_.server.empty()) arguments.push_back("--server=" + options_.server);
  if (options_.veteran) arguments.push_back("--veteran");
  driver_ = std::make_unique<Process>((BuildDir() / "tavomi-drive").string(), arguments);
  watchedPid_ = driver_->Pid();
}

void Roamer::Restart() {
  const int code = driver_->Finish();
  if (code != 0) Fail(fmt::format("the game quit with exit code {}", code));
  ++report_.restarts;
  missingSeen_ = 0;
  if (log_.is_open()) log_ << "# restart\n";
  Start();
}

Json Roamer::Exchange(const std::string& command) {
  recent_.push_back(command);
  if (recent_.size() > kRecent) recent_.pop_front();
  if (log_.is_open()) log_ << command << '\n' << std::flush;

  waitingSince_ = Now();
  driver_->WriteLine(command);
  const std::optional<std::string> line = driver_->ReadLine();
  waitingSince_ = 0;
  if (!line) {
    if (hung_) Fail(fmt::format("the game hung: no answer within {} s", kHangSeconds));
    Fail(fmt::format("the game ended with exit code {}", driver_->Finish()));
  }
  return Json::parse(*line);
}

Json Roamer::Send(const std::string& command, bool mayRefuse) {
  Json answer = Exchange(command);
  if (answer["ok"] != true && !mayRefuse) Fail("refused: " + answer.value("error", std::string()));
  if (answer.value("quit", false)) {
    // The player opens it again, on the same data and with the clocks where they were.
    clockAhead_ = Exchange("clock 0")["ahead"].get<double>();
    Restart();
    answer["restarted"] = true;
  }
  return answer;
}

Json Roamer::Look() {
  Json look = Send("look");
  if (look.value("restarted", false)) look = Send("look");
  lastLook_ = look;
  return look;
}

void Roamer::Wait(double seconds) { Step(seconds); }

void Roamer::Step(double seconds) {
  const Json answer = Send(fmt::format("step {:.4f}", seconds));
  report_.seconds += seconds;
  (void)answer;
}

void Roamer::Touch(const char* event, double x, double y) {
  Send(fmt::format("{} {:.0f} {:.0f}", event, x, y));
  Step(kFrame);
}

void Roamer::Drag(double fromX, double fromY, double toX, double toY, int frames) {
  Touch("down", fromX, fromY);
  for (int frame = 1; frame < frames; ++frame) {
    const double t = static_cast<double>(frame) / frames;
    Touch("move", fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
  }
  Touch("up", toX, toY);
}

namespace {

std::pair<double, double> Centre(const Json& thing) {
  const auto rect = thing.at("rect").get<std::array<double, 4>>();
  return {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
}

}  // namespace

void Roamer::Act(const Json& look) {
  const Json& controls = look["controls"];
  const int roll = random_.Int(0, 1000);
  const double x = random_.Float(0, kWidth), y = random_.Float(0, kHeight);

  if (look["scene"] == "singleplayerGame" && look.contains("tiles") && roll < 550) return ActInMatch(look);

  if (roll < 550 && !controls.empty()) {
    const auto [cx, cy] = Centre(controls[random_.Int(0, static_cast<int>(controls.size()))]);
    Send(fmt::format("tap {:.0f} {:.0f}", cx, cy));
    report_.seconds += 4 * kFrame;
  } else if (roll < 700) {
    Send(fmt::format("tap {:.0f} {:.0f}", x, y));
    report_.seconds += 4 * kFrame;
  } else if (roll < 790) {
    Drag(x, y, random_.Float(0, kWidth), random_.Float(0, kHeight), random_.Int(2, 30));
  } else if (roll < 840) {
    // On the main menu itself the key quits, which the player then opens again.
    Send("back");
    report_.seconds += kFrame;
  } else if (roll < 880) {
    Send("type " + std::string(kTexts[random_.Int(0, std::size(kTexts))]));
    report_.seconds += kFrame;
  } else if (roll < 910) {
    Send(std::string("key ") + kKeys[random_.Int(0, std::size(kKeys))]);
    report_.seconds += kFrame;
  } else if (roll < 930) {
    Send("focus off");
    Step(random_.Float(0, 3));
    Send("focus on");
  } else if (roll < 950) {
    Send("background on");
    Step(random_.Float(0, 1));
    // Away for a moment or for days; the device's clocks move on meanwhile.
    Send(fmt::format("clock {}", random_.Int(0, 4) == 0 ? random_.Int(3600, 200000) : random_.Int(1, 120)));
    Send("background off");
  } else if (roll < 965) {
    Send(fmt::format("wheel {:.0f} {:.0f} {}", x, y, random_.Int(-5, 6)));
    report_.seconds += kFrame;
  } else if (roll < 985) {
    // Every kind of match, as the menu starts it.
    const char* kind = kKinds[random_.Int(0, std::size(kKinds))];
    if (Send(std::string("match ") + kind, true)["ok"] == true) report_.kinds.insert(kind);
  } else {
    Step(random_.Float(1, 8));
  }
}

void Roamer::ActInMatch(const Json& look) {
  const Json tiles = look.value("tiles", Json::array());
  const Json& controls = look["controls"];
  const int roll = random_.Int(0, 100);
  if (!look.value("word", std::string()).empty() && roll < 25) {
    for (const Json& control : controls) {
      if (control["name"] == "Send") {
        const auto [cx, cy] = Centre(control);
        Send(fmt::format("tap {:.0f} {:.0f}", cx, cy));
        report_.seconds += 4 * kFrame;
        return;
      }
    }
  }
  if (tiles.empty() || roll < 20) {
    if (controls.empty()) return Step(random_.Float(0, 1));
    const auto [cx, cy] = Centre(controls[random_.Int(0, static_cast<int>(controls.size()))]);
    Send(fmt::format("tap {:.0f} {:.0f}", cx, cy));
    report_.seconds += 4 * kFrame;
  } else if (roll < 80) {
    const auto [tx, ty] = Centre(tiles[random_.Int(0, static_cast<int>(tiles.size()))]);
    Send(fmt::format("tap {:.0f} {:.0f}", tx, ty));
    report_.seconds += 4 * kFrame;
  } else {
    // Through a few tiles, as a finger sweeping the board.
    const auto [fx, fy] = Centre(tiles[random_.Int(0, static_cast<int>(tiles.size()))]);
    const auto [tx, ty] = Centre(tiles[random_.Int(0, static_cast<int>(tiles.size()))]);
    Drag(fx, fy, tx, ty, random_.Int(3, 20));
  }
}

void Roamer::PlayMove(const Json& look) {
  // Only the board and the send button, so that no panel holds up the end of the match.
  std::vector<Json> targets = look.value("tiles", Json::array());
  for (const Json& control : look["controls"]) {
    if (control["name"] == "Send") targets.push_back(control);
  }
  if (targets.empty()) return;
  const auto [x, y] = Centre(targets[random_.Int(0, static_cast<int>(targets.size()))]);
  Send(fmt::format("tap {:.0f} {:.0f}", x, y));
}

void Roamer::Watch(const Json& look) {
  const std::string scene = look["scene"];
  report_.scenes.insert(scene);
  for (const Json& control : look["controls"])
    report_.controls[scene].insert(control["name"].get<std::string>());

  const bool over = look.value("over", false);
  if (over && !wasOver_) ++report_.matches;
  wasOver_ = over;

  std::size_t missing = 0;
  for (const char* member : {"missingKeys", "missingSprites", "missingSounds"}) {
    missing += look[member].size();
    if (look[member].size() > 0 && missing > missingSeen_)
      Fail(fmt::format("{}: {}", member, look[member].dump()));
  }
  missingSeen_ = missing;

  // What a player could notice changing.
  std::string signature = scene + look["controls"].dump();
  for (const Json& text : look["texts"]) signature += text["text"].get<std::string>() + text["rect"].dump();
  for (const Json& tile : look.value("tiles", Json::array())) signature += tile["rect"].dump();
  if (signature != signature_) {
    signature_ = std::move(signature);
    changedAt_ = report_.seconds;
  } else if (look["controls"].empty() && report_.seconds - changedAt_ > kStillSeconds) {
    Fail(fmt::format("stuck: nothing to touch and nothing changed for {:.0f} s",
                     report_.seconds - changedAt_));
  }
}

void Roamer::GoHome() {
  const double start = report_.seconds;
  int tries = 0;
  while (true) {
    const Json look = Look();
    Watch(look);
    const Json& controls = look["controls"];
    const bool home = look["scene"] == "titlescreen" &&
                      std::ranges::any_of(controls, [](const Json& c) { return c["name"] == "Play"; });
    if (home) {
      // Let a closing panel settle, then the menu must run at full speed.
      Step(1.5);
      const Json settled = Look();
      if (settled["scene"] == "titlescreen" && settled["timeScale"] != 1.0) {
        Fail(fmt::format("the main menu runs at a time scale of {}", settled["timeScale"].dump()));
      }
      if (settled["scene"] == "titlescreen") return;
    }
    if (report_.seconds - start > kHomePatience) {
      Fail(fmt::format("stuck: no way back to the main menu in {:.0f} s", kHomePatience));
    }
    std::vector<const Json*> ways, onwards;
    for (const Json& control : controls) {
      const std::string name = control["name"];
      if (std::regex_search(name, kWayOut))
        ways.push_back(&control);
      else if (std::regex_search(name, kWayOn))
        onwards.push_back(&control);
    }
    // Back now and then, as players do; else a way out that the screen offers, or else anything at all.
    const Json* choice = nullptr;
    const int roll = random_.Int(0, 10);
    const auto next = std::ranges::find(controls, "Next", [](const Json& c) { return c["name"]; });
    // Slides end only at their last one.
    if (next != controls.end() && roll < 7) {
      choice = &*next;
    } else if (!ways.empty() && roll < 8) {
      choice = ways[random_.Int(0, static_cast<int>(ways.size()))];
    } else if (!onwards.empty() && roll < 9) {
      choice = onwards[random_.Int(0, static_cast<int>(onwards.size()))];
    } else if (!controls.empty() && roll == 9) {
      choice = &controls[random_.Int(0, static_cast<int>(controls.size()))];
    }
    const bool onMain = std::ranges::any_of(controls, [](const Json& c) { return c["name"] == "Play"; });
    if (!onMain && (++tries % 3 == 1 || !choice)) {
      Send("back");
    } else if (choice) {
      const auto [cx, cy] = Centre(*choice);
      Send(fmt::format("tap {:.0f} {:.0f}", cx, cy));
      // Quitting a match asks for a second tap.
      if ((*choice)["name"] == "Quit") {
        Step(0.3);
        Send(fmt::format("tap {:.0f} {:.0f}", cx, cy));
      }
    } else {
      Send("back");
    }
    Step(random_.Float(0.5, 2));
  }
}

void Roamer::CheckReports() {
  const Json answer = Send("reports");
  if (!answer["reports"].empty()) Fail("crash report: " + answer["reports"].dump());
}

void Roamer::SampleMemory() {
  std::ifstream status(fmt::format("/proc/{}/status", driver_->Pid()));
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) {
      report_.memory.emplace_back(report_.seconds, std::stol(line.substr(6)));
      return;
    }
  }
}

void Roamer::Turn() {
  const Json look = Look();
  Watch(look);
  Act(look);
  Step(random_.Int(0, 5) == 0 ? random_.Float(0.5, 3) : random_.Float(0, 0.4));
  if (++report_.actions % 50 == 0) CheckReports();
  if (report_.seconds >= nextHome_) {
    GoHome();
    nextHome_ = report_.seconds + kHomeEvery;
  }
  if (report_.seconds >= nextSample_) {
    SampleMemory();
    nextSample_ = report_.seconds + 60;
  }
}

RoamReport Roamer::Finish() {
  GoHome();
  CheckReports();
  SampleMemory();
  return report_;
}

RoamReport Roamer::Roam() {
  while (report_.seconds < options_.seconds) Turn();
  return Finish();
}

void Roamer::Meet(const std::string& variation, const std::string& name) {
  Send(fmt::format("meet {} {}", variation, name));
  nextHome_ = report_.seconds + kHomeEvery;
}

bool Roamer::InMatch() {
  const Json look = Look();
  Watch(look);
  return look["scene"] == "singleplayerGame";
}

RoamReport Roamer::PlayMatches(int count) {
  Step(3);
  for (int match = 0; match < count; ++match) {
    const char* kind = kKinds[match % std::size(kKinds)];
    Send(std::string("match ") + kind);
    report_.kinds.insert(kind);
    // A few moves, then a full board ends it.
    bool playing = true;
    for (int move = 0; move < 20 && playing; ++move) {
      const Json look = Look();
      Watch(look);
      // A tap on the pause menu's quit or restart may have ended it already.
      playing = look["scene"] == "singleplayerGame" && !look.value("over", false);
      if (playing) PlayMove(look);
      Step(random_.Float(0, 0.4));
    }
    if (!playing) {
      GoHome();
      continue;
    }
    const bool laid =
        Send("lay abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef",
             true)["ok"] == true;
    const double start = report_.seconds;
    for (Json look = Look(); !look.value("over", false); look = Look()) {
      if (report_.seconds - start > 180) Fail("a full board did not end the match");
      // A challenge keeps its own board, which letters dropped into every column fill.
      for (int column = 0; !laid && column < 8; ++column) Send(fmt::format("drop plain {} e", column), true);
      // Past the last-chance offer, and out of a pause that a tap on the board's buttons opened.
      for (const Json& control : look["controls"]) {
        if (control["name"] != "DismissOffer" && control["name"] != "Resume") continue;
        const auto [cx, cy] = Centre(control);
        Send(fmt::format("tap {:.0f} {:.0f}", cx, cy));
      }
      Step(1);
    }
    GoHome();
    if (match % 10 == 9) CheckReports();
    SampleMemory();
  }
  return report_;
}

void Roamer::Fail(const std::string& what) {
  std::string message =
      fmt::format("{}\nseed {}, {:.0f} s of game time, {} actions{}{}\nlast commands:\n", what, options_.seed,
                  report_.seconds, report_.actions, options_.veteran ? ", veteran" : ", new player",
                  options_.server.empty() ? "" : ", with a server");
  if (lastLook_.contains("scene")) {
    Json controls = Json::array(), texts = Json::array();
    for (const Json& control : lastLook_["controls"]) controls.push_back(control["name"]);
    for (const Json& label : lastLook_["texts"]) texts.push_back(label["text"]);
    message +=
        fmt::format("last seen: scene {}, time scale {}\n  controls {}\n  texts {}\n",
                    lastLook_["scene"].dump(), lastLook_["timeScale"].dump(), controls.dump(), texts.dump());
  }
  for (const std::string& command : recent_) message += "  " + command + '\n';
  if (log_.is_open()) message += "every command: " + options_.commandLog.string() + '\n';
  throw std::runtime_error(message);
}

}  // namespace tavomi::test
