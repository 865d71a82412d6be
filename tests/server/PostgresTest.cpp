#include <gmock/gmock.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <thread>

#include "server/Wire.h"
#include "support/Postgres.h"
#include "support/Process.h"
#include "support/TcpProxy.h"

namespace tavomi::test {
namespace {

std::string Profile(const Wire& user) { return "Users/UserProfiles/" + user.id; }

/// Gives the account its user number, as the game does when it first signs in.
std::int64_t Number(Wire& user) {
  user.Set(Profile(user) + "/UserData/id", 0);
  return user.Get(Profile(user) + "/UserData/id");
}

struct Copied {
  int status;
  std::vector<std::string> lines;
};

/// The copy under way, with what it says on standard error too.
std::unique_ptr<Process> StartCopy(const ServerProcess& from, const std::string& to) {
  return std::make_unique<Process>(
      "/bin/sh",
      std::vector<std::string>{"-c", "exec \"$0\" \"$@\" 2>&1", (BuildDir() / "tavomi-server").string(),
                               "--copy-to", to, "--data-dir", from.DataDir().string()});
}

Copied Finish(Process& copy) {
  Copied copied;
  while (auto line = copy.ReadLine()) copied.lines.push_back(*line);
  copied.status = copy.Finish();
  return copied;
}

Copied Copy(const ServerProcess& from, const std::string& to) { return Finish(*StartCopy(from, to)); }

/// Writes `text` where `statement` says, in the SQLite file of a server that has stopped: as a server that
/// let U+0000 through has left it.
void Tamper(const ServerProcess& server, const char* statement, std::string_view text) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open((server.DataDir() / "tavomi.sqlite").c_str(), &database), SQLITE_OK);
  sqlite3_stmt* prepared = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(database, statement, -1, &prepared, nullptr), SQLITE_OK) << statement;
  sqlite3_bind_text(prepared, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(prepared), SQLITE_DONE);
  EXPECT_EQ(sqlite3_changes(database), 1) << statement;
  sqlite3_finalize(prepared);
  sqlite3_close(database);
}

TEST(Copy, MovesEveryAccountIntoAnEmptyPostgresAndOnlyThere) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  const std::string target = Postgres::Shared().NewDatabase();
  ServerProcess old({"--database", ""});
  Wire ann(old), bob(old);
  ann.SignUp();
  bob.SignUp();
  ann.Set(Profile(ann) + "/friends/x", "bob");
  // More rows than PostgreSQL gives back at once when the copy is checked.
  for (Wire* user : {&ann, &bob}) {
    Json many;
    for (int i = 0; i < 499; ++i) many["f" + std::to_string(i)] = "1";
    user->Call("db.update", {{"path", Profile(*user) + "/friends"}, {"children", many}});
  }
  ASSERT_EQ(Number(ann), 1);
  ASSERT_EQ(Number(bob), 2);
  const std::string code = ann.Call("player.create", {{"name", "Ann"}})["code"];
  ann.Call("scores.report", {{"board", "classic"}, {"score", 1200}});
  EXPECT_EQ(old.Stop(), 0);
  {
    // What a server on it has counted is no data of the game's: the database is still empty.
    ServerProcess early({"--database", target});
    EXPECT_EQ(Wire(early).Try("account.signIn", {{"email", "ann@example.org"}, {"password", "x"}}),
              "wrong-credentials");
  }

  const Copied copied = Copy(old, target);
  ASSERT_EQ(copied.status, 0);
  EXPECT_THAT(copied.lines,
              testing::Contains(testing::MatchesRegex(" *accounts +2 rows, checksum [0-9a-f]{16}")));
  EXPECT_THAT(copied.lines, testing::Contains(testing::MatchesRegex(" *user_numbers +2 rows.*")));
  EXPECT_THAT(copied.lines, testing::Contains(testing::MatchesRegex(" *scores +1 rows.*")));
  EXPECT_THAT(copied.lines, testing::Contains(testing::MatchesRegex(" *leaves +1003 rows.*")));
  // Into a database that holds anything, nothing is copied.
  EXPECT_EQ(Copy(old, target).status, 1);

  ServerProcess moved({"--database", target});
  Wire again(moved), carl(moved);
  EXPECT_EQ(again.Call("account.resume", {{"token", ann.token}})["id"], ann.id);
  EXPECT_EQ(again.Get(Profile(ann) + "/friends").size(), 500);
  EXPECT_EQ(again.Get(Profile(ann) + "/friends/x"), "bob");
  EXPECT_EQ(
      again.Call("account.signIn", {{"email", bob.email}, {"password", "open sesame"}})["account"]["id"],
      bob.id);
  // The numbering goes on where it was.
  EXPECT_EQ(Number(carl.SignUp()), 3);
  again.Call("player.signIn", {{"code", code}});
  EXPECT_EQ(again.Call("scores.top", {{"board", "classic"}, {"rows", 5}})["own"]["score"], 1200);
}

TEST(Copy, CarriesTextsWithU0000AndSaysHowItRewroteEach) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  using namespace std::string_literals;
  using testing::HasSubstr;
  const std::string target = Postgres::Shared().NewDatabase();
  ServerProcess old({"--database", ""});
  Wire ann(old);
  ann.SignUp();
  const std::string username = Profile(ann) + "/UserData/Username";
  ann.Set(username, "A\0nn"s);
  const std::string code = ann.Call("player.create", {{"name", "Ann"}})["code"];
  ann.Call("scores.report", {{"board", "classic"}, {"score", 1200}});
  ann.Call("achievements.unlock", {{"achievement", "first"}});
  const std::int64_t revision = ann.Call("saves.open", {{"name", "save"}})[0]["revision"];
  ann.Call("saves.commit",
           {{"name", "save"}, {"revision", revision}, {"description", "day 1"}, {"data", "AAAA"}});
  EXPECT_EQ(old.Stop(), 0);
  Tamper(old, "UPDATE accounts SET name = ?1", "A\0nn"s);
  Tamper(old, "UPDATE scores SET board = ?1", "cl\0assic"s);
  Tamper(old, "UPDATE achievements SET id = ?1", "fi\0rst"s);
  Tamper(old, "UPDATE saved_games SET description = ?1", "day\0\0"s);

  const Copied copied = Copy(old, target);
  ASSERT_EQ(copied.status, 0) << testing::PrintToString(copied.lines);
  const std::string replaced = "\xEF\xBF\xBD";
  const auto told = [&](const std::string& line) {
    EXPECT_THAT(copied.lines, testing::Contains(HasSubstr(line)));
  };
  told("accounts (id \"" + ann.id + "\"): name \"A\\u0000nn\" held U+0000, copied as \"A" + replaced +
       "nn\"");
  told("scores (sequence 1): board \"cl\\u0000assic\" held U+0000, copied as \"cl" + replaced + "assic\"");
  told(": id \"fi\\u0000rst\" held U+0000, copied as \"fi" + replaced + "rst\"");
  told("saved_games (revision " + std::to_string(revision + 1) +
       "): description \"day\\u0000\\u0000\" held U+0000, copied as \"day" + replaced + replaced + "\"");
  EXPECT_THAT(copied.lines, testing::Contains(testing::MatchesRegex(" *achievements +1 rows.*")));

  ServerProcess moved({"--database", target});
  Wire again(moved);
  EXPECT_EQ(again.Call("account.resume", {{"token", ann.token}})["name"], "A" + replaced + "nn");
  // A value of the tree is JSON, which holds U+0000 written out: it is copied as it is.
  EXPECT_EQ(again.Get(username), "A\0nn"s);
  again.Call("player.signIn", {{"code", code}});
  EXPECT_EQ(again.Call("scores.top", {{"board", "cl" + replaced + "assic"}, {"rows", 5}})["own"]["score"],
            1200);
  EXPECT_EQ(again.Call("achievements.list"), Json({"fi" + replaced + "rst"}));
  EXPECT_EQ(again.Call("saves.list")[0]["description"], "day" + replaced + replaced);
}

TEST(Copy, StopsOnRowsThatU0000WouldMakeOneAndLeavesTheDatabaseAsItWas) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  using namespace std::string_literals;
  const std::string replaced = "\xEF\xBF\xBD";
  const std::string empty = Postgres::Shared().NewDatabase();
  const std::string withTables = Postgres::Shared().NewDatabase();
  { ServerProcess tables({"--database", withTables}); }
  const auto tablesOf = [](const std::string& database) {
    return PostgresLink(database).Run(
        "SELECT string_agg(tablename, ' ' ORDER BY tablename) FROM pg_tables WHERE schemaname = "
        "current_schema()");
  };
  const std::string tablesBefore = tablesOf(withTables);

  ServerProcess old({"--database", ""});
  Wire ann(old);
  ann.SignUp().Call("player.create", {{"name", "Ann"}});
  const std::string player =
      ann.Call("player.signIn", {{"code", ann.Call("player.create", {{"name", "Ann"}})["code"]}})["id"];
  ann.Call("achievements.unlock", {{"achievement", "ach0"}});
  ann.Call("achievements.unlock", {{"achievement", "ach1"}});
  EXPECT_EQ(old.Stop(), 0);
  Tamper(old, "UPDATE achievements SET id = ?1 WHERE id = 'ach0'", "ach0\0"s);
  Tamper(old, "UPDATE achievements SET id = ?1 WHERE id = 'ach1'", "ach0" + replaced);

  for (const std::string& target : {empty, withTables}) {
    const Copied copied = Copy(old, target);
    EXPECT_NE(copied.status, 0);
    EXPECT_THAT(copied.lines,
                testing::Contains(testing::HasSubstr(": in achievements, the rows (player \"" + player +
                                                     "\", id \"ach0\\u0000\") and (player \"" + player +
                                                     "\", id \"ach0" + replaced + "\")")))
        << testing::PrintToString(copied.lines);
    EXPECT_THAT(copied.lines, testing::Not(testing::Contains(testing::HasSubstr("duplicate key"))));
  }
  EXPECT_EQ(tablesOf(empty), "");
  EXPECT_EQ(tablesOf(withTables), tablesBefore);
  EXPECT_EQ(PostgresLink(withTables).Run("SELECT count(*) FROM achievements"), "0");
}

TEST(Copy, TakesNothingWhileAServerWritesTheFolderAndKeepsItFromStarting) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  const std::string target = Postgres::Shared().NewDatabase();
  ServerProcess old({"--database", ""});
  Wire ann(old);
  ann.SignUp();
  const Copied refused = Copy(old, target);
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.lines, testing::Contains(testing::HasSubstr("still serves from")));
  ann.Set(Profile(ann) + "/friends/x", "1");
  EXPECT_EQ(old.Stop(), 0);

  // Held up by PostgreSQL, the copy still holds the folder: no server starts on it meanwhile.
  { ServerProcess tables({"--database", target}); }
  PostgresLink blocker(target), watcher(target);
  blocker.Run("BEGIN");
  blocker.Run("LOCK TABLE accounts IN ACCESS EXCLUSIVE MODE");
  const auto copy = StartCopy(old, target);
  for (int tries = 0; watcher.Run("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                                  "datname = current_database()") != "1";
       ++tries) {
    ASSERT_LT(tries, 300);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_THROW(old.Start(), std::runtime_error);
  blocker.Run("COMMIT");
  const Copied copied = Finish(*copy);
  EXPECT_EQ(copied.status, 0) << testing::PrintToString(copied.lines);
  EXPECT_THAT(copied.lines, testing::Contains(testing::MatchesRegex(" *leaves +1 rows.*")));
  ServerProcess moved({"--database", target});
  Wire again(moved);
  again.Call("account.resume", {{"token", ann.token}});
  EXPECT_EQ(again.Get(Profile(ann) + "/friends/x"), "1");
}

TEST(Postgres, TakesNoPasswordOnTheCommandLine) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  ServerProcess first;
  EXPECT_THROW(ServerProcess({"--database", first.Database() + " password=secret"}), std::runtime_error);
}

TEST(Postgres, ProcessesOnOneDatabaseCountAttemptsTogether) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  const std::string database = Postgres::Shared().NewDatabase();
  std::vector<std::string> arguments{"--database", database};
  arguments.insert(arguments.end(), {"--sign-ins-per-minute", "3", "--mails-per-hour", "1"});
  ServerProcess first(arguments), second(arguments);
  Wire here(first), there(second);
  // The address and the network each count, and an unknown address is answered as a wrong password is.
  const auto guess = [](Wire& wire) {
    return wire.Try("account.signIn", {{"email", "ann@example.org"}, {"password", "open barley"}});
  };
  EXPECT_EQ(guess(here), "wrong-credentials");
  EXPECT_EQ(guess(there), "wrong-credentials");
  EXPECT_EQ(guess(here), "wrong-credentials");
  EXPECT_EQ(guess(there), "too-many-attempts");
  EXPECT_EQ(guess(here), "too-many-attempts");
  const Json reset{{"email", "bob@example.org"}};
  EXPECT_EQ(here.Try("account.sendReset", reset), "ok");
  EXPECT_EQ(there.Try("account.sendReset", reset), "too-many-attempts");
}

/// Two processes on a PostgreSQL of the test's own: `near` reaches it over `network`, which can fail, and
/// `far` directly.
struct AcrossANetwork {
  Postgres own;
  std::string database = own.NewDatabase();
  TcpProxy network{own.Socket()};
  ServerProcess near{std::vector<std::string>{
      "--database", database + " host=127.0.0.1 port=" + std::to_string(network.Port())}};
  ServerProcess far{std::vector<std::string>{"--database", database}};
};

TEST(Postgres, ACommitWhoseAnswerIsLostIsAnsweredAsWhatBecameOfIt) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  AcrossANetwork processes;
  TcpProxy& network = processes.network;
  ServerProcess &near = processes.near, &far = processes.far;
  Wire ann(near), bob(far);
  const std::string won = Profile(ann.SignUp()) + "/UserData/Won";
  ann.Call("player.create", {{"name", "Ann"}});
  bob.SignUp();
  EXPECT_EQ(bob.Listen(won), nullptr);

  // PostgreSQL takes each commit, and the network loses its answer; once connected again, the server asks.
  network.LoseTheCommitAfter("424242");
  EXPECT_EQ(ann.Try("db.set", {{"path", won}, {"value", 424242}}), "ok");
  EXPECT_TRUE(network.LostACommit());
  EXPECT_EQ(bob.NextEvent()["value"], 424242);
  EXPECT_EQ(ann.Get(won), 424242);

  // What a client would repeat if told otherwise: a second version of a saved game.
  const Json opened = ann.Call("saves.open", {{"name", "slot"}});
  network.LoseTheCommitAfter("QUJD");
  EXPECT_EQ(
      ann.Try(
          "saves.commit",
          {{"name", "slot"}, {"revision", opened[0]["revision"]}, {"description", "d"}, {"data", "QUJD"}}),
      "ok");
  EXPECT_TRUE(network.LostACommit());
  const Json versions = ann.Call("saves.open", {{"name", "slot"}});
  ASSERT_EQ(versions.size(), 1u) << versions;
  EXPECT_EQ(versions[0]["data"], "QUJD");
  EXPECT_EQ(bob.EventsSoFar(), std::vector<Json>());
}

TEST(Postgres, ASignOutThatLosesPostgresIsAnsweredAsWhatBecameOfIt) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  AcrossANetwork processes;
  TcpProxy& network = processes.network;
  ServerProcess &near = processes.near, &far = processes.far;
  Wire ann(near);
  ann.SignUp();
  // The network fails as the sign-out goes, before it reaches PostgreSQL or as its commit's answer comes
  // back: each of which names the account.
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string token =
        ann.Call("account.signIn", {{"email", ann.email}, {"password", "open sesame"}})["token"];
    Wire there(far);
    there.Call("account.resume", {{"token", token}});
    round % 2 == 0 ? network.CutBefore(ann.id) : network.LoseTheCommitAfter(ann.id);
    std::string answer = ann.Try("account.signOut", {{"token", token}});
    EXPECT_TRUE(network.Cut() || network.LostACommit());
    network.CutBefore("");
    network.LoseTheCommitAfter("");
    ASSERT_THAT(answer, testing::AnyOf("ok", "failed", "unknown-outcome"));
    if (answer == "failed") {
      // Nothing was done: the token still stands, everywhere.
      EXPECT_EQ(there.Try("account.get"), "ok");
      EXPECT_EQ(Wire(far).Try("account.resume", {{"token", token}}), "ok");
    }
    // What a game does with an answer that says nothing was done, or cannot say.
    for (int tries = 0; answer != "ok"; ++tries) {
      ASSERT_LT(tries, 50);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      answer = ann.Try("account.signOut", {{"token", token}});
    }
    EXPECT_EQ(there.Try("account.get"), "denied");
    EXPECT_EQ(Wire(far).Try("account.resume", {{"token", token}}), "wrong-credentials");
  }
}

TEST(Postgres, ALinkWhosePageFailsCanBeFollowedAgain) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  Postgres own;
  TcpProxy network(own.Socket());
  ServerProcess server(
      {"--database", own.NewDatabase() + " host=127.0.0.1 port=" + std::to_string(network.Port())});
  Wire ann(server);
  ann.SignUp();
  // The network fails as the page's change goes to PostgreSQL: the page says so, and the link still works.
  const auto follow = [&](const std::string& change, const std::string& form) {
    SCOPED_TRACE(change);
    const std::string link = server.LastMailedLink();
    network.CutBefore(change);
    EXPECT_THAT(Browse(server, link, form), testing::StartsWith("HTTP/1.1 500"));
    EXPECT_TRUE(network.Cut());
    network.CutBefore("");
    EXPECT_THAT(Browse(server, link, form), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(Browse(server, link, form), testing::StartsWith("HTTP/1.1 410"));
  };
  ann.Call("account.sendVerification");
  follow("UPDATE accounts SET verified", "");
  Wire(server).Call("account.sendReset", {{"email", ann.email}});
  follow("UPDATE accounts SET password_hash", "password=another+one");
  const Json signedIn =
      Wire(server).Call("account.signIn", {{"email", ann.email}, {"password", "another one"}});
  EXPECT_EQ(signedIn["account"]["verified"], true);
}

TEST(Postgres, AServerOutlastsARestartOfPostgres) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  Postgres own;
  ServerProcess server({"--database", own.NewDatabase()});
  Wire ann(server);
  const std::string friends = Profile(ann.SignUp()) + "/friends";
  ann.Set(friends + "/x", "1");
  own.Restart();
  // The request that finds the connection gone fails, and the next ones find it made again.
  const auto write = [&] { return ann.Try("db.set", {{"path", friends + "/y"}, {"value", "2"}}); };
  EXPECT_THAT(write(), testing::AnyOf("ok", "failed"));
  EXPECT_EQ(write(), "ok");
  EXPECT_EQ(ann.Get(friends), Json({{"x", "1"}, {"y", "2"}}));
}

TEST(Postgres, ProcessesKeepInStepOverARestartOfPostgres) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  Postgres own;
  const std::string database = own.NewDatabase();
  // Away for longer than a process's heartbeat may be old: no process could beat meanwhile.
  ServerProcess first({"--database", database, "--silence-seconds", "4"});
  ServerProcess second({"--database", database, "--silence-seconds", "4"});
  Wire ann(first);
  Wire bob(second);
  const std::string presence = Profile(ann.SignUp()) + "/presence";
  bob.SignUp();
  EXPECT_EQ(bob.Listen(presence), "Offline");
  ann.Set(presence, "Online");
  EXPECT_EQ(bob.NextEvent()["value"], "Online");

  own.Restart(std::chrono::seconds(3));
  // Both keep their players: the writes that find PostgreSQL away fail, and then go through to the other.
  for (int tries = 0; ann.Try("db.set", {{"path", presence}, {"value", "Offline"}}) != "ok"; ++tries) {
    ASSERT_LT(tries, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  Json event;
  do {
    event = bob.NextEvent();
  } while (!event.is_null() && event["value"] != "Offline");
  EXPECT_EQ(event["value"], "Offline");
  EXPECT_EQ(bob.Get(presence), "Offline");
  EXPECT_EQ(ann.Get(presence), "Offline");
}

TEST(Postgres, AProcessTakenForDeadWhileAwayFromPostgresEndsItsConnections) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  const std::string database = Postgres::Shared().NewDatabase();
  PostgresLink link(database);
  // The second process signs in as a role of its own, which can be kept out without touching the first.
  link.Run("CREATE ROLE kept_out SUPERUSER LOGIN");
  ServerProcess first({"--database", database, "--silence-seconds", "4"});
  ServerProcess second({"--database", database + " user=kept_out", "--silence-seconds", "4"});
  Wire ann(second);
  Wire bob(first);
  const std::string presence = Profile(ann.SignUp()) + "/presence";
  ann.Set(presence, "Online");
  ann.Call("db.onDisconnect", {{"path", presence}, {"value", "Offline"}});
  bob.SignUp();
  EXPECT_EQ(bob.Listen(presence), "Online");

  link.Run("ALTER ROLE kept_out NOLOGIN");
  link.Run("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE usename = 'kept_out'");
  // The first takes the second for dead, and writes what ann's connection leaves behind.
  EXPECT_EQ(bob.NextEvent()["value"], "Offline");
  link.Run("ALTER ROLE kept_out LOGIN");
  // Once back, the second must not go on serving a connection whose values have been written: its game
  // reconnects and says again that it is online.
  std::string answer;
  for (int tries = 0; (answer = ann.Try("db.get", {{"path", presence}})) == "failed"; ++tries) {
    ASSERT_LT(tries, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(answer, "closed");
}

TEST(Postgres, AConnectionThatEndsWhileItsProcessIsAwayFromPostgresLeavesItsValues) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  const std::string database = Postgres::Shared().NewDatabase();
  PostgresLink link(database);
  link.Run("CREATE ROLE away_briefly SUPERUSER LOGIN");
  ServerProcess first({"--database", database});
  ServerProcess second({"--database", database + " user=away_briefly"});
  Wire bob(first);
  bob.SignUp();
  auto ann = std::make_unique<Wire>(second);
  const std::string presence = Profile(ann->SignUp()) + "/presence";
  ann->Set(presence, "Online");
  ann->Call("db.onDisconnect", {{"path", presence}, {"value", "Offline"}});
  EXPECT_EQ(bob.Listen(presence), "Online");

  // Away for a moment, much less than it takes to be taken for dead; ann's game closes meanwhile.
  link.Run("ALTER ROLE away_briefly NOLOGIN");
  link.Run("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE usename = 'away_briefly'");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ann.reset();
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  link.Run("ALTER ROLE away_briefly LOGIN");
  // Asked rather than awaited: without the change, the server's pings would keep a wait for it going.
  for (int tries = 0; bob.Get(presence) != "Offline"; ++tries) {
    ASSERT_LT(tries, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(bob.NextEvent()["value"], "Offline");
}

TEST(Postgres, AMessageInPiecesCrossesProcessesWhole) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  const std::string database = Postgres::Shared().NewDatabase();
  ServerProcess first({"--database", database});
  ServerProcess second({"--database", database});
  Wire host(first);
  Wire guest(second);
  host.SignUp().HostRoom("Versus/Rooms/long");
  guest.SignUp().Set("Versus/Rooms/long/Users/Client", guest.id);
  const std::string mailbox = "Versus/Rooms/long/Messages/HostMessages";
  EXPECT_EQ(guest.Listen(mailbox), nullptr);
  // Longer than one notification holds, so that it is cut, and in letters of two bytes, of which a cut at
  // the wrong byte would make a text that PostgreSQL refuses.
  for (const char* padding : {"", "x"}) {
    std::string message = padding;
    for (int i = 0; i < 3990; ++i) message += "\u0436";
    host.Set(mailbox, message);
    EXPECT_EQ(guest.NextEvent()["value"], message);
  }
}

TEST(Postgres, AProcessThatStopsHandsOverAtOnce) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  const std::string database = Postgres::Shared().NewDatabase();
  ServerProcess first({"--database", database});
  ServerProcess second({"--database", database});
  Wire ann(first);
  Wire bob(second);
  const std::string presence = Profile(ann.SignUp()) + "/presence";
  ann.Call("db.onDisconnect", {{"path", presence}, {"value", "Offline"}});
  ann.Set(presence, "Online");
  bob.SignUp();
  EXPECT_EQ(bob.Listen(presence), "Online");
  const auto stopped = std::chrono::steady_clock::now();
  EXPECT_EQ(first.Stop(), 0);
  EXPECT_EQ(bob.NextEvent()["value"], "Offline");
  // A process that was killed is taken for dead after 5 seconds at the earliest, with these settings.
  EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(4));
}

}  // namespace
}  // namespace tavomi::test
