/*
 * Backs up a live SQLite server while a second player keeps writing, then starts another server
 * from the copy and looks for what was acknowledged before the backup began. BackUp runs the
 * server program in its backup mode and gives its exit status, 0 for success. The end of the test
 * covers backups that must be refused.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "server/Wire.h"
#include "support/Postgres.h"
#include "support/Process.h"

namespace tavomi::test {
namespace {

int BackUp(const std::filesystem::path& dataDir, const std::filesystem::path& to) {
  Process backup((BuildDir() / "tavomi-server").string(),
                 {"--backup-to", to.string(), "--data-dir", dataDir.string()});
  while (backup.ReadLine()) {
  }
  return backup.Finish();
}

TEST(Backup, TakesAllThatWasAcknowledgedWhileTheServerWritesOn) {
  if (OnPostgres()) GTEST_SKIP() << "of SQLite alone";
  ServerProcess server({"--database", ""});
  Wire ann(server);
  const std::string friends = "Users/UserProfiles/" + ann.SignUp().id + "/friends";
  for (int i = 0; i < 200; ++i) ann.Set(friends + "/f" + std::to_string(i), "1");
  // Another player writes on meanwhile.
  std::atomic<bool> writing = true;
  // Each call writes 401 entries, so the backup is taken amid large changes. The thread has a
  // connection and an account of its own.
  std::thread writer([&] {
    Wire bob(server);
    const std::string own = "Users/UserProfiles/" + bob.SignUp().id + "/friends";
    Json many;
    for (int i = 0; i < 400; ++i) many["f" + std::to_string(i)] = "1";
    for (int round = 0; writing; ++round) {
      many["round"] = std::to_string(round);
      bob.Call("db.update", {{"path", own}, {"children", many}});
    }
  });
  const TempDir backups;
  const auto file = backups.Path() / "tavomi.sqlite";
  EXPECT_EQ(BackUp(server.DataDir(), file), 0);
  EXPECT_EQ(BackUp(server.DataDir(), file), 0) << "it replaces an older backup";
  writing = false;
  writer.join();
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The server is none the worse.
  ann.Set(friends + "/after", "1");

  // Restored as docs/server.md says: in place of the files of a server that has stopped.
  ServerProcess restored({"--database", ""});
  EXPECT_EQ(restored.Stop(), 0);
  // The log and shared-memory files belong to the old database; SQLite could apply a leftover log
  // to the copied file.
  for (const char* name : {"tavomi.sqlite", "tavomi.sqlite-wal", "tavomi.sqlite-shm"})
    std::filesystem::remove(restored.DataDir() / name);
  std::filesystem::copy_file(file, restored.DataDir() / "tavomi.sqlite");
  restored.Start();
  Wire again(restored);
  // Sessions are part of the backup: the token from before it still works.
  EXPECT_EQ(again.Call("account.resume", {{"token", ann.token}})["id"], ann.id);
  const Json kept = again.Get(friends);
  EXPECT_EQ(kept.size(), 200);
  EXPECT_FALSE(kept.contains("after"));

  // Writing the backup over the live database or its log would destroy it, also when the path is
  // spelt with a dot. Ann's last entry is then read to show that nothing was lost.
  EXPECT_EQ(BackUp(server.DataDir(), server.DataDir() / "tavomi.sqlite"), 1);
  EXPECT_EQ(BackUp(server.DataDir(), server.DataDir() / "." / "tavomi.sqlite-wal"), 1);
  EXPECT_EQ(ann.Get(friends + "/after"), "1");
  EXPECT_EQ(BackUp(backups.Path() / "nothing here", backups.Path() / "empty.sqlite"), 1);
  // A missing source must not leave an empty database behind that looks like a backup.
  EXPECT_FALSE(std::filesystem::exists(backups.Path() / "empty.sqlite"));
}

}  // namespace
}  // namespace tavomi::test
