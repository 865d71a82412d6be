/*
 * Drives Ann's account session through sign-up, confirmation, password reset, renaming and logout
 * against a test server. Record and Presence let her game settle and then read her data through
 * Bob's connection, so they show what the server holds and not what her game believes. Login and
 * LogOut wait for the session's answer and return it.
 */
#include "core/text/LangManager.h"
#include "online/OnlineGame.h"
#include "online/base/Backend.h"
#include "server/Wire.h"

namespace tavomi::test {
namespace {

struct AccountTest : OnlineTest {
  AccountSession& Session() { return Backend().account; }
  DbValue Record() {
    game.Settle();
    return bob.Get(backend::RecordPath(ann));
  }
  std::string Presence() {
    game.Settle();
    return bob.Get(backend::PresencePath(ann)).Text();
  }
  bool Login(const std::string& password = kPassword) {
    return game.Await([&](auto answer) { Session().Login("Ann@example.org", password, answer); });
  }
  bool LogOut() {
    return game.Await([&](auto answer) {
      Session().LogOut(answer);
      // Game time is moved on inside the awaited call, so a logout that holds its answer back for
      // a moment can still finish.
      game.Pass(1.1f);
    });
  }
};

TEST_F(AccountTest, SignUpGivesARecordThatLastsAndFollowsTheProfile) {
  const std::int64_t number = Backend().record.myUserNumber;
  EXPECT_EQ(
      Record(),
      DbValue::Map({{"id", number}, {"Username", "Ann"}, {"Won", 0}, {"Lost", 0}, {"IsChicken", "no"}}));
  EXPECT_EQ(Presence(), "Online");
  Data().results.SaveLastMp({.won = true});
  EXPECT_EQ(Record()["Won"], 1);

  // The loss is changed in the local profile and saved; the server's record has to catch up by the
  // time the game has restarted.
  Data().profile.TmLost = 7;
  Data().SaveData();
  game.Restart();
  EXPECT_EQ(Record()["Lost"], 7);
  EXPECT_EQ(Session().myDisplayname, "Ann");
  EXPECT_EQ(Backend().record.myUserNumber, number);
}

TEST_F(AccountTest, AnAddressCountsAsConfirmedUntilTheNextStartAndThenByItsLink) {
  EXPECT_TRUE(Session().IsUserConfirmed());
  game.Restart();
  game.Settle();
  EXPECT_FALSE(Session().IsUserConfirmed());

  game.RunUntil([&] { return !server.LastMailedLink().empty(); });
  bool opened = false;
  Platform::Get().http.Get(server.LastMailedLink(), std::chrono::seconds(60),
                           {game, [&](const HttpResponse&) { opened = true; }});
  game.RunUntil([&] { return opened; });
  // The call itself returns the state known so far, still false, while the reloaded state arrives
  // as the answer; the next line then sees true.
  EXPECT_TRUE(game.Await([&](auto reloaded) { EXPECT_FALSE(Session().IsUserConfirmed(reloaded)); }));
  EXPECT_TRUE(Session().IsUserConfirmed());

  std::string said;
  Session().SendVerificationMail({game, [&](bool, const std::string& text) { said = text; }});
  EXPECT_EQ(said, GetText("AlreadyConfirmedDesc"));
}

TEST_F(AccountTest, LogoutResetAndLogin) {
  const auto reset = [&](auto answer) { Session().SendPasswordResetMail("Ann@example.org", answer); };
  EXPECT_FALSE(game.Await(reset));
  // The first logout answers false although it works, as Presence shows; a logout with nobody
  // signed in answers true.
  EXPECT_FALSE(LogOut());
  EXPECT_EQ(Presence(), "Offline");
  EXPECT_EQ(Backend().record.myUserNumber, -1);
  EXPECT_TRUE(LogOut());
  EXPECT_TRUE(game.Await(reset));

  EXPECT_FALSE(Login("not the password"));
  // Signing up with an address that exists and its right password logs in to that account; the new
  // name Other is dropped and Ann stays.
  EXPECT_TRUE(
      game.Await([&](auto answer) { Session().SignUp("Ann@example.org", kPassword, "Other", answer); }));
  EXPECT_EQ(Told(), Texts{"login instead"});
  EXPECT_EQ(Session().myDisplayname, "Ann");
  EXPECT_EQ(Presence(), "Online");
}

TEST_F(AccountTest, ANewPasswordFromTheMailSignsTheGameOutUntilItIsUsed) {
  EXPECT_EQ(bob.Await([&](auto done) { bob.Auth().SendPasswordResetMail("Ann@example.org", "en", done); }),
            ServiceError::None);
  // The plus stands for a space in form encoding, so the password set here is the "new secret"
  // used below.
  EXPECT_THAT(Browse(server, server.LastMailedLink(), "password=new+secret"),
              testing::StartsWith("HTTP/1.1 200"));
  game.RunUntil([&] { return !Session().SignedIn(); });
  EXPECT_EQ(Told(), Texts{"logged out"});
  EXPECT_EQ(Backend().record.myUserNumber, -1);

  EXPECT_FALSE(Login());
  // Read through Bob, because Ann's own game holds -1 while she is signed out.
  const std::int64_t number = bob.Get(backend::RecordPath(ann))["id"].Integer().value_or(0);
  EXPECT_TRUE(Login("new secret"));
  EXPECT_EQ(Backend().record.myUserNumber, number);
  EXPECT_EQ(Presence(), "Online");
}

TEST_F(AccountTest, MailsComeInTheGamesLanguage) {
  LogOut();
  LangManager::SetLanguage(LangCode::Russian);
  game.SignUp("Cid");
  game.Settle();
  EXPECT_EQ(server.LastMail().subject, "Подтвердите адрес для Tavomi");
  EXPECT_THAT(server.LastMailedLink(), testing::EndsWith("&lang=ru"));

  // A reset mail is refused while somebody is signed in, so Cid has to leave first.
  LogOut();
  LangManager::SetLanguage(LangCode::Portuguese);
  EXPECT_TRUE(game.Await([&](auto answer) { Session().SendPasswordResetMail("Ann@example.org", answer); }));
  EXPECT_EQ(server.LastMail().subject, "Escolha uma nova senha no Tavomi");
  EXPECT_THAT(server.LastMailedLink(), testing::EndsWith("&lang=pt"));
  LangManager::SetLanguage(LangCode::English);
}

TEST_F(AccountTest, RenamingChangesNothingUnlessTheServerAgrees) {
  const auto rename = [&](const char* name) {
    return game.Await([&](auto answer) { Session().SetNewBackendAuthDisplayName(name, answer); });
  };
  EXPECT_FALSE(rename("Яя"));
  EXPECT_TRUE(rename("Annie"));
  EXPECT_EQ(Record()["Username"], "Annie");
  // With the server gone the rename fails, and the name shown must stay the last one that was
  // accepted.
  server.Kill();
  EXPECT_FALSE(rename("Nobody"));
  EXPECT_EQ(Session().myDisplayname, "Annie");
}

TEST_F(AccountTest, LogoutDoesNotWaitForEverForASilentServer) {
  server.Freeze();
  Session().LogOut();
  // The server stays silent for the whole 9.5 s, so the logout has to complete without its answer.
  game.Pass(9.5f);
  EXPECT_EQ(game.Told(), Texts{"logged out"});
  server.Thaw();
  EXPECT_TRUE(Login());
  EXPECT_EQ(Presence(), "Online");
}

TEST_F(AccountTest, GameServicesSignInWorksAgainAfterALogout) {
  LogOut();
  const auto login = [&](auto answer) {
    Session().LoginWithProvider(LoginProviderCode::GameServices, answer);
  };
  GameServices& services = Platform::Get().online.GetGameServices();
  services.SignInDialog = {game, [](const auto& closed) { closed(); }};
  EXPECT_FALSE(game.Await(login));
  EXPECT_FALSE(
      game.Await([&](auto answer) { Session().LoginWithProvider(LoginProviderCode::Backend, answer); }));

  services.SignInDialog = {
      game, [&](auto closed) { services.CreatePlayer("Jo", [=](ServiceError) { closed(); }); }};
  // The second round logs in after the first one's logout. Both times the account counts as
  // confirmed without a link being opened.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(game.Await(login));
    EXPECT_EQ(Session().myDisplayname, "A. Human");
    EXPECT_TRUE(Session().IsUserConfirmed());
    LogOut();
  }
}

TEST_F(AccountTest, LeavingTheLobbyDropsTheAnswerButNotTheRequest) {
  Session().SetNewBackendAuthDisplayName("Annie", {game, [](bool) { ADD_FAILURE(); }});
  // The scene change drops the waiting receiver, so ADD_FAILURE must not run, while the rename
  // still reaches the record.
  Data().SceneChanged.Emit(SceneIndex::VersusLobby, SceneIndex::MainMenu);
  EXPECT_EQ(Record()["Username"], "Annie");
}

TEST_F(AccountTest, SuggestionsAreUploadedSignedInOrNot) {
  const auto history = Platform::Get().dataDir / "SuggestedData.dat";
  for (const char* word : {"zzyzx", "qwxyq"}) {
    // The file is removed first, so finding it afterwards proves that this round wrote it. The
    // first word goes up signed in, the second after the LogOut below.
    std::filesystem::remove(history);
    Data().suggestions.UploadWanted.Emit({word});
    game.Settle();
    EXPECT_TRUE(std::filesystem::exists(history)) << word;
    LogOut();
  }
}

}  // namespace
}  // namespace tavomi::test
