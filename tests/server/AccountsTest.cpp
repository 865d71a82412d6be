/*
 * Checks accounts from sign-up to sign-out against real server processes, including mailed links,
 * limits on attempts, mail delivery and certificates. GameClient goes through the game's own
 * client code, with Await turning a callback into a returned result; Wire sends single calls by
 * name and so can show tokens and raw answers. Mailed links are taken from the server with
 * LastMailedLink and opened with Browse, whose result begins with the HTTP status line. Each test
 * starts servers of its own, so no account or used-up allowance carries over.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <future>

#include "platform/base/Files.h"
#include "server/GameClient.h"
#include "server/Wire.h"
#include "support/Cluster.h"

namespace tavomi::test {
namespace {

using enum ServiceError;
using testing::HasSubstr;
using testing::StartsWith;

// Gives the error that the callback receives, None on success. Accounts made by the SignUp helpers
// have the password "open sesame".
ServiceError SignIn(GameClient& client, const std::string& email, const std::string& password) {
  return client.Await([&](auto done) { client.Auth().SignIn(email, password, done); });
}

ServiceError AskForReset(GameClient& client, const std::string& email) {
  return client.Await([&](auto done) { client.Auth().SendPasswordResetMail(email, "en", done); });
}

TEST(Accounts, SignUpTellsItsErrorsApart) {
  ServerProcess server;
  GameClient ann(server.Url()), other(server.Url());
  const std::string id = ann.SignUp("ann@example.org");
  // The first address differs from Ann's only in case and outer spaces and counts as the same; it
  // is reported as in use although its password is short too. A line break in an address could add
  // a header to a mail, and a ">" could end the address early in an SMTP command.
  const std::tuple<const char*, const char*, ServiceError> cases[] = {
      {" Ann@Example.org ", "x", AddressInUse},
      {"bob@example.org", "short", WeakPassword},
      {"bob", "open sesame", Invalid},
      {"bob@example.org\r\nBcc: all", "open sesame", Invalid},
      {"bob@example.org>", "open sesame", Invalid},
      // The game could never log in with it.
      {"bob@.org", "open sesame", Invalid},
  };
  for (const auto& [email, password, error] : cases) {
    EXPECT_EQ(other.Await([&](auto done) { other.Auth().SignUp(email, password, done); }), error) << email;
  }
  // A wrong password and an unknown address get the same error, so the answer does not tell
  // whether an account exists. The quotes in the second address would change a query that was put
  // together as text.
  EXPECT_EQ(SignIn(other, "ann@example.org", "open barley"), WrongCredentials);
  EXPECT_EQ(SignIn(other, "'or''='@example.org", "open sesame"), WrongCredentials);
  EXPECT_FALSE(other.Auth().Current());
  EXPECT_EQ(SignIn(other, "ANN@example.org", "open sesame"), None);
  EXPECT_EQ(other.Auth().Current()->id, id);
}

TEST(Accounts, ASessionOutlastsTheProgramUntilItIsSignedOut) {
  ServerProcess server;
  GameClient ann(server.Url());
  const std::string friends = "Users/UserProfiles/" + ann.SignUp("ann@example.org") + "/friends/x";
  // Serves as a probe: it succeeds as long as the server accepts Ann's session.
  const auto write = [&] { return ann.Await([&](auto done) { ann.Db().Set(friends, "0", done); }); };
  EXPECT_EQ(ann.Await([&](auto done) { ann.Auth().SetDisplayName("Ann", done); }), None);
  ann.Restart();
  // The name is known right after the restart, with no call awaited in between.
  EXPECT_EQ(ann.Auth().Current().value().displayName, "Ann");
  EXPECT_EQ(write(), None);

  const auto file = ann.dataDir.Path() / "credentials.json";
  using std::filesystem::perms;
  // The file holds a token that is enough to resume the session, so only its owner may read it.
  EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);
  const std::string token = Json::parse(files::ReadText(file))["127.0.0.1"]["token"];
  // The server's files must contain neither the password nor the token as plain text.
  const std::string stored = server.StoredBytes();
  EXPECT_TRUE(stored.find("$argon2id$") != stored.npos && stored.find("open sesame") == stored.npos &&
              stored.find(token) == stored.npos);

  const Tracked owner;
  int changes = 0;
  ann.Auth().StateChanged.Connect(owner, [&] { ++changes; });
  ann.Auth().SignOut();
  // SignOut does not raise StateChanged before it returns. The signal comes while the write below
  // is awaited, and that write is already denied.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(write(), Denied);
  EXPECT_EQ(changes, 1);
  // The token must be revoked on the server, not just forgotten by the game.
  EXPECT_EQ(Wire(server).Try("account.resume", {{"token", token}}), "wrong-credentials");
  ann.Restart();
  EXPECT_FALSE(ann.Auth().Current());
}

TEST(Accounts, SigningOutATokenSignsOutEveryConnectionThatResumedWithIt) {
  Cluster servers;
  Wire ann(servers[0]);
  ann.SignUp();
  // The same game, or a copy of its credentials, on this process and on the others; and another device.
  std::vector<std::unique_ptr<Wire>> resumed;
  for (int i = 0; i < 3; ++i) {
    resumed.push_back(std::make_unique<Wire>(servers[i]));
    EXPECT_EQ(resumed.back()->Call("account.resume", {{"token", ann.token}})["id"], ann.id);
  }
  Wire other(servers[1]);
  // Signing in by password gives a session with a token of its own, which the sign-out below must
  // leave alone.
  other.Call("account.signIn", {{"email", ann.email}, {"password", "open sesame"}});

  ann.Call("account.signOut", {{"token", ann.token}});
  EXPECT_EQ(ann.Try("account.get"), "denied");
  const std::string friends = "Users/UserProfiles/" + ann.id + "/friends";
  for (const auto& wire : resumed) {
    // Here the event is awaited before asking; the next test asks without waiting.
    EXPECT_EQ(wire->NextEvent(), Json({{"event", "signedOut"}}));
    EXPECT_EQ(wire->Try("account.get"), "denied");
    EXPECT_EQ(wire->Try("db.set", {{"path", friends + "/x"}, {"value", "1"}}), "denied");
    EXPECT_EQ(wire->Try("account.resume", {{"token", ann.token}}), "wrong-credentials");
  }
  EXPECT_EQ(other.Call("account.get")["id"], ann.id);
  other.Set(friends + "/x", "1");
  // A token that is revoked already signs nobody out.
  Wire stranger(servers[2]);
  stranger.SignUp();
  // The answer is ok, but the stranger's own session must survive, though the request came over
  // its connection.
  EXPECT_EQ(stranger.Try("account.signOut", {{"token", ann.token}}), "ok");
  EXPECT_EQ(stranger.Call("account.get")["id"], stranger.id);
  EXPECT_EQ(other.Get(friends), Json({{"x", "1"}}));
}

TEST(Accounts, NoProcessServesATokenOnceItsSignOutOrANewPasswordIsAnswered) {
  Cluster servers;
  Wire ann(servers[0]);
  ann.SignUp();
  const std::string friends = "Users/UserProfiles/" + ann.id + "/friends";
  // Asked at once, with no wait for the news of it.
  const auto expectSignedOut = [&](std::vector<std::unique_ptr<Wire>>& wires, int round) {
    // Reading and writing are both tried, as either could still be served from what a process
    // remembers of the session.
    for (const auto& wire : wires) {
      EXPECT_EQ(wire->Try("account.get"), "denied") << "round " << round;
      EXPECT_EQ(wire->Try("db.set", {{"path", friends + "/x"}, {"value", "1"}}), "denied")
          << "round " << round;
    }
  };
  // A process that learns of the sign-out a little late may get through one round unnoticed, hence
  // several.
  for (int round = 0; round < 10; ++round) {
    const std::string token =
        ann.Call("account.signIn", {{"email", ann.email}, {"password", "open sesame"}})["token"];
    std::vector<std::unique_ptr<Wire>> resumed;
    // Ann is on process 0, so the token is resumed on the two that do not handle its sign-out.
    for (int i = 1; i < 3; ++i) {
      resumed.push_back(std::make_unique<Wire>(servers[i]));
      resumed.back()->Call("account.resume", {{"token", token}});
    }
    ann.Call("account.signOut", {{"token", token}});
    expectSignedOut(resumed, round);
  }

  // A new password signs out every session, once its page has said so.
  std::vector<std::unique_ptr<Wire>> signedIn;
  // Fresh sessions, one on each process, since those of the rounds are all signed out.
  for (int i = 0; i < 3; ++i) {
    signedIn.push_back(std::make_unique<Wire>(servers[i]));
    signedIn.back()->Call("account.signIn", {{"email", ann.email}, {"password", "open sesame"}});
  }
  // Asked by a connection that is not signed in. The link is read from the process that was asked.
  Wire(servers[0]).Call("account.sendReset", {{"email", ann.email}});
  const std::string link = servers[0].LastMailedLink();
  ASSERT_THAT(link, testing::HasSubstr("/reset?"));
  EXPECT_THAT(Browse(servers[0], link, "password=another+one"), testing::StartsWith("HTTP/1.1 200"));
  // Rounds 0 to 9 were sign-outs; 10 marks the new password in a failure message.
  expectSignedOut(signedIn, 10);
}

TEST(Accounts, ALinkFollowedOnTwoProcessesAtOnceWorksForOne) {
  Cluster servers;
  Wire ann(servers[0]);
  ann.SignUp();
  std::string password = "open sesame";
  // Spaces travel as plus signs in a form, so "new one 3" is sent as "password=new+one+3".
  const auto form = [](std::string chosen) {
    std::ranges::replace(chosen, ' ', '+');
    return "password=" + chosen;
  };
  // Both pages at the same moment, each on a process of its own: one is answered 200, the other 410.
  const auto race = [&](const std::string& link, const std::string& first, const std::string& second) {
    // The launch policy forces a thread for each request; without it, one might run only when its
    // result is asked for, and there would be no race. The lambdas borrow their arguments, and
    // both results are fetched before this returns.
    auto one = std::async(std::launch::async, [&] { return Browse(servers[1], link, first); });
    auto other = std::async(std::launch::async, [&] { return Browse(servers[2], link, second); });
    const bool firstWon = one.get().starts_with("HTTP/1.1 200");
    const std::string lost = other.get();
    // Fails if both requests succeed and also if neither does.
    EXPECT_EQ(lost.starts_with("HTTP/1.1 200"), !firstWon);
    EXPECT_THAT(firstWon ? lost : "HTTP/1.1 410", StartsWith("HTTP/1.1 410"));
    return firstWon;
  };
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // A new connection each round, because the reset at the end of a round signs out every
    // session.
    Wire player(servers[0]);
    player.Call("account.signIn", {{"email", ann.email}, {"password", password}});
    player.Call("account.sendVerification");
    // Either request may win, as both would do the same thing.
    race(servers[0].LastMailedLink(), "", "");

    player.Call("account.sendReset", {{"email", ann.email}});
    const std::string here = "new one " + std::to_string(round), there = "other one " + std::to_string(round);
    const bool hereWon = race(servers[0].LastMailedLink(), form(here), form(there));
    const std::string& lost = hereWon ? there : here;
    // Carries the winner into the next round: after round 0 the password is "new one 0" or "other
    // one 0", and round 1 signs in with it.
    password = hereWon ? here : there;
    // The refused page must not have set its password after all.
    EXPECT_EQ(Wire(servers[0]).Try("account.signIn", {{"email", ann.email}, {"password", lost}}),
              "wrong-credentials");
  }
  EXPECT_EQ(
      Wire(servers[0])
          .Call("account.signIn", {{"email", ann.email}, {"password", password}})["account"]["verified"],
      true);
}

TEST(Accounts, AVerificationLinkWorksOnceAndForNothingElse) {
  ServerProcess server;
  GameClient ann(server.Url());
  ann.SignUp("ann@example.org");
  EXPECT_EQ(ann.Await([&](auto done) { ann.Auth().SendVerificationMail("en", done); }), None);
  const std::string link = server.LastMailedLink();
  ASSERT_THAT(link, StartsWith(server.Url() + "/verify?"));
  // The query of the verification link is put on the reset page. It must be refused there without
  // being used up, as the next line still needs it.
  EXPECT_THAT(Browse(server, "/reset" + link.substr(link.find('?'))), StartsWith("HTTP/1.1 410"));
  EXPECT_THAT(Browse(server, link), StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(Browse(server, link), StartsWith("HTTP/1.1 410"));
  // The game holds its own copy of the account, which changes only with Reload.
  EXPECT_FALSE(ann.Auth().Current()->emailVerified);
  EXPECT_EQ(ann.Await([&](auto done) { ann.Auth().Reload(done); }), None);
  EXPECT_TRUE(ann.Auth().Current()->emailVerified);
}

TEST(Accounts, ANewPasswordSignsEveryDeviceOut) {
  ServerProcess server;
  GameClient present(server.Url()), away(server.Url()), forgetful(server.Url());
  present.SignUp("ann@example.org");
  SignIn(away, "ann@example.org", "open sesame");
  // This device misses the news of the new password and has to find out when it is back.
  away.Db().GoOffline();
  EXPECT_EQ(AskForReset(forgetful, "ann@example.org"), None);
  const std::string link = server.LastMailedLink();
  // Showing the form does not use up the link, nor does the password refused in the next line;
  // only the accepted one does.
  EXPECT_THAT(Browse(server, link), HasSubstr("<form method=post>"));
  EXPECT_THAT(Browse(server, link, "password=abc"), StartsWith("HTTP/1.1 400"));
  // Decodes to "café & 100%", which the sign-in below uses: %C3%A9 is the é in UTF-8, %26 the
  // ampersand, %25 the percent sign and each plus a space.
  EXPECT_THAT(Browse(server, link, "password=caf%C3%A9+%26+100%25"), StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(Browse(server, link, "password=another+one"), StartsWith("HTTP/1.1 410"));

  EXPECT_EQ(SignIn(forgetful, "ann@example.org", "open sesame"), WrongCredentials);
  EXPECT_EQ(SignIn(forgetful, "ann@example.org", "café & 100%"), None);
  away.Db().GoOnline();
  // present was connected all along and away has just returned; both must drop the account without
  // being asked to.
  for (GameClient* client : {&present, &away}) client->RunUntil([&] { return !client->Auth().Current(); });
}

TEST(Accounts, AResetIsAnsweredAlikeWhetherTheAddressHasAnAccountOrNot) {
  ServerProcess server({"--mails-per-hour", "2"});
  GameClient ann(server.Url()), stranger(server.Url());
  ann.SignUp("ann@example.org");
  ann.Auth().SignOut();
  EXPECT_EQ(AskForReset(stranger, "nobody@example.org"), None);
  // No mail went out, although the answer was the same as for a known address.
  EXPECT_EQ(server.LastMailedLink(), "");
  EXPECT_EQ(AskForReset(stranger, "ann@example.org"), None);
  EXPECT_THAT(server.LastMailedLink(), HasSubstr("/reset?"));
  // Both count against the sender's allowance.
  EXPECT_EQ(AskForReset(stranger, "nobody@example.org"), TooManyAttempts);
  // The allowance of 2 went to one unknown and one known address, so counting only mails really
  // sent would let this one through.
  EXPECT_EQ(AskForReset(stranger, "ann@example.org"), TooManyAttempts);
}

TEST(Accounts, LinksExpireAndAttemptsAreLimited) {
  // With a lifetime of 0 seconds a link has expired by the time it is opened.
  ServerProcess server({"--link-seconds", "0", "--mails-per-hour", "1", "--sign-ins-per-minute", "3"});
  GameClient ann(server.Url());
  ann.SignUp("ann@example.org");
  EXPECT_EQ(SignIn(ann, "ann@example.org", "guess one"), WrongCredentials);
  EXPECT_EQ(ann.Await([&](auto done) { ann.Games().SignInWithSecretCode("guess", done); }), WrongCredentials);
  // The right password does not help once the allowance of 3 is spent, here after a sign-up, a
  // wrong password and a wrong secret code.
  EXPECT_EQ(SignIn(ann, "ann@example.org", "open sesame"), TooManyAttempts);
  // Mails have an allowance of their own, so this is still answered.
  EXPECT_EQ(AskForReset(ann, "ann@example.org"), None);
  EXPECT_THAT(Browse(server, server.LastMailedLink()), StartsWith("HTTP/1.1 410"));
  EXPECT_EQ(AskForReset(ann, "ann@example.org"), TooManyAttempts);
}

/// Plays a mail server for one mail, and gives all that it was told.
std::string ReceiveMail(int listener) {
  const int client = accept(listener, nullptr, nullptr);
  // MSG_NOSIGNAL makes a send to a closed connection fail instead of ending the test program with
  // SIGPIPE.
  const auto say = [&](std::string_view reply) { send(client, reply.data(), reply.size(), MSG_NOSIGNAL); };
  say("220 ready\r\n");
  std::string told;
  bool inData = false;
  // Reads one byte at a time, so that a reply goes out exactly when a line is complete. The loop
  // ends when the sender hangs up.
  for (char c = 0; recv(client, &c, 1, 0) == 1;) {
    told += c;
    // Commands end with their line, the mail itself with a dot alone on a line. After "DATA" the
    // answer is 354 and the lines of the mail get none; the lone dot is answered 250 and commands
    // are expected again.
    if (!told.ends_with(inData ? "\r\n.\r\n" : "\r\n")) continue;
    inData = told.ends_with("DATA\r\n");
    say(inData ? "354 go on\r\n" : "250 fine\r\n");
  }
  close(client);
  return told;
}

TEST(Accounts, MailGoesBySmtpAndAFailureIsReported) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port is left at 0, so bind picks a free one and getsockname reads it back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  ServerProcess server({"--smtp-url", "smtp://127.0.0.1:" + std::to_string(ntohs(address.sin_port)),
                        "--public-url", "https://play.example.org/"});
  GameClient ann(server.Url());
  ann.SignUp("ann@example.org");
  // The port is bound but not listening yet, so the server's connection is refused and the failure
  // must reach the player.
  EXPECT_EQ(AskForReset(ann, "ann@example.org"), Failed);

  listen(listener, 1);
  auto mail = std::async(std::launch::async, ReceiveMail, listener);
  EXPECT_EQ(AskForReset(ann, "ann@example.org"), None);
  // Wakes the thread if it still waits in accept, so that a mail that never came fails the test
  // instead of hanging it.
  shutdown(listener, SHUT_RDWR);
  // The public URL was given with a trailing slash, which must not be doubled in the link.
  EXPECT_THAT(mail.get(),
              AllOf(HasSubstr("RCPT TO:<ann@example.org>"), HasSubstr("https://play.example.org/reset?")));
  close(listener);
}

TEST(Accounts, OnlyATrustedCertificateForTheRightHostIsAccepted) {
  const TempDir folder;
  const std::string certificate = folder.Path() / "cert.pem", key = folder.Path() / "key.pem";
  // A self-signed certificate that names localhost and no IP address.
  const std::string command =
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=DNS:localhost "
      "-keyout " +
      key + " -out " + certificate + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ServerProcess server({"--cert", certificate, "--key", key});
  // There is no such account, so even a good connection ends in an error; only Unreachable means
  // that none was made.
  const auto reach = [&](const std::string& host) {
    GameClient client("https://" + host + ":" + std::to_string(server.Port()));
    return SignIn(client, "ann@example.org", "open sesame") != Unreachable;
  };
  EXPECT_FALSE(reach("localhost"));
  // OpenSSL takes its trusted certificates from this file. The same certificate that was refused
  // above is now accepted.
  setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  EXPECT_TRUE(reach("localhost"));
  // Trusted now, but issued for another name.
  EXPECT_FALSE(reach("127.0.0.1"));
  // The variable belongs to the whole process and would reach later tests.
  unsetenv("SSL_CERT_FILE");
}

TEST(Accounts, NothingWaitsForAServerThatIsAbsentOrNotSafeToTalkTo) {
  ServerProcess running, stopped;
  stopped.Kill();
  // 0.0.0.0 does reach the server, but is not a loopback address.
  for (const std::string& url :
       {std::string(), stopped.Url(), "http://0.0.0.0:" + std::to_string(running.Port())}) {
    GameClient client(url);
    const Tracked owner;
    // A dialog would wait for a player although no sign-in can succeed, so opening it fails the
    // test.
    client.Games().SignInDialog = {owner, [](auto) { FAIL() << "There is nothing to sign in to"; }};
    // Depends on whether a URL is set, not on whether a server answers there.
    EXPECT_EQ(client.Games().Supported(), !url.empty());
    EXPECT_EQ(SignIn(client, "ann@example.org", "open sesame"), Unreachable) << url;
    EXPECT_FALSE(client.Await<bool>([&](auto done) { client.Games().SignIn(done); }));
  }
}

}  // namespace
}  // namespace tavomi::test
