/*
 * Pauses a running match by button, back key or lost focus, and checks what stops, what the
 * panel's controls do and what state is left behind. Most tests use the fixture, whose match drops
 * nothing by itself, and many end with ExpectPlayable, which needs the time scale back at 1 and a
 * word that scores. Time::Scale and Time::Now show whether the match stands still, while the panel
 * goes on moving as the player steps. The test with a server builds its own player, since the
 * fixture's has none.
 */
#include <chrono>
#include <thread>

#include "core/audio/AudioManager.h"
#include "e2e/MatchFixture.h"
#include "engine/audio/AudioSource.h"
#include "platform/base/Files.h"
#include "support/ServerProcess.h"

namespace tavomi::test {
namespace {

using PauseTest = MatchFixture;

TEST_F(PauseTest, StopsTheMatchUntilItIsResumedByButtonOrBackKey) {
  Start();
  ExpectPlayable();
  for (const bool byKey : {false, true}) {
    byKey ? player.Back() : player.Tap("Pause");
    player.WaitFor("Restart");
    // The word that ExpectPlayable has just played, spelled out on the panel.
    EXPECT_TRUE(Reads("H O U S E"));
    const double pausedAt = Time::Now();
    player.Step(5);
    // Exact equality is meant: five seconds of stepping may not move the match's clock at all.
    EXPECT_EQ(Time::Now(), pausedAt);
    player.ExpectFlawless();
    byKey ? player.Back() : player.Tap("Resume");
    player.Step(0.5f);
    ExpectPlayable();
  }
  // Two rounds, each with a pause and a resume, leave four records with this name.
  EXPECT_EQ(Reported("Match_Pause"), 4);
}

TEST_F(PauseTest, LosingTheFocusPausesAtOnceWhateverThePanelIsDoing) {
  Start("zen");
  // Each delay is the time between Resume and the next loss of focus, so the panel is caught at
  // different points of its closing. The last, 0.5 s, also gives it time to close before the match
  // is played on.
  for (const float delay : {0.f, 0.1f, 0.25f, 0.5f}) {
    player.Do("focus off");
    player.Do("focus on");
    player.Step(1);
    EXPECT_EQ(Time::Scale(), 0);
    player.Tap("Resume");
    player.Step(delay);
  }
  ExpectPlayable();
}

TEST_F(PauseTest, RestartNeedsASecondTapInTimeAndGivesASoundMatch) {
  // The Ref turns false once the match is destroyed, which is how the test tells a restarted match
  // from the old one.
  const Ref<gameConstructor> first = Start();
  player.Tap("Pause");
  player.Tap("Restart");
  // The question lapses within 2.1 s, so the next tap only asks again. Quit then puts its own
  // question in place of that one, and the third tap on Restart has to ask afresh. Only the tap
  // 0.4 s after it restarts.
  player.Step(2.1f);
  player.Tap("Restart");
  player.Tap("Quit");
  player.Tap("Restart");
  player.Step(0.4f);
  EXPECT_TRUE(first) << "too late, and then the other button's question";
  EXPECT_TRUE(Reads("Tap again to restart"));
  player.Tap("Restart");
  PlayOn();
  EXPECT_FALSE(first);
  EXPECT_EQ(Reported("Match_Restarted"), 1);
  ExpectPlayable();
}

TEST_F(PauseTest, QuittingBelowTheReachedTierResetsTheSkill) {
  // Tier 3 is reached but tier 1 is played, the case in which quitting costs the skill.
  Data().CurLangScores().tier = 3;
  Data().progress.selectedTier = 1;
  Start().mode.startedOnLastTier = false;
  player.Tap("Pause");
  player.WaitFor("Quit");
  // Set just before quitting, so the zero below can only come from the quit itself.
  Data().progress.SetSkill(100);
  player.Tap("Quit");
  player.Tap("Quit");
  EXPECT_EQ(Data().progress.GetSkill(), 0);
  // The scale is global, so a zero left over from the pause would freeze the title screen too.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Reported("Match_Quit"), 1);
  EXPECT_EQ(player.Scene(), "titlescreen");
}

TEST_F(PauseTest, TheSwitchesActAndAreRemembered) {
  Start("zen");
  player.Tap("Pause");
  // VibrateText is tapped twice, off and on again, so it ends at 1 and the others at 0. The count
  // of one vibration shows that just one of the two taps vibrated.
  for (const char* name : {"sfxText", "musicText", "VibrateText", "VibrateText", "wordInputText"})
    player.Tap(name);
  EXPECT_TRUE(AudioManager::Effect().IsMuted());
  EXPECT_EQ(player.Do("vibrations")["vibrations"], 1);
  player.Restart();
  const Json prefs = player.Do("prefs")["prefs"];
  EXPECT_EQ(Json({prefs["sfxMode"], prefs["musicMode"], prefs["Vibrate"], prefs["inputMode"]}),
            Json({0, 0, 1, 0}));
}

// A window would draw the open panel once, and again only when something on it changes.
TEST_F(PauseTest, TheOpenPanelIsAStillPictureUntilASwitchIsTapped) {
  Start();
  player.Tap("Pause");
  player.Step(2);
  DrawnFrame shown;
  // An assertion, because the comparison after the tap means something only if the picture stood
  // still before it.
  ASSERT_TRUE(StaysStill(shown));
  player.Tap("sfxText");
  EXPECT_FALSE(Repeats(shown));
}

TEST_F(PauseTest, ASuggestedWordIsUploadedWithTheResultAndItsInfoGoesWithThePause) {
  Suggestions::Words uploaded;
  Data().suggestions.UploadWanted.Connect(Start("zen"), [&](const auto& words) { uploaded = words; });
  player.Do("lay zxqv");
  bot.Play("zxqv");
  player.Tap("Pause");
  player.Tap("Suggest");
  // This run has no server, and forgets the word at its end.
  EXPECT_TRUE(Reads("Can't send it offline"));
  player.Tap("SuggestHelp");
  player.WaitFor("SuggestInfoClose");
  // One key closes the info and the pause together; no Resume follows before the match is played
  // on.
  player.Back();
  player.Step(0.5f);
  ExpectPlayable();
  Match().ending.HandleGameOver();
  player.Step(2);
  EXPECT_THAT(uploaded, testing::ElementsAre("zxqv"));
}

// The server is away when the match ends, and comes back later in the same run.
TEST(SuggestionsTest, AWordSuggestedWhileTheServerIsAwayArrivesWhenItIsBack) {
  ServerProcess server;
  // The server is started first and then killed, so the player gets an address that answers again
  // after Start.
  server.Kill();
  Player player({.veteran = true, .server = server.Url()});
  Bot bot(player);
  player.Do("match zen");
  player.Do("hold on");
  player.Do("lay zxqv");
  bot.Play("zxqv");
  player.Tap("Pause");
  player.Tap("Suggest");
  player.Step(0.5f);
  EXPECT_TRUE(player.Sees("Suggested, thanks!"));
  gameConstructor::Current()->ending.HandleGameOver();
  player.Step(6);

  const std::filesystem::path history = player.DataDir() / "SuggestedData.dat";
  EXPECT_FALSE(std::filesystem::exists(history));
  server.Start();
  // The server is a process of its own and needs real time, while the game needs simulated time,
  // so each round gives both. 600 rounds allow 30 s of real time and 60 s of simulated time.
  for (int tries = 0; tries < 600 && !std::filesystem::exists(history); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    player.Step(0.1f);
  }
  ASSERT_TRUE(std::filesystem::exists(history));
  EXPECT_NE(files::ReadText(history).find("zxqv"), std::string::npos);
}

TEST_F(PauseTest, GivesWayToWhatHappensWhileItOpens) {
  gameConstructor& game = Start();
  player.Tap("Pause");
  // Stands for something else stopping time while the panel opens: the panel must give way and
  // leave no Resume behind.
  Time::SetScale(0);
  player.Step(1);
  EXPECT_FALSE(player.CanTap("Resume"));
  Time::SetScale(1);
  ExpectPlayable();

  player.Tap("Pause");
  game.ending.HandleGameOver();
  player.Step(4);
  player.Tap("Retry");
  player.Step(0.6f);
  EXPECT_EQ(Reported("Match_Restarted"), 1);
}

// A tier-up's medallion and a trap's lesson lock the pause until they are done; a blast does not.
TEST_F(PauseTest, LeavingDuringATierUpALessonOrABlastLeavesASoundNextMatch) {
  enum class Moment { TierUp, Lesson, Blast };
  for (const Moment moment : {Moment::TierUp, Moment::Lesson, Moment::Blast}) {
    for (const char* leave : {"Restart", "Quit"}) {
      SCOPED_TRACE(leave);
      // The selected tier equals the reached one in each case: 0 for the lesson, 7 for the others.
      Data().CurLangScores().tier = Data().progress.selectedTier = moment == Moment::Lesson ? 0 : 7;
      const Ref<gameConstructor> game = Start();
      if (moment == Moment::Blast) {
        player.Do("lay zzbzzzzz");
        player.Do("drop bomb 3 a");
        // Timed so that the bomb goes off just after this step, while the pause is opening.
        player.Step(10.1f);
      } else {
        // Forgets which traps were seen, so that the tier-up brings a lesson with it.
        if (moment == Moment::Lesson) Data().traps.FlushTrapSeenData();
        Data().progress.SetSkill(Data().progress.GetSkillToLvlUp() + 1);
        player.WaitUntil("the tier-up", [&] { return !game->state.CanPause; });
        player.Step(1);
        // Both ways to pause are tried while the lock is on, and neither may open the panel.
        player.Do("focus off");
        player.Do("focus on");
        player.Back();
        player.Step(0.1f);
        EXPECT_FALSE(player.CanTap("Resume")) << "the tier-up holds the pause";
        player.WaitUntil(
            "the pause to be free",
            [&] {
              // Runs at every glance, so each info card is closed as it appears until the lock is
              // released.
              if (const auto close = player.FindControl("InfoCardClose")) player.TapAt(CentreOf(*close));
              return game->state.CanPause;
            },
            30);
      }
      player.Tap("Pause");
      player.Tap(leave);
      EXPECT_EQ(game->state.onTrapTuto, moment == Moment::Lesson);
      EXPECT_EQ(bot.Tiles("burnt").empty(), moment != Moment::Blast) << "it blasts while the pause opens";
      player.Tap(leave);
      player.Step(1);
      EXPECT_FALSE(game);

      // Takes back the raised skill, so the next match does not begin with a tier-up.
      Data().progress.SetSkill(0);
      gameConstructor& next = Start();
      EXPECT_TRUE(next.state.CanPause && !next.state.Paused && !next.state.onTrapTuto);
      ExpectPlayable();
      player.Tap("Pause");
      EXPECT_TRUE(player.CanTap("Resume"));
      player.Tap("Resume");
      player.Step(0.5f);
    }
  }
}

TEST_F(PauseTest, AVersusMatchRunsOnUnderThePanel) {
  StartVersus();
  player.Tap("Pause");
  player.WaitFor("Surrender");
  EXPECT_FALSE(player.CanTap("Restart"));
  // Played with the panel still open, which also proves that the time scale stayed at 1.
  ExpectPlayable();
  player.Tap("Pause");
  player.Step(0.5f);
  EXPECT_FALSE(player.CanTap("Surrender"));
}

}  // namespace
}  // namespace tavomi::test
