#pragma once

#include <gmock/gmock.h>

#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "e2e/Bot.h"
#include "engine/Engine.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Scenes.h"

namespace tavomi::test {

/// A veteran in a match in which nothing falls by itself.
class MatchFixture : public testing::Test {
 protected:
  static gameConstructor& Match() { return *gameConstructor::Current(); }

  gameConstructor& Start(const std::string& kind = "classic") {
    player.Do("match " + kind);
    player.Do("hold on");
    return Match();
  }

  /// Without a server, so the opponent does nothing.
  gameConstructor& StartVersus() {
    player.Step(1);
    MatchMode::Current().IsMultiplayer = true;
    Scenes::Get().Load("singleplayerGame");
    PlayOn();
    return Match();
  }

  /// From a match scene that has just been asked for, through its countdown.
  void PlayOn() {
    player.Step(0.1f);
    Match().start.StartGame();
    player.Step(7);
    player.Do("hold on");
  }

  /// Whether each of the next `frames` frames would show what this one does, so that a window would draw none
  /// of them. `shown` keeps that picture, which `Repeats` holds a later frame against.
  testing::AssertionResult StaysStill(DrawnFrame& shown, int frames = 120) {
    DrawList list;
    list.Build();
    shown.Take(list, {});
    for (int frame = 0; frame < frames; ++frame) {
      player.Step(Engine::kFrameSeconds);
      list.Build();
      if (!shown.Repeats(list, {})) return testing::AssertionFailure() << "frame " << frame << " differs";
    }
    return testing::AssertionSuccess();
  }
  static bool Repeats(const DrawnFrame& shown) {
    DrawList list;
    list.Build();
    return shown.Repeats(list, {});
  }

  void ExpectPlayable() {
    EXPECT_EQ(Time::Scale(), 1);
    const int before = bot.Score();
    player.Do("lay house");
    bot.Play("house");
    EXPECT_GT(bot.Score(), before);
  }

  bool Reads(std::string_view text) {
    const Json texts = player.Look()["texts"];
    return std::ranges::any_of(texts, [&](const Json& label) { return label["text"] == text; });
  }

  /// How often it has been reported.
  int Reported(std::string_view event) {
    const Json records = player.Do("events")["events"];
    const std::string quoted = '"' + std::string(event) + '"';
    return std::ranges::count_if(
        records, [&](const Json& record) { return record.dump().find(quoted) != std::string::npos; });
  }

  void TearDown() override { player.ExpectFlawless(); }

  Player player{{.veteran = true}};
  Bot bot{player};
};

}  // namespace tavomi::test
