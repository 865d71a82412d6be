#pragma once

#include <cstdint>

namespace tavomi {

/// Game time follows the time scale and stands still at 0; real time always runs.
enum class Clock { Game, Real };

/// The two clocks. They move once a frame, by what `Engine::Frame` is given.
class Time {
 public:
  /// Seconds since the engine started.
  static double Now(Clock clock = Clock::Game);
  /// The length of this frame in seconds.
  static float Delta(Clock clock = Clock::Game);
  static std::int64_t FrameCount();

  /// A new scale counts from the next frame on, and outlasts scene loads.
  static float Scale();
  static void SetScale(float scale);

  /// Whether `moment` has come. Forgives the rounding of summed frames, so that 1 s is 60 frames.
  static bool Reached(double moment, Clock clock);

 private:
  friend class Engine;
  static void Advance(float realSeconds, bool holdGameTime);
};

}  // namespace tavomi
