#pragma once

#include <string>

#include "e2e/Hosts.h"
#include "e2e/Player.h"
#include "online/base/GameVariation.h"

namespace tavomi::test {

inline constexpr char kPassword[] = "open sesame";

/// "ann@example.org" for "Ann".
std::string MailOf(const std::string& name);

/// From any scene to the lobby with its buttons in place.
void EnterLobby(Player& player);
/// In the lobby: sends the form for a new account, and leaves on screen whatever follows.
void SendSignUp(Player& player, const std::string& name);
/// In the lobby: creates an account, and closes the panel that asks to confirm it.
void SignUp(Player& player, const std::string& name);
/// In the lobby: sets the two toggles and starts the search.
void Search(Player& player, GameVariation variation);
/// Waits for the opponent's card and accepts.
void Accept(Player& player);
/// Both, signed in and in the lobby, search until they see each other's card; the first is the host.
void Meet(Player& host, Player& guest, GameVariation variation);
/// Both accept, and it returns when both have loaded the match scene.
void AcceptEachOther(Player& host, Player& guest);

/// Ann and Bob on a real server (with the PostgreSQL of ctest's `cluster` label, each on a process of their
/// own), both signed in and in the lobby; time passes for both. Ann runs in the test's own process.
///
///     VersusPlayers both;
///     both.QuickMatch(GameVariation::Plain);
struct VersusPlayers {
  explicit VersusPlayers(PlayerOptions annOptions = {}, PlayerOptions bobOptions = {.seed = 2});

  /// Both search until they see each other's card. Ann is the host.
  void Meet(GameVariation variation);
  /// Both accept, and it returns when both have loaded the match scene.
  void AcceptEachOther();
  void QuickMatch(GameVariation variation);

  Hosts hosts;
  /// Ann's.
  ServerProcess& server = hosts.Anns();
  Player ann, bob;
};

}  // namespace tavomi::test
