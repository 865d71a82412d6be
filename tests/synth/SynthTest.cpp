#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "synth/Render.h"

namespace tavomi::synth {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

Score Parse(const std::string& text) {
  std::istringstream stream(text);
  return ParseScore(stream);
}

TEST(Synth, ExpandsSequencesChordsGlidesAndRepeats) {
  const Score score = Parse("tempo 120\n2 bell A4,-,F#4+Bb3>100 1 step=0.5 times=2 # a comment\n");

  std::vector<double> starts;
  for (const Note& note : score.notes) starts.push_back(note.start);
  ASSERT_THAT(starts, ElementsAre(1, 1.5, 1.5, 1.75, 2.25, 2.25));
  EXPECT_EQ(score.notes[0].length, 0.5);
  EXPECT_THAT(score.notes[0].pitches, ElementsAre(440));
  EXPECT_THAT(score.notes[1].pitches, ElementsAre(FloatNear(369.99f, 0.01f)));
  EXPECT_THAT(score.notes[2].pitches, ElementsAre(FloatNear(233.08f, 0.01f), 100));
}

TEST(Synth, NamesTheLineOfAMistake) {
  for (const std::string line : {"0 kazoo C4 1", "0 bell H4 1", "0 bell C 1", "0 bell C4, 1", "0 bell C4 0",
                                 "0 bell C4", "0 bell C4 1 loud=2", "-1 bell C4 1", "room 2", "echo 1"}) {
    EXPECT_THAT([&] { Parse("0 bell C4 1\n" + line); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2: ")))
        << line;
  }
}

TEST(Synth, SoundsAreAudibleNeverClipAndBeginAndEndInSilence) {
  for (const char* text : {"0 bell C5 0.3 vol=0.01", "level 12\n0 boom 400>60 0.3 vol=10",
                           "room 0.3\n0 horn C4+E4+G4 0.2", "0 cymbal 16000 0.01"}) {
    const Track track = Render(Parse(text));
    float peak = 0;
    for (const Frame& frame : track) peak = std::max(peak, std::abs(frame.left));
    EXPECT_GT(peak, 0.15f) << text;
    EXPECT_LT(peak, 0.72f) << text;
    EXPECT_NEAR(track.front().left, 0, 0.005f) << text;
    EXPECT_NEAR(track.back().left, 0, 0.005f) << text;
  }
}

TEST(Synth, ALoopSoundsLikeTheMiddleOfEndlessRepeats) {
  const Track loop = Render(Parse("loop 0.5\nroom 0.1\n0.3 keys C4 0.4"));
  const Track repeats = Render(Parse("room 0.1\n0.3 keys C4 0.4 times=4 every=0.5"));

  ASSERT_EQ(loop.size(), FramesIn(0.5));
  for (std::size_t i = 0; i < loop.size(); ++i) {
    ASSERT_NEAR(loop[i].left, repeats[2 * loop.size() + i].left, 0.002f) << i;
  }
}

}  // namespace
}  // namespace tavomi::synth
