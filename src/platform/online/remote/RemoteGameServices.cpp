#include "platform/online/remote/RemoteGameServices.h"

#include <sodium.h>

#include <algorithm>

namespace tavomi {
namespace {

using Json = Connection::Json;

constexpr const char* kPlayerCode = "playerCode";
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
/// A saved game has at most four versions, so three discards settle any conflict; a server that still
/// answers with two after that is not discarding them, and an opening would go round for ever.
constexpr int kMaxConflicts = 4;

std::string ToBase64(const std::vector<std::uint8_t>& bytes) {
  std::vector<char> text(sodium_base64_encoded_len(bytes.size(), kBase64));
  return sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kBase64);
}

/// No bytes when the text is malformed.
std::vector<std::uint8_t> FromBase64(const std::string& text) {
  std::vector<std::uint8_t> bytes(text.size() + 1);
  std::size_t size = 0;
  const bool sound = sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size,
                                       nullptr, kBase64) == 0;
  bytes.resize(sound ? size : 0);
  return bytes;
}

ServicesPlayer ReadPlayer(const Json& json) { return {json.at("id"), json.at("name"), json.at("code")}; }

LeaderboardEntry ReadEntry(const Json& json) {
  return {json.at("player"), json.at("name"), json.at("score"), json.at("rank")};
}

LeaderboardPage ReadPage(const Json& json) {
  LeaderboardPage page;
  for (const Json& entry : json.at("top")) page.top.push_back(ReadEntry(entry));
  if (!json.at("own").is_null()) page.own = ReadEntry(json.at("own"));
  return page;
}

std::vector<SavedGame> ReadSavedGames(const Json& json) {
  std::vector<SavedGame> games;
  for (const Json& game : json) {
    games.push_back({game.at("name"), game.at("description"), game.at("modified"), game.at("revision"),
                     FromBase64(game.value("data", ""))});
  }
  return games;
}

}  // namespace

RemoteGameServices::RemoteGameServices(Connection& connection, Credentials& credentials, bool supported)
    : connection_(connection), credentials_(credentials), supported_(supported) {
  connection_.Opened.Connect(tracked_, [this] {
    if (!player_) return;
    SignInWithSecretCode(player_->secretCode, [this](ServiceError error) {
      // Only a refusal says that the code is no good: a server that could not answer for now does not.
      if (error != ServiceError::None && error != ServiceError::Unreachable &&
          error != ServiceError::Failed && error != ServiceError::UnknownOutcome) {
        player_.reset();
      }
    });
  });
}

void RemoteGameServices::SignInSilently(std::function<void(bool)> done) {
  const auto finish = [done = std::move(done)](ServiceError error) {
    if (done) done(error == ServiceError::None);
  };
  const std::string code = credentials_.TextAt(kPlayerCode);
  if (code.empty()) return connection_.Later([finish] { finish(ServiceError::WrongCredentials); });
  SignInWithSecretCode(code, finish);
}

void RemoteGameServices::SignIn(std::function<void(bool)> done) {
  const auto finish = [this, done = std::move(done)] {
    if (done) done(player_.has_value());
  };
  const auto askIf = [this, finish](ServiceError wanted) -> ServiceDone {
    return
        [=, this](ServiceError error) { error == wanted&& SignInDialog ? SignInDialog(finish) : finish(); };
  };
  const std::string code = credentials_.TextAt(kPlayerCode);
  if (code.empty()) return Call("ping", {}, Acknowledging(askIf(ServiceError::None)));
  SignInWithSecretCode(code, askIf(ServiceError::WrongCredentials));
}

void RemoteGameServices::SignOut() {
  player_.reset();
  credentials_.Change({{kPlayerCode, ""}});
  Call("player.signOut", {}, Acknowledging({}));
}

void RemoteGameServices::RequestAuthCode(ServiceAnswer<std::string> done) {
  Call("player.authCode", {},
       Reading<std::string>([](const Json& code) { return code.get<std::string>(); }, std::move(done)));
}

void RemoteGameServices::CreatePlayer(const std::string& name, ServiceDone done) {
  Become("player.create", {{"name", name}}, std::move(done));
}

void RemoteGameServices::SignInWithSecretCode(const std::string& code, ServiceDone done) {
  Become("player.signIn", {{"code", code}}, std::move(done));
}

void RemoteGameServices::ReportScore(const std::string& board, std::int64_t score, ServiceDone done) {
  Call("scores.report", {{"board", board}, {"score", score}}, Acknowledging(std::move(done)));
}

void RemoteGameServices::LoadTopScores(const std::string& board, int rows,
                                       ServiceAnswer<LeaderboardPage> done) {
  Call("scores.top", {{"board", board}, {"rows", rows}}, Reading<LeaderboardPage>(ReadPage, std::move(done)));
}

void RemoteGameServices::UnlockAchievement(const std::string& id, ServiceDone done) {
  Call("achievements.unlock", {{"achievement", id}}, Acknowledging(std::move(done)));
}

void RemoteGameServices::LoadAchievements(std::vector<std::string> ids,
                                          ServiceAnswer<std::vector<AchievementState>> done) {
  const auto read = [ids = std::move(ids)](const Json& result) {
    const auto unlocked = result.get<std::vector<std::string>>();
    std::vector<AchievementState> states;
    for (const std::string& id : ids) states.push_back({id, std::ranges::count(unlocked, id) > 0});
    return states;
  };
  Call("achievements.list", {}, Reading<std::vector<AchievementState>>(read, std::move(done)));
}

void RemoteGameServices::OpenSavedGame(const std::string& name,
                                       std::function<void(const SavedGameConflict&)> onConflict,
                                       ServiceAnswer<SavedGame> done) {
  Open(name, onConflict, done, 0);
}

void RemoteGameServices::Open(const std::string& name,
                              const std::function<void(const SavedGameConflict&)>& onConflict,
                              const ServiceAnswer<SavedGame>& done, int conflicts) {
  const auto finish = [done](ServiceError error, const SavedGame& game = {}) {
    if (done) done(error, game);
  };
  const auto keep = [=, this](std::int64_t kept, std::int64_t discarded) {
    Call("saves.discard", {{"revision", discarded}, {"kept", kept}},
         [=, this](ServiceError error, const Json&) {
           error == ServiceError::None ? Open(name, onConflict, done, conflicts + 1) : finish(error);
         });
  };
  const auto opened = [=, this](ServiceError error, const std::vector<SavedGame>& versions) {
    if (error != ServiceError::None) return finish(error);
    if (versions.size() == 1) return finish(error, versions[0]);
    if (versions.empty() || !onConflict || conflicts == kMaxConflicts) return finish(ServiceError::Failed);
    const auto choose = [keep, first = versions[0].revision,
                         second = versions[1].revision](const SavedGame& kept) {
      kept.revision == second ? keep(second, first) : keep(first, second);
    };
    onConflict({versions[0], versions[1], Guarded(tracked_, choose)});
  };
  Call("saves.open", {{"name", name}}, Reading<std::vector<SavedGame>>(ReadSavedGames, opened));
}

void RemoteGameServices::CommitSavedGame(const SavedGame& opened, const std::vector<std::uint8_t>& bytes,
                                         const std::string& description, ServiceDone done) {
  Call("saves.commit",
       {{"name", opened.name},
        {"revision", opened.revision},
        {"description", description},
        {"data", ToBase64(bytes)}},
       Acknowledging(std::move(done)));
}

void RemoteGameServices::DeleteSavedGame(const std::string& name, ServiceDone done) {
  Call("saves.delete", {{"name", name}}, Acknowledging(std::move(done)));
}

void RemoteGameServices::ListSavedGames(ServiceAnswer<std::vector<SavedGame>> done) {
  Call("saves.list", {}, Reading<std::vector<SavedGame>>(ReadSavedGames, std::move(done)));
}

void RemoteGameServices::Become(const char* operation, Json arguments, ServiceDone done) {
  Call(operation, std::move(arguments),
       Reading<ServicesPlayer>(
           ReadPlayer, [this, done = std::move(done)](ServiceError error, const ServicesPlayer& player) {
             if (error == ServiceError::None) {
               player_ = player;
               credentials_.Change({{kPlayerCode, player.secretCode}});
             }
             if (done) done(error);
           }));
}

void RemoteGameServices::Call(const char* operation, Json arguments, Connection::Handler done) {
  connection_.Request(operation, std::move(arguments), Connection::WhenOffline::Fail, std::move(done));
}

}  // namespace tavomi
