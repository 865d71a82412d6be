#pragma once

#include <optional>

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "support/Folders.h"

namespace tavomi::test {

/// The state of a made-up machine, which a test changes as it goes.
struct FakeMachine {
  std::int64_t millisecondsSinceBoot = 1'000'000;
  std::int64_t utcMilliseconds = 1'700'000'000'000;
  Reachability reachability = Reachability::ViaLocalAreaNetwork;
  std::string locale = "en_GB.UTF-8";
  HttpResponse httpResponse{.error = "Couldn't connect to server"};
  std::vector<std::string> httpRequests;
  TempDir dataDir;

  /// Options for a platform that runs on this machine and records what it is told.
  PlatformOptions Options() {
    return {.dataDir = dataDir.Path(),
            .assetsDir = AssetsDir(),
            .server = "http://server.test",
            .device = {.millisecondsSinceBoot = [this] { return millisecondsSinceBoot; },
                       .utcMilliseconds = [this] { return utcMilliseconds; },
                       .reachability = [this] { return reachability; },
                       .locale = locale},
            .http =
                [this](const std::string& url) {
                  httpRequests.push_back(url);
                  return httpResponse;
                },
            .record = true};
  }
};

/// A platform on a made-up machine, for tests that need no scene.
struct TestPlatform : FakeMachine {
  MainQueue queue;
  std::optional<Platform> platform{std::in_place, Options(), queue};

  /// As quitting the game and starting it again.
  void Restart() { platform.emplace(Options(), queue); }
};

/// An engine with a platform on a made-up machine.
struct TestEngine : FakeMachine {
  TestEngine() { Restart(); }

  /// As quitting the game and starting it again.
  void Restart() {
    engine.emplace(Engine::Options{.assetsDir = AssetsDir()});
    Platform::StartWithEngine(Options());
  }

  std::optional<Engine> engine;
};

}  // namespace tavomi::test
