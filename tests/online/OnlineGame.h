#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "core/profile/DataControl.h"
#include "engine/scene/Scenes.h"
#include "online/BackendFriendMatch.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "online/ports/VersusLobby.h"
#include "server/GameClient.h"
#include "support/TestPlatform.h"

namespace tavomi::test {

inline BackendManager& Backend() { return BackendManager::Instance(); }
inline BackendFriendMatch& FriendMatch() { return BackendFriendMatch::Instance(); }
inline MultiplayerController& Versus() { return MultiplayerController::Instance(); }

using Texts = std::vector<std::string>;
inline constexpr const char* kPassword = "open sesame";

/// The game's online side on a real connection, with screens that only note what they are told. Game time
/// stands still unless a test lets it pass, so a slow machine causes no time-out.
class OnlineGame : public Tracked, public VersusLobby, public InvitationBar, public VersusMatch {
 public:
  explicit OnlineGame(std::string url);
  /// As quitting the game and starting it again, in the lobby; by default once the server has greeted it.
  void Restart(bool awaitServer = true);

  void Go(SceneIndex scene);
  /// One round trip to the server.
  void Exchange();
  void Settle();
  void RunUntil(const std::function<bool()>& condition);
  void Pass(float seconds) { engine_->Step(seconds); }

  /// Hands `request` a callback and waits for its answer.
  template <class T = bool>
  std::decay_t<T> Await(const std::function<void(Callback<void(std::type_identity_t<T>)>)>& request) {
    std::optional<std::decay_t<T>> result;
    request({*this, [&](T answer) { result.emplace(answer); }});
    RunUntil([&] { return result.has_value(); });
    return *result;
  }
  /// Gives the account's id.
  std::string SignUp(const std::string& name);

  /// What the screens have been told since the last call.
  Texts Told() { return std::exchange(told_, {}); }
  /// Takes down the invitation on the bar with that answer.
  void Answer(bool accepted);

  bool matching = false, started = false, over = false;

 private:
  void BuildMatch();
  void Note(std::string what) { told_.push_back(std::move(what)); }

  bool Matching() const override { return matching; }
  void DelayedHandshake() override { Note("connected"); }
  void GetOpHandshake(const Handshake& opponent) override { Note("card " + opponent.name); }
  void ShowAddCurOpponentAsFriendButton() override { Note("add button"); }
  void MatchmakingFailed(bool fromInvitation) override {
    Note(fromInvitation ? "invitation failed" : "failed");
  }
  void CancelMatchConfirm() override { Note("left"); }
  void TryJoinFriendRoom() override { FriendMatch().JoinFriendRoom(); }
  void ShowMatchPanelForBackgroundRoomOnSceneLoad() override { Note("handed over"); }
  void LogoutConfirmed() override { Note("logged out"); }
  void SwappedSignForLog() override { Note("login instead"); }

  const Invitation* ShownInvitation() const override { return shown_ ? &*shown_ : nullptr; }
  void ShowNewInvitation(const Invitation& invitation) override {
    shown_ = invitation;
    Note("invited by " + invitation.friendName);
  }
  void CurrentInvitationCancelled() override { Note("withdrawn"); }
  void FriendIsOnline(const Friend& who) override { Note(who->friendName + " is online"); }
  void BackgroundRoomCreated(bool success) override { Note(success ? "sent" : "not sent"); }
  void FriendJoinedBackgroundRoom(bool success) override { Note(success ? "joined" : "not joined"); }
  void HideBar(bool) override { shown_.reset(); }

  bool GameHasStarted() const override { return started; }
  bool GameOver() const override { return over; }
  int BettingVal() const override { return 20; }

  std::string url_;
  FakeMachine machine_;
  std::optional<Engine> engine_;
  Tracked scene_;
  Texts told_;
  std::optional<Invitation> shown_;
};

/// Another player, who works the database by hand and so can say anything.
struct Peer : GameClient {
  Peer(const ServerProcess& server, const std::string& name);

  void Set(const std::string& path, const DbValue& value);
  DbValue Get(const std::string& path);

  /// Makes and lists a quick room.
  void Host(GameVariation type);
  /// Claims the first listed one.
  void Join(GameVariation type);
  void Invite(const std::string& userId);
  void JoinInvitation();
  DbValue Listings(GameVariation type);

  void Say(std::vector<DbValue> elements) { Set(seat.MailboxPath(), DbValue::List(std::move(elements))); }
  void SayHello() { Say({"H", "3", 2, 50, 4, 1, 3, name, 0, number, "n"}); }
  DbValue OtherSlot() { return Get(seat.Opposite().SlotPath()); }

  std::string name, id;
  std::int64_t number = 0;
  Seat seat{};
};

/// Ann, signed in and in the lobby, and Bob.
struct OnlineTest : testing::Test {
  /// What Ann's screens have been told, once all has been said.
  Texts Told() {
    game.Settle();
    return game.Told();
  }
  /// What they have been told when the first thing comes.
  Texts AwaitTold();
  /// Kills the server and starts it again, and waits for both players to be back.
  void RestartServer();

  /// Runs `start`, and freezes the server once it has answered that many of the requests, or before any.
  void FreezeAfter(int answers, const std::function<void()>& start) {
    if (answers == 0) server.Freeze();
    start();
    if (answers > 0) {
      Platform::Get().online.CatchUp();
      server.Freeze();
    }
  }
  /// Waits out the eight seconds that `operation` is given, and just past them.
  void WaitOutTheTimeoutOf(OperationType operation) {
    game.Pass(7.9f);
    ASSERT_EQ(Backend().operation.CurOperation(), operation);
    game.Pass(0.2f);
  }

  ServerProcess server;
  OnlineGame game{server.Url()};
  const std::string ann = game.SignUp("Ann");
  Peer bob{server, "Bob"};
};

}  // namespace tavomi::test
