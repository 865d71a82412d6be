#pragma once

#include "core/profile/ProfileFixture.h"

namespace tavomi::test {

/// A game whose server, once it is online, keeps true time.
struct TimeFixture : ProfileFixture {
  /// 2033-05-18 03:33:20 UTC, after any build of these sources.
  std::int64_t trueMilliseconds = 2'000'000'000'000;

  /// Lets a request that was just made go out and come back.
  void Answer(HttpResponse response) {
    httpResponse = std::move(response);
    Data();
    Engine::Get().Step(0.1f);
  }
  void AnswerWithTheTime() { Answer({.status = 200, .body = std::to_string(trueMilliseconds)}); }
  void AnswerNothing() { Answer({.error = "Couldn't connect to server"}); }

  void Pass(std::int64_t seconds) {
    trueMilliseconds += seconds * 1000;
    millisecondsSinceBoot += seconds * 1000;
  }
};

}  // namespace tavomi::test
