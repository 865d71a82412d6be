#include <gmock/gmock.h>

#include <cstdlib>

#include "server/GameClient.h"
#include "server/Wire.h"
#include "support/Haproxy.h"

namespace tavomi::test {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view kStamp = "GET /stamp HTTP/1.1\r\nHost: test\r\n\r\n";

/// What the server answers to `bytes`, sent from `from` to its own port.
std::string Ask(int port, const std::string& bytes, const std::string& from = "") {
  TcpClient client(port, from);
  client.Write(bytes);
  return client.Read(1 << 16);
}

TEST(Proxy, GamesAndPagesWorkThroughTheBalancer) {
  ServerProcess server({"--proxy-protocol"});
  const Haproxy balancer({server.Port()});
  Wire host(balancer.Port()), guest(balancer.Port());
  host.SignUp().HostRoom("Versus/Rooms/k");
  guest.SignUp().Set("Versus/Rooms/k/Users/Client", guest.id);
  EXPECT_EQ(guest.Listen("Versus/Rooms/k/Messages/HostMessages"), nullptr);
  host.Set("Versus/Rooms/k/Messages/HostMessages", "hello");
  EXPECT_EQ(guest.NextEvent()["value"], "hello");
  EXPECT_THAT(Browse(balancer.Port(), "/stamp"), StartsWith("HTTP/1.1 200"));

  // The game's own client, too, and a link of a mail.
  GameClient game(balancer.Url());
  game.SignUp("ann@example.org");
  EXPECT_EQ(game.Await([&](auto done) { game.Auth().SendPasswordResetMail("ann@example.org", "en", done); }),
            ServiceError::None);
  EXPECT_THAT(Browse(balancer.Port(), server.LastMailedLink()), testing::HasSubstr("<form method=post>"));
}

TEST(Proxy, TlsBeginsAfterTheHeader) {
  const TempDir folder;
  const std::string certificate = folder.Path() / "cert.pem", key = folder.Path() / "key.pem";
  const std::string command =
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=DNS:localhost "
      "-keyout " +
      key + " -out " + certificate + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ServerProcess server({"--proxy-protocol", "--cert", certificate, "--key", key});
  const Haproxy balancer({server.Port()}, true);
  setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  GameClient game("https://localhost:" + std::to_string(balancer.Port()));
  game.SignUp("ann@example.org");
  unsetenv("SSL_CERT_FILE");
}

TEST(Proxy, AddressesAreTheClientsOwn) {
  ServerProcess server({"--proxy-protocol", "--connections-per-address", "2"});
  const Haproxy balancer({server.Port()});
  Wire first(balancer.Port(), "127.0.0.2"), second(balancer.Port(), "127.0.0.2");
  EXPECT_EQ(first.Try("ping"), "ok");
  EXPECT_EQ(second.Try("ping"), "ok");
  EXPECT_THAT(Ask(balancer.Port(), std::string(kStamp), "127.0.0.2"), StartsWith("HTTP/1.1 429"));
  // All come from the balancer, but another client is not refused for the first one's sake.
  Wire other(balancer.Port(), "127.0.0.3");
  EXPECT_EQ(other.Try("ping"), "ok");
  EXPECT_THAT(Ask(balancer.Port(), std::string(kStamp), "127.0.0.4"), StartsWith("HTTP/1.1 200"));

  // Straight to the server, a header in text says whose a connection is; the request may come in the same
  // packet.
  const std::string header = "PROXY TCP4 127.0.0.2 127.0.0.1 40000 " + std::to_string(server.Port()) + "\r\n";
  EXPECT_THAT(Ask(server.Port(), header + std::string(kStamp)), StartsWith("HTTP/1.1 429"));
  EXPECT_THAT(Ask(server.Port(), "PROXY TCP4 198.51.100.7 127.0.0.1 40000 7453\r\n" + std::string(kStamp)),
              StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(Ask(server.Port(), "PROXY UNKNOWN\r\n" + std::string(kStamp)), StartsWith("HTTP/1.1 200"));
  // Without one, or with a bad one, it is closed unanswered.
  EXPECT_THAT(Ask(server.Port(), std::string(kStamp)), IsEmpty());
  EXPECT_THAT(Ask(server.Port(), "PROXY TCP4 198.51.100.7\r\n" + std::string(kStamp)), IsEmpty());

  // Without the option, a header is no request.
  const ServerProcess direct;
  EXPECT_THAT(Ask(direct.Port(), header + std::string(kStamp)), IsEmpty());
}

TEST(Proxy, TheRateOfNewConnectionsGoesByTheClientsAddress) {
  ServerProcess server(
      {"--proxy-protocol", "--connections-per-address", "2", "--connections-per-second", "1"});
  const auto from = [&](const std::string& client) {
    return "PROXY TCP4 " + client + " 127.0.0.1 40000 " + std::to_string(server.Port()) + "\r\n" +
           std::string(kStamp);
  };
  // Every connection comes from the balancer's one address, yet only the client that opens too many is cut.
  int answered = 0;
  for (int i = 0; i < 8; ++i)
    answered += Ask(server.Port(), from("198.51.100.7")).starts_with("HTTP/1.1 200");
  EXPECT_GE(answered, 2);
  EXPECT_LT(answered, 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_THAT(Ask(server.Port(), from("198.51.100." + std::to_string(20 + i))), StartsWith("HTTP/1.1 200"));
  }
}

TEST(Proxy, NewConnectionsReachTheServerThatIsLeft) {
  ServerProcess doomed({"--proxy-protocol"}), survivor({"--proxy-protocol"});
  const Haproxy balancer({doomed.Port(), survivor.Port()});
  // One goes to each.
  Wire first(balancer.Port()), second(balancer.Port());
  EXPECT_EQ(first.Try("ping"), "ok");
  EXPECT_EQ(second.Try("ping"), "ok");
  doomed.Kill();
  EXPECT_THAT((std::vector{first.Try("ping"), second.Try("ping")}),
              testing::UnorderedElementsAre("ok", "closed"));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Wire(balancer.Port()).SignUp().Try("ping"), "ok");
    EXPECT_THAT(Browse(balancer.Port(), "/stamp"), StartsWith("HTTP/1.1 200"));
  }
}

}  // namespace
}  // namespace tavomi::test
