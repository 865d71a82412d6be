#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "server/base/RateLimiter.h"
#include "server/base/Request.h"
#include "server/base/Storage.h"
#include "support/Postgres.h"

namespace tavomi::test {
namespace {

using server::RateLimiter;
using std::chrono::seconds;

bool Spends(RateLimiter& limiter, const std::string& key) {
  try {
    limiter.Spend(key);
    return true;
  } catch (const server::Refusal& refusal) {
    EXPECT_STREQ(refusal.code, server::kTooManyAttempts.code);
    return false;
  }
}

/// Where the server of this run keeps its data: SQLite in memory, or a new database of PostgreSQL.
std::unique_ptr<server::Storage> OpenStorage() {
  struct NoWorkers final : server::Workers {
    void Run(server::Lane, std::function<void()> work, std::function<void()> done) override {
      work();
      done();
    }
  };
  static NoWorkers workers;
  return OnPostgres() ? server::OpenPostgres(Postgres::Shared().NewDatabase())
                      : server::OpenSqlite("", workers);
}

TEST(RateLimiter, CountsEachKeyApartAndTakesBackARefund) {
  const auto storage = OpenStorage();
  RateLimiter signIns("sign-ins", 2, seconds(60), *storage);
  RateLimiter mails("mails", 1, seconds(60), *storage);
  RateLimiter none("suggestions", 0, seconds(60), *storage);
  EXPECT_FALSE(Spends(none, "10.0.0.1"));
  EXPECT_TRUE(Spends(signIns, "10.0.0.1"));
  EXPECT_TRUE(Spends(signIns, "10.0.0.1"));
  EXPECT_FALSE(Spends(signIns, "10.0.0.1"));
  EXPECT_TRUE(Spends(signIns, "10.0.0.2"));
  EXPECT_TRUE(Spends(mails, "10.0.0.1"));
  signIns.Refund("10.0.0.1");
  EXPECT_TRUE(Spends(signIns, "10.0.0.1"));
  EXPECT_FALSE(Spends(signIns, "10.0.0.1"));
  // What is still counting is kept.
  signIns.Sweep();
  EXPECT_FALSE(Spends(signIns, "10.0.0.1"));
  EXPECT_FALSE(Spends(mails, "10.0.0.1"));
}

// Failures are counted whatever the limit, forgotten one key at a time, and turns follow one another by a
// period each, where one too far off is not taken at all.
TEST(RateLimiter, CountsPastItsLimitForgetsAKeyAndGivesTurns) {
  const auto storage = OpenStorage();
  RateLimiter failures("sign-in-failures", 2, seconds(60), *storage);
  RateLimiter turns("sign-in-turns", 1, seconds(20), *storage);
  EXPECT_EQ(failures.Used("ann"), 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(failures.Count("ann"), i);
  EXPECT_EQ(failures.Count("ann 10.0.0.1"), 1);
  EXPECT_EQ(failures.Used("ann"), 3);
  failures.Forget("ann 10.0.0.1");
  EXPECT_EQ(failures.Used("ann 10.0.0.1"), 0);
  EXPECT_EQ(failures.Used("ann"), 3);

  const auto wait = [&](const std::string& key) {
    const auto turn = turns.Turn(key, seconds(30));
    return turn ? std::chrono::round<seconds>(*turn).count() : -1;
  };
  EXPECT_EQ(wait("ann"), 0);
  EXPECT_EQ(wait("ann"), 20);
  // The next would be 40 s off: refused, and it takes no turn from those after it.
  EXPECT_EQ(wait("ann"), -1);
  EXPECT_EQ(wait("ann"), -1);
  EXPECT_EQ(wait("bob"), 0);
  turns.Sweep();
  EXPECT_EQ(wait("bob"), 20);
}

TEST(RateLimiter, OnPostgresCountsForEveryProcessUntilPostgresSaysThePeriodIsOver) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  const std::string database = Postgres::Shared().NewDatabase();
  const auto one = server::OpenPostgres(database);
  const auto other = server::OpenPostgres(database);
  RateLimiter here("sign-ins", 3, seconds(60), *one), there("sign-ins", 3, seconds(60), *other);
  EXPECT_TRUE(Spends(here, "10.0.0.1"));
  EXPECT_TRUE(Spends(there, "10.0.0.1"));
  EXPECT_TRUE(Spends(here, "10.0.0.1"));
  EXPECT_FALSE(Spends(there, "10.0.0.1"));
  here.Refund("10.0.0.1");
  EXPECT_TRUE(Spends(there, "10.0.0.1"));
  EXPECT_FALSE(Spends(here, "10.0.0.1"));

  // As if a minute had gone by on PostgreSQL's clock, for one key and for a key of another limiter.
  PostgresLink link(database);
  link.Run("INSERT INTO rate_windows VALUES ('mails', '10.0.0.1', 0, 1)");
  link.Run("UPDATE rate_windows SET ends = ends - 60000 WHERE key = '10.0.0.1'");
  EXPECT_TRUE(Spends(there, "10.0.0.1"));
  EXPECT_EQ(link.Run("SELECT used FROM rate_windows WHERE limiter = 'sign-ins'"), "1");
  EXPECT_EQ(link.Run("SELECT ends - (extract(epoch FROM now()) * 1000)::BIGINT BETWEEN 50000 AND 60000 "
                     "FROM rate_windows WHERE limiter = 'sign-ins'"),
            "t");
  link.Run("INSERT INTO rate_windows VALUES ('sign-ins', '10.0.0.2', 0, 3)");
  // A sweep removes its own limiter's ended windows alone.
  here.Sweep();
  EXPECT_EQ(link.Run("SELECT string_agg(limiter || ' ' || key, ', ' ORDER BY limiter) FROM rate_windows"),
            "mails 10.0.0.1, sign-ins 10.0.0.1");
}

TEST(RateLimiter, OnPostgresLetsNoMoreThroughWhenManySpendAtOnce) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  constexpr int kAttempts = 25;
  constexpr int kProcesses = 8;
  const std::string database = Postgres::Shared().NewDatabase();
  std::atomic<int> spent = 0;
  std::latch ready(kProcesses);
  std::vector<std::jthread> processes;
  for (int i = 0; i < kProcesses; ++i) {
    processes.emplace_back([&] {
      const auto storage = server::OpenPostgres(database);
      RateLimiter signIns("sign-ins", kAttempts, seconds(60), *storage);
      ready.arrive_and_wait();
      for (int tries = 0; tries < kAttempts; ++tries) spent += Spends(signIns, "10.0.0.1");
    });
  }
  processes.clear();
  EXPECT_EQ(spent, kAttempts);
  EXPECT_EQ(PostgresLink(database).Run("SELECT used FROM rate_windows"), std::to_string(kAttempts));
}

}  // namespace
}  // namespace tavomi::test
