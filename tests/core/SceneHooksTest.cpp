#include "core/profile/ResetWebData.h"
#include "core/profile/SaveData.h"
#include "core/text/Fonts.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "profile/ProfileFixture.h"

namespace tavomi {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum SceneIndex;

struct SceneHooksTest : test::ProfileFixture {
  /// Loads a scene of one canvas with two labels, the second of them hidden.
  void Open(SceneIndex scene) {
    Data();
    Scenes::Get().Register(static_cast<int>(scene), "", [this] {
      Object& root = Canvas::Create("Canvas");
      canvas = root.Get<Canvas>();
      heading = root.AddChild("Heading").Add<Label>("", 40, kWhite, LangManager::kBoldFont);
      sentence = root.AddChild("Sentence").Add<Label>("", 40, kWhite, LangManager::kRegularFont);
      sentence->GetObject().SetActive(false);
    });
    Scenes::Get().Load(static_cast<int>(scene));
    engine->Frame();
  }

  Ref<Canvas> canvas;
  Ref<Label> heading, sentence;
};

TEST_F(SceneHooksTest, SceneChangesAreAnnouncedButForTheIntro) {
  std::vector<std::pair<SceneIndex, SceneIndex>> changes;
  Data().SceneChanged.Connect(listener,
                              [&](SceneIndex from, SceneIndex to) { changes.emplace_back(from, to); });
  Open(VersusLobby);
  Open(Intro);
  EXPECT_EQ(Data().curScene, Intro);
  Open(Match);
  EXPECT_THAT(changes, ElementsAre(Pair(Intro, VersusLobby), Pair(VersusLobby, Match)));
}

TEST_F(SceneHooksTest, RussianGetsItsOwnFontsAndKeptLabelsStayBold) {
  Open(MainMenu);
  EXPECT_EQ(heading->style.font, LangManager::kBoldFont);

  const Ref<Label> kept = heading;
  canvas->GetObject().KeepAcrossScenes();
  Data().langVal = LangCode::Russian;
  Open(Scores);
  Open(About);
  EXPECT_EQ(kept->style.font, LangManager::kCyrillicMediumFont);
  EXPECT_EQ(sentence->style.font, LangManager::kCyrillicLightFont);
}

TEST_F(SceneHooksTest, TallScreensGetLargerCamerasAndNarrowerCanvases) {
  struct Case {
    float height;
    SceneIndex scene;
    float cameraSize, canvasMatch;
  };
  const Case cases[] = {
      {1600, Match, 5, 0},
      {2000, Match, 1.04f * (1.25f * 5.763f - 1.25f), 0.35f},
      {2000, Store, 1.04f * (1.25f * 5.36f - 1.25f), 0.35f},
      {2000, VsTutorial, 1.04f * (1.25f * 5.36f - 1.25f), 0},
      {1800, Tutorial, 5.5456f, 0},
  };
  for (const Case& expected : cases) {
    Restart();
    Screen::SetSize({900, expected.height});
    Open(expected.scene);
    EXPECT_NEAR(Camera::Main().Size(), expected.cameraSize, 1e-3) << expected.height;
    EXPECT_FLOAT_EQ(canvas->Match(), expected.canvasMatch) << expected.height;
  }
}

TEST_F(SceneHooksTest, TheWipeButtonIgnoresASecondTapAndRecoversWhileHidden) {
  Object& button = Object::Create("Wipe");
  int wipes = 0;
  button.Add<ResetWebData>().WipedData.Connect(listener, [&] { ++wipes; });
  Data().AddTavocoins(50);

  TouchableOf(button).Click.Emit({});
  engine->Step(1.5f);
  TouchableOf(button).Click.Emit({});
  EXPECT_EQ(wipes, 1);
  EXPECT_EQ(Data().profile.TotalScore, 0);

  button.SetActive(false);
  engine->Step(0.2f);
  button.SetActive(true);
  TouchableOf(button).Click.Emit({});
  EXPECT_EQ(wipes, 2);
}

TEST_F(SceneHooksTest, TheSaveButtonSaves) {
  Object& button = Object::Create("Save");
  button.Add<SaveData>();
  Data().AddTavocoins(50);
  TouchableOf(button).Click.Emit({});
  EXPECT_EQ(OnDisk().TotalScore, 50);
}

}  // namespace
}  // namespace tavomi
