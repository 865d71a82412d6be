#include "server/players/SavedGames.h"

#include <sodium.h>

namespace tavomi::server {
namespace {

constexpr std::size_t kMaxBase64Bytes = (kMaxSavedGameBytes + 2) / 3 * 4;

bool IsBase64(const std::string& text) {
  std::vector<unsigned char> bytes(text.size() + 1);
  return sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, nullptr, nullptr,
                           sodium_base64_VARIANT_ORIGINAL) == 0;
}

Json Version(const Sql::Rows& row) {
  return {{"name", row.Text(0)},
          {"revision", row.Integer(1)},
          {"modified", row.Integer(2)},
          {"description", row.Text(3)}};
}

}  // namespace

SavedGames::SavedGames(Routes& routes, Sql& sql) : sql_(sql) {
  routes.Add("saves.open", this, &SavedGames::Open);
  routes.Add("saves.commit", this, &SavedGames::Commit);
  routes.Add("saves.discard", this, &SavedGames::Discard);
  routes.Add("saves.delete", this, &SavedGames::Delete);
  routes.Add("saves.list", this, &SavedGames::List);
}

Json SavedGames::Open(const Request& request) {
  const std::string& player = request.Player();
  const std::string& name = request.Text("name", kMaxKeyBytes);
  if (CountVersions(player, name) == 0) AddVersion(player, name, "", "");
  Json versions = Json::array();
  auto rows = sql_.Query(
      "SELECT name, revision, modified, description, base64 FROM saved_games WHERE player = $1 AND name = $2 "
      "ORDER BY revision LIMIT 2",
      player, name);
  while (rows.Next()) versions.emplace_back(Version(rows))["data"] = rows.Text(4);
  return versions;
}

void SavedGames::Commit(const Request& request) {
  const std::string& player = request.Player();
  const std::string& name = request.Text("name", kMaxKeyBytes);
  const std::string& data = request.Text("data", kMaxBase64Bytes);
  Require(IsBase64(data), kInvalid);
  sql_.Atomically([&] {
    // An empty version, as opening makes, holds nothing to be in conflict with.
    sql_.Run("DELETE FROM saved_games WHERE player = $1 AND name = $2 AND (revision = $3 OR base64 = '')",
             player, name, request.Integer("revision"));
    Require(CountVersions(player, name) < kMaxSavedGameVersions, kOverLimit);
    AddVersion(player, name, request.Text("description"), data);
  });
}

void SavedGames::Discard(const Request& request) {
  // Two devices that choose differently at the same moment must not discard both versions.
  sql_.Run(
      "DELETE FROM saved_games WHERE player = $1 AND revision = $2 "
      "AND EXISTS (SELECT 1 FROM saved_games WHERE player = $1 AND revision = $3 AND revision != $2)",
      request.Player(), request.Integer("revision"), request.Integer("kept"));
}

void SavedGames::Delete(const Request& request) {
  sql_.Run("DELETE FROM saved_games WHERE player = $1 AND name = $2", request.Player(), request.Text("name"));
}

Json SavedGames::List(const Request& request) {
  Json games = Json::array();
  auto rows = sql_.Query(
      "SELECT name, revision, modified, description FROM saved_games AS newest WHERE player = $1 AND "
      "revision = (SELECT max(revision) FROM saved_games WHERE player = $1 AND name = newest.name) "
      "ORDER BY revision DESC",
      request.Player());
  while (rows.Next()) games.push_back(Version(rows));
  return games;
}

std::int64_t SavedGames::CountVersions(const std::string& player, const std::string& name) {
  return sql_.Integer("SELECT count(*) FROM saved_games WHERE player = $1 AND name = $2", player, name);
}

void SavedGames::AddVersion(const std::string& player, const std::string& name,
                            const std::string& description, const std::string& base64) {
  Require(sql_.Integer("SELECT count(DISTINCT name) FROM saved_games WHERE player = $1 AND name != $2",
                       player, name) < kMaxSavedGamesPerPlayer,
          kOverLimit);
  sql_.Run(
      "INSERT INTO saved_games (player, name, modified, description, base64) VALUES ($1, $2, $3, $4, $5)",
      player, name, NowMs(), description, base64);
}

}  // namespace tavomi::server
