#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "e2e/VersusPlayers.h"
#include "engine/draw/Image.h"
#include "online/BackendManager.h"
#include "online/ports/VersusLobby.h"
#include "online/versus/VersusMessages.h"
#include "platform/Platform.h"
#include "versus/lobby/VersusMenuManager.h"

namespace tavomi::test {
namespace {

void Press(Player& player, std::string_view control) {
  player.WaitFor(control);
  player.Step(0.5f);
  player.Tap(control);
  player.Step(0.5f);
}

void ExpectLobbyUsable(Player& player) {
  const int before = player.Do("prefs")["prefs"].value("WantBet", 1);
  Press(player, "BetBtn");
  EXPECT_NE(player.Do("prefs")["prefs"].value("WantBet", 1), before);
}

void CloseAll(Player& player, int layers) {
  for (int layer = 0; layer < layers; ++layer) {
    player.Back();
    player.Step(1);
  }
  ExpectLobbyUsable(player);
}

void Follow(Player& player, const std::string& link) {
  const Tracked browser;
  bool loaded = false;
  Platform::Get().http.Get(link, std::chrono::seconds(60),
                           {browser, [&](const HttpResponse& page) { loaded = page.Succeeded(); }});
  player.WaitUntil("the linked page", [&] { return loaded; });
}

/// Of the three skulls, in the game that runs in the test's own process.
int LitSkulls() {
  const Object& canvas = VersusMenuManager::Instance()->canvas;
  return static_cast<int>(std::ranges::count_if(canvas.FindAll<Image>(), [](const Image* image) {
    const Object& object = image->GetObject();
    return object.Parent()->name == "Lives" && object.IsActiveInHierarchy() &&
           image->GetSprite() == Sprite("lobby/skull-on");
  }));
}

/// Anywhere in the lobby of the game that runs in the test's own process.
bool Shows(Sprite picture) {
  const Object& canvas = VersusMenuManager::Instance()->canvas;
  return std::ranges::any_of(canvas.FindAll<Image>(), [&](const Image* image) {
    return image->GetObject().IsActiveInHierarchy() && image->GetSprite() == picture;
  });
}

bool Logged(Player& player, std::string_view event) {
  return player.Do("events")["events"].dump().find(event) != std::string::npos;
}

TEST(LobbyTest, TwoPlayersMeetByQuickMatchAndBothMustAccept) {
  VersusPlayers both;
  both.bob.Do("set Crowns 73");
  both.Meet(GameVariation::Plain);
  EXPECT_TRUE(both.ann.Sees("Bob"));
  EXPECT_TRUE(both.ann.Sees("73"));
  EXPECT_FALSE(both.ann.CanTap("AddOpAsFriend"));
  both.ann.ExpectFlawless();

  Accept(both.ann);
  both.ann.Step(12);
  EXPECT_TRUE(both.ann.Sees("Waiting"));
  Accept(both.bob);
  both.ann.WaitForScene("singleplayerGame");
  both.bob.WaitForScene("singleplayerGame");
}

TEST(LobbyTest, ACancelAtTheCardTellsTheOpponentAndBothCanSearchAgain) {
  VersusPlayers both;
  both.Meet(GameVariation::Badges);
  Press(both.bob, "CancelMatch");
  both.ann.WaitForText("ran away");
  Press(both.ann, "StatusPopBtn");
  both.QuickMatch(GameVariation::Badges);
}

TEST(LobbyTest, AnOpponentWhoDiesAtTheCardHasRunAway) {
  VersusPlayers both;
  both.Meet(GameVariation::Plain);
  Accept(both.ann);
  both.bob.Kill();
  // The server hears of it in its own time, which game time may outrun.
  for (int tries = 0; tries < 600 && !both.ann.Sees("ran away"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    both.ann.Step(0.1f);
  }
  EXPECT_TRUE(both.ann.Sees("ran away"));
  Press(both.ann, "StatusPopBtn");
  ExpectLobbyUsable(both.ann);
}

// What another game writes into Ann's mailbox: the opponent is still there, but cannot be played.
TEST(LobbyTest, AnOpponentWhoCannotBeFollowedFailsTheSearchAndHasNotRunAway) {
  const std::pair<const char*, DbValue> cases[] = {
      {"another protocol", DbValue::List({"H", "2"})},
      {"a summons at the card", message::Encode(message::Summons{{NetSummonKind::Bomb}})},
  };
  for (const auto& [what, message] : cases) {
    SCOPED_TRACE(what);
    VersusPlayers both;
    both.Meet(GameVariation::Plain);
    BackendManager::Instance().room.SendMessage(message);
    both.bob.WaitForText("Something went wrong");
    EXPECT_FALSE(both.bob.Sees("ran away"));
    both.bob.ExpectFlawless();
    Press(both.bob, "StatusPopBtn");
    ExpectLobbyUsable(both.bob);
    both.ann.WaitForText("ran away");
  }
}

TEST(LobbyTest, AnAcceptThatIsNeverWrittenFails) {
  VersusPlayers both;
  both.Meet(GameVariation::Plain);
  both.server.Kill();
  both.ann.Tap("StatusPopBtn");
  both.ann.WaitForText("Something went wrong");
  Press(both.ann, "StatusPopBtn");
  ExpectLobbyUsable(both.ann);
}

class LoneLobbyTest : public testing::Test {
 protected:
  LoneLobbyTest() { EnterLobby(player); }

  void LogOut() {
    Press(player, "AccountSettings");
    Press(player, "Logout");
    player.WaitFor("LoginButton");
  }

  void Reenter() {
    player.Do("open titlescreen");
    EnterLobby(player);
  }

  ServerProcess server;
  Player player{{.veteran = true, .server = server.Url()}};
};

TEST_F(LoneLobbyTest, MinimisingCancelsTheSearchAndBlamesNobody) {
  SignUp(player, "Ann");
  Search(player, GameVariation::Plain);
  Press(player, "StatusPopBtn");
  player.Back();
  player.Step(1);
  EXPECT_TRUE(player.Sees("Searching"));

  player.Do("background on");
  player.Do("background off");
  ExpectLobbyUsable(player);
  Reenter();
  EXPECT_FALSE(player.Sees("ran away"));
  player.Back();
  player.WaitForScene("titlescreen");
}

TEST_F(LoneLobbyTest, ALoginResumesTheSearchAfterItsMistakesAreMended) {
  SignUp(player, "Ann");
  EXPECT_TRUE(player.Sees("ID: "));
  LogOut();
  Press(player, "QuickMatch");
  player.Fill("LoginMail", " ann@example");
  Press(player, "LoginSubmit");
  player.WaitForText("not an e-mail address");
  player.Fill("LoginMail", ".org ");
  player.Fill("LoginPassword", "open ses");
  Press(player, "LoginSubmit");
  player.WaitForText("Couldn't log in");

  Press(player, "LoginCancel");
  Press(player, "QuickMatch");
  player.Fill("LoginPassword", "ame");
  Press(player, "LoginSubmit");
  player.WaitForText("Searching");
  Press(player, "CancelMatch");
  ExpectLobbyUsable(player);
  player.ExpectFlawless();
}

TEST_F(LoneLobbyTest, TheLoginTakesAPastedAddressAndPasswordAndGivesNoPasswordBack) {
  SignUp(player, "Ann");
  LogOut();
  Press(player, "QuickMatch");
  player.Do("clipboard " + MailOf("Ann"));
  player.Fill("LoginMail", "someone@else");
  for (const char* key : {"ctrl+a", "ctrl+v"}) player.Do(std::string("key ") + key);
  EXPECT_TRUE(player.Sees(MailOf("Ann")));

  player.Do(std::string("clipboard ") + kPassword);
  player.Tap("LoginPassword");
  player.Do("key ctrl+v");
  player.Do("clipboard kept");
  for (const char* key : {"ctrl+a", "ctrl+c", "ctrl+x"}) player.Do(std::string("key ") + key);
  EXPECT_EQ(player.Do("clipboard")["clipboard"], "kept");
  Press(player, "LoginSubmit");
  player.WaitForText("Searching");
  player.ExpectFlawless();
}

TEST_F(LoneLobbyTest, TheLoginPastesThePrimarySelectionByAMiddleClickAndOffersNoPassword) {
  SignUp(player, "Ann");
  LogOut();
  Press(player, "QuickMatch");
  const auto middleClick = [&](std::string_view field) {
    const Vec2 centre = CentreOf(player.WaitFor(field));
    player.Do(fmt::format("middle {} {}", centre.x, centre.y));
  };
  player.Do("selection " + MailOf("Ann"));
  middleClick("LoginMail");
  player.Do("selection " + std::string(kPassword));
  middleClick("LoginPassword");
  player.Do("selection kept");
  for (const char* key : {"ctrl+a", "shift+left", "ctrl+shift+left"}) player.Do(std::string("key ") + key);
  EXPECT_EQ(player.Do("selection")["selection"], "kept");

  player.Tap("LoginMail");
  player.Do("key ctrl+a");
  EXPECT_EQ(player.Do("selection")["selection"], MailOf("Ann"));
  Press(player, "LoginSubmit");
  player.WaitForText("Searching");
  player.ExpectFlawless();
}

TEST_F(LoneLobbyTest, ASignUpWithAKnownAddressIsALoginAndClosesTheForm) {
  SignUp(player, "Ann");
  LogOut();
  Reenter();
  SendSignUp(player, "Ann");
  player.WaitForText("Searching");
  Press(player, "CancelMatch");
  ExpectLobbyUsable(player);
  EXPECT_TRUE(Logged(player, "Versus_Login_Finished"));
}

TEST_F(LoneLobbyTest, RenamesConfirmsAndResets) {
  SendSignUp(player, "Ann");
  player.WaitFor("ResendMail");
  player.WaitForText("follow the link");
  EXPECT_TRUE(Shows("lobby/letter"));
  const std::string firstLink = server.LastMailedLink();
  Press(player, "WrongMail");
  player.Fill("NewMail", "anne@example.org");
  Press(player, "ChangeMail");
  player.WaitForText("can't be changed");
  Press(player, "ConfirmAccountOk");

  Press(player, "AccountSettings");
  Press(player, "EditUsername");
  player.Fill("RenameField", "Ann");
  Press(player, "RenameSend");
  player.WaitForText("your name already");
  player.Fill("RenameField", "<size=90>");
  Press(player, "RenameSend");
  player.WaitForText("has been changed");
  player.Back();

  player.Restart();
  EnterLobby(player);
  player.WaitForText("<size=90>");
  Follow(player, firstLink);
  Press(player, "AccountSettings");
  player.Tap("ConfirmMail");
  player.WaitForText("is confirmed");

  LogOut();
  Press(player, "LoginButton");
  Press(player, "MailLogin");
  Press(player, "ForgotPassword");
  player.Fill("ResetField", MailOf("Ann"));
  Press(player, "ResetSend");
  player.WaitForText("on its way");
  EXPECT_NE(server.LastMailedLink(), firstLink);
  player.ExpectFlawless();
  CloseAll(player, 3);
}

TEST(LobbyTest, AMailThatTheServerRefusesIsNeverSaidToBeSent) {
  ServerProcess server({"--mails-per-hour", "0"});
  Player player({.veteran = true, .server = server.Url()});
  EnterLobby(player);
  SendSignUp(player, "Ann");
  player.WaitFor("ResendMail");
  player.WaitForText("could not be sent");
  EXPECT_FALSE(player.Sees("follow the link"));
  EXPECT_TRUE(player.Sees(MailOf("Ann")));
  EXPECT_TRUE(Shows("lobby/letter-unsent") && !Shows("lobby/letter"));
  Press(player, "ResendMail");
  player.WaitForText("could not be sent");
  Press(player, "ResendMail");
  player.WaitForText("could not be sent");
  EXPECT_EQ(server.LastMailedLink(), "");
  player.ExpectFlawless();
  CloseAll(player, 1);
}

TEST_F(LoneLobbyTest, LivesComeBackByAdAndByTime) {
  SignUp(player, "Ann");
  player.Do("set VersusLives 0");
  Reenter();
  player.WaitForText("Out of lives");
  Press(player, "LifeForAd");
  Press(player, "WatchAd");
  Press(player, "CloseAd");
  player.WaitForText("That didn't work");
  EXPECT_EQ(player.Do("profile")["profile"]["VersusLives"], 0);
  Press(player, "WatchAd");
  player.WaitFor("BetBtn", 30);
  EXPECT_EQ(player.Do("profile")["profile"]["VersusLives"], 1);
  EXPECT_TRUE(player.Sees("29:"));
  ExpectLobbyUsable(player);

  player.Do("background on");
  player.Do("clock 1760");
  player.Do("background off");
  player.Step(40);
  EXPECT_EQ(player.Do("profile")["profile"]["VersusLives"], 2);

  player.Do("background on");
  player.Do("clock 4000");
  player.Do("background off");
  player.Step(3);
  EXPECT_TRUE(player.Sees("00:00"));
  EXPECT_EQ(LitSkulls(), 3);

  // Two at once.
  player.Do("set VersusLives 1");
  Reenter();
  EXPECT_EQ(LitSkulls(), 1);
  player.Do("background on");
  player.Do("clock 4000");
  player.Do("background off");
  player.Step(3);
  EXPECT_EQ(player.Do("profile")["profile"]["VersusLives"], 3);
  EXPECT_EQ(LitSkulls(), 3);
  player.ExpectFlawless();
}

TEST_F(LoneLobbyTest, ASubscriberSearchesWithoutLivesAndHasNoCountdown) {
  SignUp(player, "Ann");
  player.Do("set VersusLives 0");
  Reenter();
  Press(player, "BuyMonthly");
  player.Step(1);
  player.Back();
  player.Step(1);
  EXPECT_FALSE(player.Sees("Purchase failed"));
  Press(player, "AboutSubscription");
  player.ExpectFlawless();
  Press(player, "ConfirmSubscription");
  Press(player, "ConfirmPurchase");
  player.Step(4);
  EXPECT_FALSE(player.Sees("29:"));
  Press(player, "QuickMatch");
  player.WaitForText("Searching");
  player.ExpectFlawless();
}

TEST_F(LoneLobbyTest, SaysOnceWhyTheLastMatchEndedOrSearchesAtOnce) {
  SignUp(player, "Ann");
  const std::pair<bool LobbyFlags::*, const char*> cases[] = {
      {&LobbyFlags::IleftMidMatch, "You ran away"},
      {&LobbyFlags::IlostConnectionMidMatch, "went wrong"},
      {&LobbyFlags::WarnOpLeft, "opponent ran away"},
      {&LobbyFlags::WillAutoMatch, "Searching"}};
  for (const auto& [flag, text] : cases) {
    LobbyFlags::Get().WarnOpLeft = true;
    LobbyFlags::Get().*flag = true;
    Reenter();
    EXPECT_TRUE(player.Sees(text)) << text;
    Press(player, "CancelMatch");
    Reenter();
    ExpectLobbyUsable(player);
  }
}

TEST(LobbyTest, ThePanelsFitEveryLanguage) {
  const ServerProcess server;
  for (const std::string locale : {"es_ES", "ru_RU", "pt_BR", "fr_FR", "de_DE", "it_IT"}) {
    SCOPED_TRACE(locale);
    Player player({.veteran = true, .locale = locale, .size = "432x960", .server = server.Url()});
    const auto visit = [&](std::initializer_list<const char*> controls) {
      for (const char* control : controls) {
        Press(player, control);
        player.ExpectFlawless();
      }
    };
    EnterLobby(player);
    visit({"LoginButton", "MailLogin"});
    SendSignUp(player, locale + std::string(20, 'm'));
    visit({"ResendMail", "ConfirmAccountOk", "AccountSettings", "EditUsername", "RenameCancel", "IdInfo",
           "IdInfoOk", "Lives", "SubscriptionPanelClose", "QuickMatch", "CancelMatch"});
  }
}

TEST(LobbyTest, WithoutAServerOrAStoreTheLivesShowAndALoginFails) {
  Player player({.veteran = true});
  player.Do("purchases init-fails");
  EnterLobby(player);
  player.WaitForText("00:00");
  EXPECT_EQ(LitSkulls(), 3);
  Press(player, "LoginButton");
  EXPECT_FALSE(player.CanTap("GameServicesLogin"));
  Press(player, "MailLogin");
  player.Fill("LoginMail", MailOf("Ann"));
  player.Fill("LoginPassword", kPassword);
  Press(player, "LoginSubmit");
  player.WaitForText("Couldn't log in");
  CloseAll(player, 2);
}

}  // namespace
}  // namespace tavomi::test
