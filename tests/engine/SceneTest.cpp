/*
 * Checks when the hooks of components run, how scenes load, and how objects are switched,
 * destroyed, found and placed. A component notes its hooks under its object's name in a diary that
 * the fixture owns; a test acts on the world, usually runs a frame, and compares the notes.
 * Reading the diary empties it, so a later comparison sees just what has happened since.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace tavomi {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

class Diarist : public Component {
 public:
  explicit Diarist(Diary& diary) : diary_(diary) {}

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnSceneLoaded() override { Note("loaded"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* hook) { diary_.push_back(GetObject().name + " " + hook); }

  Diary& diary_;
};

struct SceneTest : testing::Test {
  Diary Read() { return std::exchange(diary, {}); }

  // Declared ahead of the engine and so destroyed after it: a hook that runs while the engine goes
  // down still has a diary to write in.
  Diary diary;
  Engine engine;
};

TEST_F(SceneTest, HooksComeInOrderAndKeptObjectsSurviveALoad) {
  Scenes::Get().Register(0, "one", [&] {
    Object::Create("a").Add<Diarist>(diary).GetObject().KeepAcrossScenes();
    Object::Create("b").Add<Diarist>(diary);
    // Both objects stand, yet nothing is noted: hooks are held back until the function that builds
    // the scene has returned.
    EXPECT_THAT(diary, ElementsAre());
  });
  Scenes::Get().Register(1, "two", [&] { Object::Create("c").Add<Diarist>(diary); });
  Scenes::Get().Load("one");
  engine.Frame();
  EXPECT_THAT(Read(), ElementsAre("a create", "a enable", "b create", "b enable", "a loaded", "b loaded",
                                  "a first", "b first"));

  Scenes::Get().Load(0);
  // The later request replaces the earlier one, and neither takes effect before the next frame.
  Scenes::Get().Load(1);
  EXPECT_EQ(Scenes::Get().ActiveName(), "one");
  engine.Frame();
  // The old scene still gets its OnFrame before it goes. The kept "a" hears OnSceneLoaded again,
  // but OnFirstFrame comes once in its life.
  EXPECT_THAT(Read(), ElementsAre("a frame", "b frame", "b disable", "b destroy", "c create", "c enable",
                                  "a loaded", "c loaded", "c first"));
}

TEST_F(SceneTest, AHeldSceneWaitsForItsActivation) {
  Scenes::Get().Register(3, "held", [] {});
  Scenes::Get().LoadHeld("held");
  engine.Step(1);
  EXPECT_EQ(Scenes::Get().ActiveIndex(), -1);
  Scenes::Get().ActivateHeld();
  engine.Frame();
  EXPECT_EQ(Scenes::Get().ActiveIndex(), 3);
}

TEST_F(SceneTest, CreationWaitsForTheFirstActivationAndHappensOnce) {
  Object& parent = Object::Create("parent");
  parent.SetActive(false);
  parent.AddChild("a").Add<Diarist>(diary);
  engine.Frame();
  EXPECT_THAT(Read(), ElementsAre());

  for (const bool active : {true, false, true}) parent.SetActive(active);
  engine.Frame();
  EXPECT_THAT(Read(), ElementsAre("a create", "a enable", "a disable", "a enable", "a first", "a frame"));
}

TEST_F(SceneTest, HandlesEmptyAtOnceAndStayEmptyWhenTheirSlotIsReused) {
  Object& parent = Object::Create("parent");
  const Ref<Object> child = parent.AddChild("a");
  const Ref<Component> component = child->Add<Diarist>(diary);
  parent.Destroy();
  parent.Destroy();
  EXPECT_FALSE(child || component);
  EXPECT_THAT(Read(), ElementsAre("a create", "a enable", "a disable", "a destroy"));

  engine.Frame();
  // Enough new objects to take up the slots that were freed; the old handles must not come to
  // point at them.
  for (int i = 0; i < 8; ++i) Object::Create("new");
  EXPECT_FALSE(child || component);
}

TEST_F(SceneTest, AComponentMayDestroyItsObjectWhileItIsCreated) {
  struct Duplicate : Diarist {
    using Diarist::Diarist;
    // Takes the place of the note, so the diary has no "create". Nor was the component ever
    // enabled, so "destroy" comes without a "disable".
    void OnCreate() override { GetObject().Destroy(); }
  };
  Object::Create("a").Add<Duplicate>(diary);
  engine.Frame();
  EXPECT_THAT(Read(), ElementsAre("a destroy"));
  EXPECT_EQ(World::Get().Find("a"), nullptr);
}

TEST_F(SceneTest, LookupsFindTheFirstActiveObjectByNameOrTagInHierarchyOrder) {
  Object& root = Object::Create("root");
  Object& hidden = root.AddChild("title");
  hidden.tag = "Title";
  hidden.SetActive(false);
  // The search goes down before it goes across: this one, a level deeper, is found ahead of the
  // root's last child of the same name.
  Object& shown = root.AddChild("row").AddChild("title");
  shown.tag = "Title";
  root.AddChild("title").tag = "Title";
  engine.Frame();
  EXPECT_EQ(World::Get().Find("title"), &shown);
  EXPECT_EQ(World::Get().FindWithTag("Title"), &shown);
  EXPECT_EQ(World::Get().FindWithTag("title"), nullptr) << "tags are not names";
}

TEST_F(SceneTest, AnchorsPivotsAndTurnedParentsPlaceAChild) {
  Object& panel = Object::Create("root").AddChild("panel", {10, 0}, {200, 100});
  panel.rotation = 90;
  panel.scale = Vec2(2);
  Object& corner = panel.AddChild("corner", {-10, -10}, {20, 20}).Anchor({1, 1});
  // From the panel's centre to its corner is (100, 50), and the offset takes 10 off each.
  EXPECT_EQ(corner.LocalPosition(), Vec2(90, 40));
  // (90, 40) doubled is (180, 80), turned by 90 degrees (-80, 180), and moved by the panel's own
  // (10, 0) it is (-70, 180).
  EXPECT_LT(Length(corner.WorldPosition() - Vec2(-70, 180)), 1e-3);
  EXPECT_EQ(panel.AddChild("fill").Stretch({10, 5}).LocalRect().Size(), Vec2(180, 90));

  corner.SetParentInPlace(nullptr);
  EXPECT_LT(Length(corner.position - Vec2(-70, 180)), 1e-3);
  EXPECT_EQ(corner.scale, Vec2(2));
}

TEST_F(SceneTest, AnswersAndSignalsSkipAnOwnerThatHasGone) {
  Object& owner = Object::Create("owner");
  Signal<> signal;
  signal.Connect(owner, [&] { owner.Destroy(); });
  // Same owner, later in the same Emit: the first answer has destroyed it, so this one must be
  // passed over.
  signal.Connect(owner, [] { FAIL(); });
  engine.Queue().Post(Guarded(owner, [] { FAIL(); }));
  signal.Emit();
  engine.Frame();
}

}  // namespace
}  // namespace tavomi
