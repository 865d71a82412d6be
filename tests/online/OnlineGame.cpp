#include "online/OnlineGame.h"

#include <fmt/format.h>

#include "online/base/Backend.h"

namespace tavomi::test {
namespace {

std::string ListingsPath(GameVariation type) {
  return fmt::format("Versus/AvailableRooms/{}", static_cast<int>(type));
}

}  // namespace

OnlineGame::OnlineGame(std::string url) : url_(std::move(url)) { Restart(); }

void OnlineGame::Restart(bool awaitServer) {
  engine_.emplace(Engine::Options{.assetsDir = AssetsDir()});
  PlatformOptions options = machine_.Options();
  options.server = url_;
  options.http = {};
  Platform::StartWithEngine(options);

  Scenes& scenes = Scenes::Get();
  scenes.Register(static_cast<int>(SceneIndex::MainMenu), "menu", [] { Lobby() = {}; });
  scenes.Register(static_cast<int>(SceneIndex::VersusLobby), "lobby", [this] { Lobby().Connect(*this); });
  scenes.Register(static_cast<int>(SceneIndex::Match), "match", [this] { BuildMatch(); });
  FriendMatch().invitations.CreateBar = {*this, [this] { FriendMatch().invitations.bar.Connect(*this); }};
  Backend();
  Go(SceneIndex::VersusLobby);
  if (awaitServer) RunUntil([] { return Backend().connection.iAmOnline; });
}

void OnlineGame::BuildMatch() {
  Note("match");
  Lobby() = {};
  started = over = false;
  scene_.Renew();
  Versus().match.Connect(*this);
  VersusEvents& events = Versus().events;
  events.DoneSelectingVersusBadges.Connect(scene_,
                                           [this](bool skip) { Note(skip ? "start bare" : "start"); });
  events.CallBetPanel.Connect(scene_,
                              [this](int coins, GameVariation) { Note(fmt::format("bet up to {}", coins)); });
  events.MpSpawnTrap.Connect(
      scene_, [this](NetSummonKind kind) { Note(fmt::format("trap {}", static_cast<int>(kind))); });
  events.RecieveTiles.Connect(scene_, [this](auto cells) { Note(fmt::format("{} cells", cells.size())); });
  events.WonMpGame.Connect(scene_, [this](int score) { Note(fmt::format("won against {}", score)); });
  events.GetWinnerScore.Connect(scene_, [this](int score) { Note(fmt::format("winner has {}", score)); });
  events.MpGameoverOpLeft.Connect(scene_, [this] { Note("no rematch"); });
}

void OnlineGame::Go(SceneIndex scene) {
  Scenes::Get().Load(static_cast<int>(scene));
  engine_->Frame(0);
}

void OnlineGame::Exchange() {
  Platform::Get().online.CatchUp();
  engine_->Frame(0);
}

void OnlineGame::Settle() {
  // A second quiet round lets events that were held for a new scene through.
  for (int quiet = 0; quiet < 2;) {
    Exchange();
    quiet = Platform::Get().online.AwaitsAnswer() ? 0 : quiet + 1;
  }
}

void OnlineGame::RunUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("What was awaited did not happen");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine_->Frame(0);
  }
}

std::string OnlineGame::SignUp(const std::string& name) {
  EXPECT_TRUE(
      Await([&](auto answer) { Backend().account.SignUp(name + "@example.org", kPassword, name, answer); }));
  Settle();
  return Backend().account.GetCurrentUserId();
}

void OnlineGame::Answer(bool accepted) {
  FriendMatch().invitations.IacceptInvitation(accepted, std::exchange(shown_, {}).value(),
                                              accepted ? RejectReason::none : RejectReason::rejectedByUser);
}

Peer::Peer(const ServerProcess& server, const std::string& playerName)
    : GameClient(server.Url()), name(playerName), id(SignUp(name + "@example.org")) {
  Db().Update(backend::RecordPath(id), {{"id", 0}, {"Username", name}, {"Won", 4}});
  RunUntil([&] { return (number = Get(backend::RecordPath(id))["id"].Integer().value_or(0)) > 0; });
}

void Peer::Set(const std::string& path, const DbValue& value) {
  EXPECT_EQ(Await([&](auto done) { Db().Set(path, value, done); }), ServiceError::None) << path;
}

DbValue Peer::Get(const std::string& path) {
  return Fetch<DbSnapshot>([&](auto done) { Db().Get(path, done); }).value;
}

DbValue Peer::Listings(GameVariation type) {
  return Fetch<DbSnapshot>([&](auto done) { Db().GetFirstChild(ListingsPath(type), done); }).value;
}

void Peer::Host(GameVariation type) {
  seat = {RoomKind::Quick, Db().PushKey(), Slot::Host};
  Set(seat.SlotsPath(), NewRoomSlots(id));
  Db().SetOnDisconnect(seat.SlotPath(), slot_marker::kLeft);
  Set(ListingsPath(type) + '/' + seat.roomKey, "");
}

void Peer::Join(GameVariation type) {
  seat = {RoomKind::Quick, Listings(type).Children().at(0).key, Slot::Client};
  Set(seat.SlotPath(), id);
}

void Peer::Invite(const std::string& userId) {
  seat = {RoomKind::Friend, Db().PushKey(), Slot::Host};
  Set(seat.SlotsPath(), NewRoomSlots(id));
  Set(backend::InvitationsPath(userId) + '/' + seat.roomKey, name);
}

void Peer::JoinInvitation() {
  seat = {RoomKind::Friend, Get(backend::InvitationsPath(id)).Children().at(0).key, Slot::Client};
  Set(backend::InvitationsPath(id), {});
  Set(seat.SlotPath(), id);
}

Texts OnlineTest::AwaitTold() {
  Texts told;
  game.RunUntil([&] { return !(told = game.Told()).empty(); });
  return told;
}

void OnlineTest::RestartServer() {
  server.Kill();
  game.RunUntil([] { return !Backend().connection.iAmOnline; });
  server.Start();
  game.RunUntil([] { return Backend().connection.iAmOnline; });
  bob.Get(backend::RecordPath(bob.id));
}

}  // namespace tavomi::test
