/*
 * Checks sound by its measured peaks and by whether a source says it is playing. The mixer tests
 * feed synthetic tones to a mixer of their own, while the source tests play a real clip and listen
 * to the engine's shared mixer. Rendering takes samples from a mixer, so every measurement also
 * moves its voices on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

constexpr Clip kYawn{"traps/spy-yawn"};

// One second of a sine on both channels. 16384 is half of the 16-bit range, which is why a lone
// voice peaks at 0.5 below.
std::shared_ptr<const Sound> Tone(double hertz) {
  Sound sound;
  for (int i = 0; i < kSampleRate; ++i) {
    const auto sample =
        static_cast<std::int16_t>(16384 * std::sin(2 * std::numbers::pi * hertz * i / kSampleRate));
    sound.frames.push_back({sample, sample});
  }
  return std::make_shared<Sound>(sound);
}

// Renders the next stretch and looks at the left channel alone; calls whose result is ignored just
// skip time.
float PeakOfNext(Mixer& mixer, float seconds) {
  std::vector<Vec2> frames(RoundToInt(seconds * kSampleRate));
  mixer.Render(frames);
  float peak = 0;
  for (Vec2 frame : frames) peak = std::max(peak, std::abs(frame.x));
  return peak;
}

TEST(Mixer, TheLowPassCutsTwelveDecibelsAnOctave) {
  const struct {
    float cutOff, tone, gain;
  } cases[] = {
      {22000, 4800, 1}, {1200, 150, 1}, {1200, 1200, 0.707f}, {1200, 4800, 0.06f}, {500, 2000, 0.06f}};
  for (const auto& [cutOff, tone, gain] : cases) {
    Mixer mixer;
    mixer.SetLowPass(cutOff);
    mixer.Start(Tone(tone), {});
    // Lets the filter settle, so that its start does not count as the peak.
    PeakOfNext(mixer, 0.4f);
    EXPECT_NEAR(PeakOfNext(mixer, 0.1f) / 0.5f, gain, 0.01f) << tone << " Hz under " << cutOff;
  }
}

TEST(Mixer, ManyLoudVoicesNeverClip) {
  Mixer mixer;
  const auto tone = Tone(440);
  // Twelve peaks of 0.5 would add up to 6 without limiting.
  for (int i = 0; i < 12; ++i) mixer.Start(tone, {});
  EXPECT_THAT(PeakOfNext(mixer, 0.2f), testing::AllOf(testing::Gt(0.8f), testing::Lt(1.f)));
}

TEST(Mixer, PitchShortensAVoiceAndOnlyALoopGoesOn) {
  for (const bool loop : {false, true}) {
    Mixer mixer;
    mixer.Start(Tone(440), {.pitch = 2.5f, .loop = loop});
    // At pitch 2.5 the one-second tone lasts 0.4 s, so 0.41 s is just past its end.
    PeakOfNext(mixer, 0.41f);
    EXPECT_NEAR(PeakOfNext(mixer, 0.1f), loop ? 0.5f : 0, 0.01f);
  }
}

class AudioSourceTest : public testing::Test {
 protected:
  bool IsHeard() {
    PeakOfNext(*Audio::Get().Mix(), 0.02f);
    return PeakOfNext(*Audio::Get().Mix(), 0.1f) > 0.001f;
  }

  // Must stay above the members below, whose initialisers already use the engine's scene and
  // audio.
  Engine engine{{.assetsDir = test::AssetsDir()}};
  Object& object = Object::Create("Speaker");
  AudioSource& source = object.Add<AudioSource>(kYawn);
  const float length = Audio::Get().Load(kYawn)->Seconds();
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInRealTimeAtItsPitchEvenWhenMuted) {
  Time::SetScale(0);
  source.SetMute(true).Play();
  EXPECT_FALSE(IsHeard());
  engine.Frame(length / 2);
  source.SetPitch(2).SetMute(false);
  EXPECT_TRUE(IsHeard());
  // Half the clip is left, and at pitch 2 it takes a quarter of the length. The two frames stop
  // 0.01 s before and after that moment.
  engine.Frame(length / 4 - 0.01f);
  EXPECT_TRUE(source.IsPlaying());
  engine.Frame(0.02f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FALSE(source.SetLoop(true).IsPlaying());
}

TEST_F(AudioSourceTest, ALoopThatIsSwitchedOffFinishesItsRound) {
  source.SetLoop(true).Play();
  // Stops in the middle of the third round; the next frames reach 2.9 and then 3.1 lengths.
  engine.Frame(length * 2.5f);
  source.SetLoop(false);
  engine.Frame(length * 0.4f);
  EXPECT_TRUE(source.IsPlaying());
  engine.Frame(length * 0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, FallsSilentWithItsObject) {
  source.SetLoop(true).Play();
  EXPECT_TRUE(IsHeard());
  object.SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FALSE(IsHeard());

  object.SetActive(true);
  source.Play();
  object.Destroy();
  EXPECT_FALSE(IsHeard());
}

TEST_F(AudioSourceTest, AMissingClipIsSilentAndReported) {
  source.Play();
  source.Play("no/such-clip");
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(Audio::Get().MissingClips(), testing::ElementsAre("no/such-clip"));
}

}  // namespace
}  // namespace tavomi
