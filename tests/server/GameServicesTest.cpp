/*
 * Runs two or more game clients against a server process and checks what they see of each other's
 * players, scores and saved games. Each test gets a server of its own with a phone and a tablet,
 * whose data folders are separate, so that anything they share has passed through the server. The
 * fixture's helpers turn requests with callbacks into calls that wait for the answer. Tests about
 * shared data first put both devices on one player.
 */
#include <gmock/gmock.h>

#include "engine/base/Utf8.h"
#include "server/GameClient.h"

namespace tavomi::test {
namespace {

using enum ServiceError;
using testing::ElementsAre;
using testing::FieldsAre;
using Bytes = std::vector<std::uint8_t>;

class Services : public testing::Test {
 protected:
  static void Create(GameClient& client, const std::string& name) {
    EXPECT_EQ(client.Await([&](auto done) { client.Games().CreatePlayer(name, done); }), None);
  }

  // Expects success, so it suits only saves that open without a refusal; a test that must answer
  // conflicts in steps calls OpenSavedGame itself.
  static SavedGame Open(GameClient& client, std::function<void(const SavedGameConflict&)> onConflict = {}) {
    return client.Fetch<SavedGame>(
        [&](auto done) { client.Games().OpenSavedGame("save", onConflict, done); });
  }

  // Hands back the error unchecked, since some tests expect a refusal.
  static ServiceError Commit(GameClient& client, const SavedGame& opened, const Bytes& bytes) {
    return client.Await([&](auto done) { client.Games().CommitSavedGame(opened, bytes, "a note", done); });
  }

  // The code is entered in lower case with a trailing space, so signing in must tolerate how
  // people type it.
  void ShareThePlayer() {
    Create(phone, "Ann");
    const std::string typed = utf8::ToLower(phone.Games().Player()->secretCode) + " ";
    EXPECT_EQ(tablet.Await([&](auto done) { tablet.Games().SignInWithSecretCode(typed, done); }), None);
  }

  // Stands before the clients because their initializers read its Url(); it is also destroyed
  // after them.
  ServerProcess server;
  GameClient phone{server.Url()}, tablet{server.Url()};
};

TEST_F(Services, TheDialogIsNeededOnlyUntilTheDeviceHasAPlayer) {
  const Tracked owner;
  const auto signIn = [&] { return phone.Await<bool>([&](auto done) { phone.Games().SignIn(done); }); };
  const auto silently = [&] {
    return phone.Await<bool>([&](auto done) { phone.Games().SignInSilently(done); });
  };
  EXPECT_FALSE(silently());
  phone.Games().SignInDialog = {owner, [](auto closed) { closed(); }};
  EXPECT_FALSE(signIn());
  // The dialog closes only once the player's creation is answered, and keeps its own copy of
  // `closed` for that later moment.
  phone.Games().SignInDialog = {
      owner, [&](auto closed) { phone.Games().CreatePlayer("Ann", [=](auto) { closed(); }); }};
  EXPECT_TRUE(signIn());

  // The restart keeps the data folder, so the silent sign-in can succeed only from what outlived
  // the old services.
  phone.Restart();
  EXPECT_FALSE(phone.Games().Player());
  EXPECT_TRUE(silently());
  EXPECT_EQ(phone.Games().Player()->name, "Ann");
  // The score must still be accepted after a dropped connection, with no new sign-in by the test.
  phone.Db().GoOffline();
  phone.Db().GoOnline();
  EXPECT_EQ(phone.Await([&](auto done) { phone.Games().ReportScore("solo", 1, done); }), None);
}

TEST_F(Services, AnAuthCodeOpensThePlayersOneAccountOnce) {
  ShareThePlayer();
  for (GameClient* client : {&phone, &tablet}) {
    const auto code = client->Fetch<std::string>([&](auto done) { client->Games().RequestAuthCode(done); });
    // The same code is used for both exchanges: the first uses it up, the second is refused.
    const auto exchange = [&](auto done) { client->Auth().SignInWithAuthCode(code, done); };
    EXPECT_EQ(client->Await(exchange), None);
    EXPECT_EQ(client->Await(exchange), WrongCredentials);
  }
  EXPECT_EQ(phone.Auth().Current()->id, tablet.Auth().Current()->id);
  EXPECT_THAT(phone.Auth().Current()->providers, ElementsAre(kGameServicesProvider));
}

TEST_F(Services, BoardsKeepBestScoresAndAchievementsArePerPlayer) {
  const auto top = [&](const char* board) {
    return phone.Fetch<LeaderboardPage>([&](auto done) { phone.Games().LoadTopScores(board, 2, done); });
  };
  // All play in turn on one phone, so Cat is the current player at the end. Ann's best score is in
  // the middle, so neither the first nor the last may win.
  const std::pair<const char*, std::vector<int>> players[] = {
      {"Ann", {500, 900, 100}}, {"Bob", {700}}, {"Cat", {700}}};
  for (const auto& [name, scores] : players) {
    Create(phone, name);
    for (const int score : scores) phone.Games().ReportScore("solo", score);
    for (int twice = 0; twice < 2; ++twice) phone.Games().UnlockAchievement(name);
  }
  const LeaderboardPage page = top("solo");
  using testing::_;
  // Two entries were asked for: Bob precedes Cat at 700, having reported first, and Cat's third
  // place arrives only as `own`.
  EXPECT_THAT(page.top, ElementsAre(FieldsAre(_, "Ann", 900, 1), FieldsAre(_, "Bob", 700, 2)));
  EXPECT_THAT(page.own.value(), FieldsAre(phone.Games().Player()->id, "Cat", 700, 3));
  EXPECT_TRUE(top("versus").top.empty());
  EXPECT_FALSE(top("versus").own);
  const auto states = phone.Fetch<std::vector<AchievementState>>([&](auto done) {
    phone.Games().LoadAchievements({"Bob", "Cat"}, done);
  });
  EXPECT_THAT(states, ElementsAre(FieldsAre("Bob", false), FieldsAre("Cat", true)));
}

TEST_F(Services, ASavedGameFollowsItsPlayerAndNobodyElse) {
  ShareThePlayer();
  // Zeros, 255, a line feed and a quote would expose any handling of the bytes as text.
  const Bytes bytes{0, 255, 10, 34, 0};
  EXPECT_EQ(Commit(phone, Open(phone), bytes), None);
  const SavedGame opened = Open(tablet);
  EXPECT_EQ(opened.bytes, bytes);
  EXPECT_NEAR(opened.modifiedMs / 1000, std::time(nullptr), 600);
  EXPECT_EQ(Commit(tablet, opened, Bytes(140'000)), OverLimit);

  GameClient stranger(server.Url());
  Create(stranger, "Eve");
  EXPECT_TRUE(Open(stranger).bytes.empty());
  // The answers are ignored, as what counts is that the phone's save is unchanged.
  Commit(stranger, opened, {6, 6, 6});
  stranger.Await([&](auto done) { stranger.Games().DeleteSavedGame("save", done); });
  EXPECT_EQ(Open(phone).bytes, bytes);

  const auto listed =
      phone.Fetch<std::vector<SavedGame>>([&](auto done) { phone.Games().ListSavedGames(done); });
  // A listing leaves the contents out, hence the empty bytes.
  EXPECT_THAT(listed, ElementsAre(FieldsAre("save", "a note", opened.modifiedMs, opened.revision, Bytes())));
  phone.Games().DeleteSavedGame("save");
  EXPECT_TRUE(Open(phone).bytes.empty());
}

TEST_F(Services, ConflictsComeInPairsAndWaitForTheChoice) {
  ShareThePlayer();
  const SavedGame base = Open(phone);
  // All three commits start from `base`, so {2} and {3} each compete with what came before.
  Commit(phone, base, {1});
  Commit(tablet, base, {2});
  Commit(tablet, base, {3});

  std::vector<SavedGameConflict> conflicts;
  std::optional<SavedGame> opened;
  phone.Games().OpenSavedGame(
      "save", [&](const auto& conflict) { conflicts.push_back(conflict); },
      [&](auto, const SavedGame& game) { opened = game; });
  // Opening can't finish before both choices are made, so the test settles between them instead of
  // awaiting the result.
  phone.Settle();
  ASSERT_EQ(conflicts.size(), 1u);
  conflicts[0].choose(conflicts[0].second);
  phone.Settle();
  ASSERT_EQ(conflicts.size(), 2u);
  EXPECT_EQ(conflicts[1].second.bytes, Bytes{3});
  EXPECT_FALSE(opened);
  // {2} won the first pair and is now `first` against {3}; choosing it again ends the opening with
  // {2}, which the tablet then finds too.
  conflicts[1].choose(conflicts[1].first);
  phone.Settle();
  EXPECT_EQ(opened.value().bytes, Bytes{2});
  EXPECT_EQ(Open(tablet).bytes, Bytes{2});
}

}  // namespace
}  // namespace tavomi::test
