#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/Service.h"

using namespace tavomi::server;
using Json = nlohmann::json;

namespace {

struct AtOnce final : Workers {
  void Run(Lane, std::function<void()> work, std::function<void()> done) override {
    work();
    done();
  }
};

/// Insists that whatever the service says is one line of JSON.
struct Client final : Peer {
  void Send(std::string_view message) override {
    if (message.find('\n') != message.npos) std::abort();
    last = Json::parse(message);
  }
  void SetPaused(bool) override {}
  void Close() override {}

  Json last;
};

/// Connects a client that has a player and an account, or else is nobody.
std::shared_ptr<Session> Connect(Service& service, bool signedIn) {
  const auto client = std::make_shared<Client>();
  const auto session = service.Connect(client, "fuzz");
  if (!signedIn) return session;
  service.Receive(session, R"({"op":"player.create","name":"Ann"})");
  service.Receive(session, R"({"op":"player.authCode","id":1})");
  service.Receive(session,
                  Json{{"op", "account.signInWithCode"}, {"code", client->last.at("result")}}.dump());
  return session;
}

void Replace(std::string& text, std::string_view mark, const std::string& with) {
  for (std::size_t at = 0; (at = text.find(mark)) != text.npos;) text.replace(at, mark.size(), with);
}

}  // namespace

/// Each line is a message, and its first character says from whom: 'A' and 'B' are signed in, and stand in
/// the text as "$A" and "$B". 'G' and 'P' ask for a page, 'X' disconnects A, and any other is from a
/// stranger.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Options options{.abandonSeconds = 0, .passwordMemoryKib = 8};
  AtOnce workers;
  Service service(options, workers);
  const auto a = Connect(service, true), b = Connect(service, true), stranger = Connect(service, false);

  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    const char from = line[0];
    line.erase(0, 1);
    Replace(line, "$A", a->account);
    Replace(line, "$B", b->account);
    if (from == 'G' || from == 'P') {
      service.ServePage({from == 'P', line, line}, [](const Page&) {});
    } else if (from == 'X') {
      service.Disconnect(*a);
    } else {
      service.Receive(from == 'A' ? a : from == 'B' ? b : stranger, line);
    }
  }
  service.Sweep();
  for (const auto& session : {a, b, stranger}) service.Disconnect(*session);
  return 0;
}
