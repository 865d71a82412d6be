#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/Folders.h"
#include "support/Process.h"
#include "support/ServerProcess.h"

namespace tavomi::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Outcome {
  int status = 0;
  std::string output;
};

/// tavomi-server with `arguments`, its standard output and error together.
Outcome Server(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {"-c", "exec \"$0\" \"$@\" 2>&1",
                                      (BuildDir() / "tavomi-server").string()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  Process server("/bin/sh", command);
  Outcome run;
  while (const auto line = server.ReadLine()) run.output += *line + "\n";
  run.status = server.Finish();
  return run;
}

// A port that cannot be would be taken modulo 65536, and a service's name as its port: neither may start.
TEST(CommandLine, RefusesANumberThatWouldWrapAndNamesTheOption) {
  const TempDir data;
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--listen", "127.0.0.1:87536"}, "--listen"},
      {{"--listen", "127.0.0.1:99999"}, "--listen"},
      {{"--listen", "127.0.0.1:65536"}, "--listen"},
      {{"--listen", "127.0.0.1:4294967297"}, "--listen"},
      {{"--listen", "127.0.0.1:http"}, "--listen"},
      {{"--listen", "127.0.0.1:-1"}, "--listen"},
      {{"--listen", "127.0.0.1:"}, "--listen"},
      {{"--listen", "127.0.0.1"}, "--listen"},
      {{"--listen", "[::1]"}, "--listen"},
      {{"--public-url", "https://play.example.org:70000/"}, "--public-url"},
      {{"--smtp-url", "smtps://tavomi@mail.example.org:smtps"}, "--smtp-url"},
      {{"--smtp-url", "smtp://mail.example.org:0"}, "--smtp-url"},
      {{"--sign-ins-per-minute", "4294967297"}, "--sign-ins-per-minute"},
      {{"--connections-per-address", "-4294967295"}, "--connections-per-address"},
      {{"--mails-per-hour", "-1"}, "--mails-per-hour"},
      {{"--password-memory-kib", "18446744073709551624"}, "--password-memory-kib"},
      {{"--password-memory-kib", "-1"}, "--password-memory-kib"},
      // libpq's own refusal, before it connects anywhere.
      {{"--database", "postgresql://127.0.0.1:87536/tavomi"}, "87536"},
  };
  for (const auto& [arguments, option] : cases) {
    std::vector<std::string> all = {"--data-dir", data.Path().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const Outcome run = Server(all);
    const std::string what = arguments[0] + " " + arguments[1];
    EXPECT_NE(run.status, 0) << what;
    EXPECT_THAT(run.output, HasSubstr(option)) << what;
    EXPECT_THAT(run.output, Not(HasSubstr("Listening on"))) << what;
  }
  EXPECT_TRUE(std::filesystem::is_empty(data.Path())) << "Nothing was stored";
}

TEST(CommandLine, AnswersItsVersionAndHelpWithoutADataFolder) {
  const Outcome version = Server({"--version"});
  EXPECT_EQ(version.status, 0) << version.output;
  EXPECT_THAT(version.output, ::testing::MatchesRegex("tavomi-server [0-9]+\\.[0-9]+\\.[0-9]+\n"));
  const Outcome help = Server({"--help"});
  EXPECT_EQ(help.status, 0) << help.output;
  EXPECT_THAT(help.output, AllOf(HasSubstr("--listen"), HasSubstr("--data-dir"), HasSubstr("--version")));
  EXPECT_NE(Server({}).status, 0) << "Serving still needs a data folder";
}

/// A socket on which the server tells what systemd would hear, as NOTIFY_SOCKET names it. Read as it comes,
/// so that the server's barrier, which waits until systemd has read what came before it, passes at once.
class Notifications {
 public:
  explicit Notifications(const std::filesystem::path& path) : socket_(socket(AF_UNIX, SOCK_DGRAM, 0)) {
    sockaddr_un address{.sun_family = AF_UNIX};
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const timeval glance{.tv_usec = 100'000};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &glance, sizeof glance);
    setenv("NOTIFY_SOCKET", path.c_str(), 1);
    reader_ = std::thread([this] {
      char buffer[4096];
      while (!done_) {
        // Without room for it, the barrier's descriptor is closed as it arrives.
        const ssize_t count = recv(socket_, buffer, sizeof buffer, 0);
        const std::string message(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (count <= 0 || message == "BARRIER=1") continue;
        const std::lock_guard lock(mutex_);
        messages_.push_back(message);
        arrived_.notify_all();
      }
    });
  }
  ~Notifications() {
    done_ = true;
    reader_.join();
    unsetenv("NOTIFY_SOCKET");
    close(socket_);
  }
  Notifications(const Notifications&) = delete;
  Notifications& operator=(const Notifications&) = delete;

  /// The next message; empty once none came for a while.
  std::string Next() {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, std::chrono::seconds(30), [&] { return read_ < messages_.size(); }))
      return "";
    return messages_[read_++];
  }

 private:
  int socket_;
  std::atomic<bool> done_ = false;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::string> messages_;
  std::size_t read_ = 0;
  std::thread reader_;
};

TEST(CommandLine, TellsSystemdWhenItIsReadyWhatItDoesAndWhenItStops) {
  const TempDir folder;
  {
    Notifications systemd(folder.Path() / "notify");
    ServerProcess server;
    const std::string ready = systemd.Next();
    EXPECT_THAT(ready, HasSubstr("READY=1"));
    EXPECT_THAT(ready, HasSubstr("STATUS=Listening on " + server.Url()));
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_THAT(systemd.Next(), AllOf(HasSubstr("STOPPING=1"), HasSubstr("STATUS=Stopping")));
  }
  // A start that fails says why in its status, which `systemctl status` shows, and is never ready.
  Notifications systemd(folder.Path() / "refused");
  const Outcome refused = Server(
      {"--data-dir", (folder.Path() / "data").string(), "--database", "postgresql://127.0.0.1:87536/tavomi"});
  EXPECT_NE(refused.status, 0);
  const std::string status = systemd.Next();
  EXPECT_THAT(status, AllOf(HasSubstr("STATUS=Cannot serve"), HasSubstr("87536"), Not(HasSubstr("READY"))));
  EXPECT_NE(Server({"--data-dir", (folder.Path() / "data").string(), "--listen", "127.0.0.1:http"}).status,
            0);
  EXPECT_THAT(systemd.Next(), AllOf(HasSubstr("STATUS=--listen"), HasSubstr("\"http\"")))
      << "Refused options too";
}

}  // namespace
}  // namespace tavomi::test
