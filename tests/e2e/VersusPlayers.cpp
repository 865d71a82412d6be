#include "e2e/VersusPlayers.h"

#include <regex>

#include "engine/base/Utf8.h"

namespace tavomi::test {
namespace {

/// Long enough for a popup to arrive and release the lobby's lock.
constexpr float kSettle = 0.6f;

PlayerOptions Online(PlayerOptions options, std::string server, bool ownProcess) {
  options.veteran = true;
  options.server = std::move(server);
  options.ownProcess = ownProcess;
  return options;
}

void TapAndSettle(Player& player, std::string_view control) {
  player.Tap(control);
  player.Step(kSettle);
}

/// In any language: the card is the only text of the lobby with a name above a number.
void WaitForCard(Player& player) {
  const std::regex nameAndCoins(".+\n.*[0-9]");
  player.WaitUntil("the opponent's card", [&] {
    return std::ranges::any_of(player.Look()["texts"], [&](const Json& label) {
      return std::regex_match(label["text"].get<std::string>(), nameAndCoins);
    });
  });
  player.Step(kSettle);
}

void SetToggle(Player& player, std::string_view button, const char* pref, bool on) {
  for (int taps = 0; taps < 3 && player.Do("prefs")["prefs"].value(pref, 1) != (on ? 1 : 2); ++taps) {
    TapAndSettle(player, button);
  }
}

}  // namespace

std::string MailOf(const std::string& name) { return utf8::ToLower(name) + "@example.org"; }

void EnterLobby(Player& player) {
  player.Step(1);
  player.Do("open multiplayerSelect");
  player.Step(1.5f);
}

void SendSignUp(Player& player, const std::string& name) {
  if (!player.CanTap("CreateAccount")) TapAndSettle(player, "QuickMatch");
  TapAndSettle(player, "CreateAccount");
  player.Fill("CreateMail", MailOf(name));
  player.Fill("CreateName", name);
  player.Fill("CreatePassword", kPassword);
  player.Fill("CreateRepeat", kPassword);
  player.Tap("LoginSubmit");
}

void SignUp(Player& player, const std::string& name) {
  SendSignUp(player, name);
  player.WaitFor("ConfirmAccountOk");
  player.Step(kSettle);
  TapAndSettle(player, "ConfirmAccountOk");
}

void Search(Player& player, GameVariation variation) {
  SetToggle(player, "BetBtn", "WantBet", HasBets(variation));
  SetToggle(player, "BadgesBtn", "WantBadges", HasBadges(variation));
  TapAndSettle(player, "QuickMatch");
}

void Accept(Player& player) {
  WaitForCard(player);
  player.Tap("StatusPopBtn");
}

VersusPlayers::VersusPlayers(PlayerOptions annOptions, PlayerOptions bobOptions)
    : ann(Online(std::move(annOptions), hosts.AnnsUrl(), false)),
      bob(Online(std::move(bobOptions), hosts.BobsUrl(), true)) {
  EnterLobby(ann);
  SignUp(ann, "Ann");
  EnterLobby(bob);
  SignUp(bob, "Bob");
  ann.PlayAlongside(bob);
}

void Meet(Player& host, Player& guest, GameVariation variation) {
  Search(host, variation);
  Search(guest, variation);
  WaitForCard(host);
  WaitForCard(guest);
}

void AcceptEachOther(Player& host, Player& guest) {
  Accept(host);
  Accept(guest);
  host.WaitForScene("singleplayerGame");
  guest.WaitForScene("singleplayerGame");
}

void VersusPlayers::Meet(GameVariation variation) { test::Meet(ann, bob, variation); }

void VersusPlayers::AcceptEachOther() { test::AcceptEachOther(ann, bob); }

void VersusPlayers::QuickMatch(GameVariation variation) {
  Meet(variation);
  AcceptEachOther();
}

}  // namespace tavomi::test
