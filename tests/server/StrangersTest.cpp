// What one client, or many from one address, can do to the server, and what it cannot.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>

#include "server/Wire.h"

namespace tavomi::test {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view kStamp = "GET /stamp HTTP/1.1\r\nHost: test\r\n\r\n";
constexpr std::string_view kUpgrade =
    "GET /socket HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

/// All that the server answers to `bytes`, sent from `from`, until it closes the connection.
std::string Ask(int port, std::string_view bytes, const std::string& from = "") {
  TcpClient client(port, from);
  client.Write(bytes);
  return client.Read(1 << 20);
}

/// What a command prints on both of its outputs.
std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  char chunk[4096];
  for (std::size_t count; (count = fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, count);
  pclose(pipe);
  return output;
}

TEST(Strangers, TlsTwelveHasOnlyForwardSecretAeadSuitesInTheServersOrder) {
  // RSA, so that the suites of a static RSA key exchange would be possible at all.
  const TempDir folder;
  const std::string certificate = folder.Path() / "cert.pem", key = folder.Path() / "key.pem";
  ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=localhost -keyout " + key +
                         " -out " + certificate + " 2>/dev/null")
                            .c_str()),
            0);
  ServerProcess server({"--cert", certificate, "--key", key});
  // What the client offers, and what it gets; empty for no handshake.
  const std::pair<std::string, std::string> cases[] = {
      {"-tls1_2 -cipher AES128-SHA", ""},
      {"-tls1_2 -cipher AES256-GCM-SHA384", ""},
      {"-tls1_2 -cipher ECDHE-RSA-AES128-SHA:ECDHE-RSA-AES256-SHA384", ""},
      {"-tls1_2 -cipher ECDHE-RSA-CHACHA20-POLY1305:ECDHE-RSA-AES256-GCM-SHA384:ECDHE-RSA-AES128-GCM-SHA256",
       "ECDHE-RSA-AES128-GCM-SHA256"},
      {"-tls1_2 -cipher ECDHE-RSA-CHACHA20-POLY1305", "ECDHE-RSA-CHACHA20-POLY1305"},
      {"-tls1_3 -ciphersuites TLS_CHACHA20_POLY1305_SHA256", "TLS_CHACHA20_POLY1305_SHA256"},
      {"-tls1_1", ""},
  };
  for (const auto& [offer, got] : cases) {
    const std::string output = Output("openssl s_client -connect 127.0.0.1:" + std::to_string(server.Port()) +
                                      " " + offer + " </dev/null");
    const std::size_t cipher = output.find("Cipher is ");
    ASSERT_NE(cipher, std::string::npos) << output;
    const std::string chosen = output.substr(cipher + 10, output.find('\n', cipher) - cipher - 10);
    EXPECT_EQ(chosen, got.empty() ? "(NONE)" : got) << offer;
  }
}

TEST(Strangers, RequestsTooLargeAreAnsweredSoAndClosed) {
  ServerProcess server;
  const std::string header(9000, 'h'), form(5000, 'f');
  const std::pair<std::string, std::string> cases[] = {
      {"GET /stamp?" + header + " HTTP/1.1\r\nHost: test\r\n\r\n", "HTTP/1.1 414"},
      {"GET /stamp HTTP/1.1\r\nHost: test\r\nX-Filler: " + header + "\r\n\r\n", "HTTP/1.1 431"},
      {"GET /stamp HTTP/1.1\r\nHost: test\r\n" + std::string(1'000'000, 'x'), "HTTP/1.1 431"},
      {"POST /reset?token=x HTTP/1.1\r\nHost: test\r\nContent-Length: 5000\r\n\r\n" + form, "HTTP/1.1 413"},
      {"POST /reset?token=x HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n1388\r\n" + form +
           "\r\n0\r\n\r\n",
       "HTTP/1.1 413"},
  };
  for (const auto& [request, status] : cases) {
    const std::string answer = Ask(server.Port(), request);
    EXPECT_THAT(answer, StartsWith(status)) << request.substr(0, 60);
    EXPECT_THAT(answer, testing::HasSubstr("Connection: close")) << request.substr(0, 60);
  }
  EXPECT_THAT(Ask(server.Port(), kStamp), StartsWith("HTTP/1.1 200"));
}

TEST(Strangers, OverTlsTooTheAnswerToARequestTooLargeArrivesWhole) {
  const TempDir folder;
  const std::string certificate = folder.Path() / "cert.pem", key = folder.Path() / "key.pem";
  ASSERT_EQ(std::system(("openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -keyout " + key +
                         " -out " + certificate + " 2>/dev/null")
                            .c_str()),
            0);
  ServerProcess server({"--cert", certificate, "--key", key});
  const std::string request = folder.Path() / "request";
  const std::pair<std::string, std::string> cases[] = {
      {"GET /stamp?" + std::string(9000, 'h') + " HTTP/1.1\r\nHost: test\r\n\r\n", "HTTP/1.1 414"},
      {"POST /reset?token=x HTTP/1.1\r\nHost: test\r\nContent-Length: 300000\r\n\r\n" +
           std::string(300'000, 'f'),
       "HTTP/1.1 413"},
      {"GET /stamp HTTP/1.1\r\nHost: test\r\n\r\n", "HTTP/1.1 200"},
  };
  for (const auto& [bytes, status] : cases) {
    std::ofstream(request, std::ios::binary) << bytes;
    EXPECT_THAT(Output("openssl s_client -quiet -ign_eof -connect 127.0.0.1:" +
                       std::to_string(server.Port()) + " <" + request),
                testing::HasSubstr(status))
        << bytes.substr(0, 40);
  }
}

TEST(Strangers, AFrameOfAnythingButOneObjectIsClosedSayingWhy) {
  ServerProcess server;
  Wire player(server);
  // The code of the close frame: the data do not fit what the frame is for, or the message is too large.
  const std::pair<std::string, int> cases[] = {
      {"[1,2]", 1007},
      {"1e400", 1007},
      {"NaN", 1007},
      {R"({"op":"ping"}{"op":"ping"})", 1007},
      {"", 1007},
      {"\xff\xfe", 1007},
      {std::string(100'000, '['), 1007},
      {R"({"op":"ping","x":")" + std::string(300'000, 'x') + R"("})", 1009},
  };
  for (const auto& [frame, code] : cases) {
    Wire vandal(server);
    vandal.SendFrame(frame);
    EXPECT_EQ(vandal.Try("ping"), "closed") << frame.substr(0, 40);
    EXPECT_EQ(vandal.closeCode, code) << frame.substr(0, 40);
  }
  EXPECT_EQ(player.Try("ping"), "ok");
}

TEST(Strangers, AnAddressOpensOnlySoManyConnectionsASecond) {
  ServerProcess server({"--connections-per-address", "3", "--connections-per-second", "1"});
  // As many as it may hold at once, then one a second; the others are closed unheard.
  const auto start = std::chrono::steady_clock::now();
  int answered = 0;
  for (int i = 0; i < 10; ++i) {
    const std::string answer = Ask(server.Port(), kStamp, "127.0.0.5");
    if (i < 3) {
      EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    }
    answered += answer.starts_with("HTTP/1.1 200");
    if (!answer.empty()) {
      EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LE(answered, 3 + int(seconds) + 1);
  EXPECT_LT(answered, 10);
  // Another address is not held back by it, and in a while it may open one again.
  EXPECT_THAT(Ask(server.Port(), kStamp, "127.0.0.6"), StartsWith("HTTP/1.1 200"));
  std::this_thread::sleep_for(1200ms);
  EXPECT_THAT(Ask(server.Port(), kStamp, "127.0.0.5"), StartsWith("HTTP/1.1 200"));
}

/// Readers that never read join one after the other, each a few writes after the last, and the writes go on
/// until one is cut. Gives which one it was, and how many writes it had missed by then.
std::pair<int, int> FirstCut(const std::vector<std::string>& options) {
  constexpr int kReaders = 8, kWritesApart = 10;
  ServerProcess server(options);
  Wire host(server), guest(server);
  host.SignUp();
  guest.SignUp();
  // Each reader leaves its room when it ends, which the guest's own connection hears of.
  const auto room = [](int i) { return "Versus/Rooms/k" + std::to_string(i); };
  for (int i = 0; i < kReaders; ++i) {
    host.HostRoom(room(i));
    guest.Set(room(i) + "/Users/Client", guest.id);
    guest.Call("db.listen", {{"path", room(i) + "/Users/Client"}, {"listener", i}});
    EXPECT_EQ(guest.NextEvent()["value"], guest.id);
  }
  const std::string mailbox = room(0) + "/Messages/HostMessages";
  std::vector<std::unique_ptr<Wire>> readers;
  std::vector<int> joined;
  const Json bulk = std::string(8000, 'x');
  for (int write = 0; write < 4000; ++write) {
    if (write % kWritesApart == 0 && readers.size() < kReaders) {
      auto& reader = *readers.emplace_back(std::make_unique<Wire>(server));
      reader.Call("account.resume", {{"token", guest.token}});
      reader.Call("db.onDisconnect", {{"path", room(int(joined.size())) + "/Users/Client"}, {"value", "d"}});
      reader.Listen(mailbox);
      joined.push_back(write);
    }
    host.Set(mailbox, bulk);
    for (const Json& event : guest.EventsSoFar()) {
      const int first = event["listener"];
      return {first, write + 1 - joined.at(first)};
    }
  }
  ADD_FAILURE() << "Nobody was cut";
  return {-1, 0};
}

TEST(Strangers, OutputNobodyReadsIsBoundedTogetherAndTheLargestIsCutFirst) {
  const std::vector<std::string> quiet = {"--silence-seconds", "600"};
  // Each alone may leave 1 MiB unread, more than all together may here.
  const auto [alone, missedAlone] = FirstCut(quiet);
  auto together = quiet;
  together.insert(together.end(), {"--unsent-mib", "1"});
  const auto [first, missed] = FirstCut(together);
  EXPECT_EQ(alone, 0);
  EXPECT_EQ(first, 0);
  EXPECT_LT(missed, missedAlone);
}

TEST(Strangers, StorageWorksWhenConnectionsCouldTakeEveryDescriptor) {
  ServerProcess server({}, {.fileLimit = 128});
  Wire player(server), newcomer(server);
  player.SignUp();
  const std::string name = "Users/UserProfiles/" + player.id + "/UserData/Username";
  player.Set(name, "Ann");

  std::vector<std::unique_ptr<TcpClient>> idle;
  int upgraded = 0, full = 0;
  for (int i = 0; i < 150; ++i) {
    auto& client = *idle.emplace_back(
        std::make_unique<TcpClient>(server.Port(), "127.0.0." + std::to_string(2 + i % 3)));
    client.Write(kUpgrade);
    const std::string answer = client.Read(12);
    upgraded += answer == "HTTP/1.1 101";
    full += answer == "HTTP/1.1 503";
  }
  EXPECT_GT(upgraded, 20);
  EXPECT_EQ(upgraded + full, 150);

  // Nothing that storage or mail does fails for want of a descriptor, and what is answered is stored.
  player.Set(name, "Bea");
  EXPECT_EQ(player.Get(name), "Bea");
  newcomer.SignUp();
  EXPECT_EQ(newcomer.Try("account.sendReset", {{"email", player.email}}), "ok");
  EXPECT_EQ(newcomer.Try("player.create", {{"name", "Cy"}}), "ok");
  idle.clear();
  server.Stop();
  server.Start();
  EXPECT_EQ(Wire(server).SignUp().Get(name), "Bea");
}

}  // namespace
}  // namespace tavomi::test
