/*
 * Keeps both clocks in one global record that only Advance moves, so all readings within a frame
 * agree.
 */
#include "engine/time/Time.h"

#include "engine/base/Global.h"

namespace tavomi {
namespace {

struct Clocks {
  double game = 0, real = 0;
  float gameDelta = 0, realDelta = 0;
  float scale = 1;
  std::int64_t frames = 0;
};

// In seconds. Sixty frames of 1/60 s may add up to slightly less than 1.
constexpr double kRoundingSlack = 1e-5;

}  // namespace

double Time::Now(Clock clock) {
  const Clocks& clocks = Global<Clocks>();
  return clock == Clock::Game ? clocks.game : clocks.real;
}

float Time::Delta(Clock clock) {
  const Clocks& clocks = Global<Clocks>();
  return clock == Clock::Game ? clocks.gameDelta : clocks.realDelta;
}

std::int64_t Time::FrameCount() { return Global<Clocks>().frames; }
float Time::Scale() { return Global<Clocks>().scale; }
void Time::SetScale(float scale) { Global<Clocks>().scale = scale; }
bool Time::Reached(double moment, Clock clock) { return Now(clock) + kRoundingSlack >= moment; }

void Time::Advance(float realSeconds, bool holdGameTime) {
  Clocks& clocks = Global<Clocks>();
  clocks.realDelta = realSeconds;
  // With a scale of 0.5, a frame of 0.02 s moves game time by 0.01 s; held, it moves by 0 while
  // real time runs on.
  clocks.gameDelta = holdGameTime ? 0 : realSeconds * clocks.scale;
  clocks.real += clocks.realDelta;
  clocks.game += clocks.gameDelta;
  ++clocks.frames;
}

}  // namespace tavomi
