#include "core/audio/AudioManager.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "platform/Prefs.h"
#include "support/TestPlatform.h"

namespace tavomi {
namespace {

using namespace AudioManager;
using testing::ElementsAre;

struct AudioManagerTest : testing::Test, test::TestPlatform, Tracked {
  AudioManagerTest() {
    Audio::Get().Played.Connect(*this, [this](Clip clip) { played.push_back(clip.Name()); });
  }

  Engine engine{{.assetsDir = test::AssetsDir()}};
  std::vector<std::string_view> played;
};

TEST_F(AudioManagerTest, TheMusicStartsOnceAndEffectsMuteApartFromIt) {
  Prefs::SetInt("sfxMode", 0);
  Start();
  Start();
  EXPECT_THAT(played, ElementsAre("music"));
  for (const AudioSource* source : World::Get().FindAll<AudioSource>()) {
    EXPECT_EQ(source->IsMuted(), source->GetClip() != Clip("music"));
  }
}

TEST_F(AudioManagerTest, PoliteSoundsNeedAFreeChannel) {
  AudioTouch();
  AudioTouch(true);
  PopupIn();
  PopupOut();
  AudioTouch();
  EXPECT_THAT(played, ElementsAre("ui/click", "ui/pop-in", "ui/click"));
}

TEST_F(AudioManagerTest, TheDipSettlesUnlessANewMatchOpensTheFilter) {
  GetLowPass("ui/pop-out");
  engine.Step(1);
  EXPECT_THAT(played, ElementsAre("ui/pop-out"));
  EXPECT_EQ(Audio::Get().LowPass(), 500);
  engine.Step(0.5f);
  EXPECT_EQ(Audio::Get().LowPass(), 1500);

  GetLowPass("ui/pop-out");
  engine.Step(0.5f);
  LowPassOff();
  engine.Step(2);
  EXPECT_EQ(Audio::Get().LowPass(), 22000);
}

}  // namespace
}  // namespace tavomi
