#include "server/players/Standings.h"

namespace tavomi::server {
namespace {

Json Entry(const Sql::Rows& row, std::int64_t rank) {
  return {{"player", row.Text(0)}, {"name", row.Text(1)}, {"score", row.Integer(2)}, {"rank", rank}};
}

}  // namespace

Standings::Standings(Routes& routes, Sql& sql) : sql_(sql) {
  routes.Add("scores.report", this, &Standings::Report);
  routes.Add("scores.top", this, &Standings::Top);
  routes.Add("achievements.unlock", this, &Standings::Unlock);
  routes.Add("achievements.list", this, &Standings::Unlocked);
}

void Standings::Report(const Request& request) {
  const std::string& player = request.Player();
  const std::string& board = request.Text("board", kMaxKeyBytes);
  const std::int64_t score = request.Integer("score");
  Require(score >= 0, kInvalid);
  Require(sql_.Integer("SELECT count(*) FROM scores WHERE player = $1 AND board != $2", player, board) <
              kMaxBoardsPerPlayer,
          kOverLimit);
  // A better score is a new row, so that of equal scores the earlier one ranks higher.
  sql_.Atomically([&] {
    sql_.Run("DELETE FROM scores WHERE player = $1 AND board = $2 AND score < $3", player, board, score);
    sql_.Run(
        "INSERT INTO scores (player, board, score) SELECT $1, $2, $3 "
        "WHERE NOT EXISTS (SELECT 1 FROM scores WHERE player = $1 AND board = $2)",
        player, board, score);
  });
}

Json Standings::Top(const Request& request) {
  const std::string& player = request.Player();
  const std::string& board = request.Text("board", kMaxKeyBytes);
  const std::int64_t wanted = request.Integer("rows");
  Require(wanted > 0 && wanted <= kMaxLeaderboardRows, kInvalid);
  Json top = Json::array();
  auto rows = sql_.Query(
      "SELECT player, name, score FROM scores JOIN players ON id = player WHERE board = $1 "
      "ORDER BY score DESC, sequence LIMIT $2",
      board, wanted);
  while (rows.Next()) top.push_back(Entry(rows, std::ssize(top) + 1));
  return {{"top", top}, {"own", OwnEntry(board, player)}};
}

Json Standings::OwnEntry(const std::string& board, const std::string& player) {
  auto own = sql_.Query(
      "SELECT player, name, score, sequence FROM scores JOIN players ON id = player WHERE board = $1 AND "
      "player = $2",
      board, player);
  if (!own.Next()) return nullptr;
  const std::int64_t ahead = sql_.Integer(
      "SELECT count(*) FROM scores WHERE board = $1 AND score >= $2 AND (score > $2 OR sequence < $3)", board,
      own.Integer(2), own.Integer(3));
  return Entry(own, ahead + 1);
}

void Standings::Unlock(const Request& request) {
  const std::string& player = request.Player();
  const std::string& id = request.Text("achievement", kMaxKeyBytes);
  Require(sql_.Integer("SELECT count(*) FROM achievements WHERE player = $1 AND id != $2", player, id) <
              kMaxAchievementsPerPlayer,
          kOverLimit);
  sql_.Run("INSERT INTO achievements VALUES ($1, $2) ON CONFLICT DO NOTHING", player, id);
}

Json Standings::Unlocked(const Request& request) {
  Json ids = Json::array();
  auto rows = sql_.Query("SELECT id FROM achievements WHERE player = $1", request.Player());
  while (rows.Next()) ids.push_back(rows.Text(0));
  return ids;
}

}  // namespace tavomi::server
