#include "server/Service.h"

#include <fmt/format.h>

#include <optional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/LinkPages.h"
#include "server/base/FairQueue.h"
#include "server/base/Pacing.h"
#include "server/base/Secrets.h"
#include "server/database/Database.h"
#include "server/players/Players.h"
#include "server/players/SavedGames.h"
#include "server/players/Standings.h"

namespace tavomi::server {
namespace {

constexpr int kProtocolVersion = 1;
/// Passwords that may wait to be hashed for one network address, and for all together. More are refused.
constexpr std::size_t kPasswordsWaitingPerAddress = 8;
constexpr std::size_t kPasswordsWaiting = 512;
/// The events that the requests from one network address may cause each second, when it has many listeners
/// or writes where many listen.
constexpr double kEventsPerAddress = 5000;

/// Looks at the brackets alone, so that a deep message is turned away before anything is built from it.
bool IsTooDeep(std::string_view message) {
  int depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < message.size(); ++i) {
    const char c = message[i];
    if (c == '"') inText = !inText;
    if (inText && c == '\\') ++i;
    if (inText) continue;
    if ((c == '[' || c == '{') && ++depth > kMaxMessageDepth) return true;
    if (c == ']' || c == '}') --depth;
  }
  return false;
}

/// Where an answer goes. A request without an id wants none.
struct Reply {
  std::shared_ptr<Session> session;
  std::optional<std::int64_t> id;

  void Succeed(const Json& result) const {
    if (!id) return;
    session->Send(result.is_null() ? fmt::format(R"({{"id":{}}})", *id)
                                   : fmt::format(R"({{"id":{},"result":{}}})", *id, result.dump()));
  }
  void Fail(Refusal refusal) const {
    if (id) session->Send(fmt::format(R"({{"id":{},"error":"{}"}})", *id, refusal.code));
  }
  void Pause(bool paused) const {
    if (session->peer) session->peer->SetPaused(paused);
  }
};

}  // namespace

class Service::State {
 public:
  State(const Options& options, Workers& workers) : options_(options), workers_(workers) {
    routes_.Add("hello", this, &State::Hello);
    routes_.Add("ping", this, &State::Ping);
  }

  ~State() {
    // A session and its peer hold each other.
    for (const auto& [id, session] : sessions_) std::exchange(session->peer, nullptr);
  }

  std::shared_ptr<Session> Connect(std::shared_ptr<Peer> peer, std::string address) {
    auto session = std::make_shared<Session>(Session{++sessionsMade_, std::move(peer), std::move(address)});
    sessions_.emplace(session->id, session.get());
    return session;
  }

  void Receive(const std::shared_ptr<Session>& session, std::string_view text) {
    if (!session->peer) return;
    if (!pacing_.Owes(session->address)) return Handle(session, text);
    session->peer->SetPaused(true);
    pacing_.Hold(session->address, [this, asking = std::weak_ptr(session), held = std::string(text)] {
      const auto session = asking.lock();
      if (!session || !session->peer) return;
      session->peer->SetPaused(false);
      Handle(session, held);
    });
  }

  void Handle(const std::shared_ptr<Session>& session, std::string_view text) {
    const Json message = IsTooDeep(text) ? Json() : Json::parse(text, nullptr, false);
    if (!message.is_object()) {
      session->peer->CloseForBadMessage();
      return Disconnect(*session);
    }
    const Request request{*session, message};
    Reply reply{session};
    if (const Json& id = request.Value("id"); IsInteger(id)) reply.id = id.get<std::int64_t>();
    Answer(reply, [&] { return routes_.Call(request); });
  }

  void Disconnect(Session& session) {
    const auto peer = std::exchange(session.peer, nullptr);
    if (!peer) return;
    sessions_.erase(session.id);
    database_.Disconnect(session);
  }

  void ServePage(const PageRequest& request, const std::function<void(Page)>& respond) {
    if (request.target == "/stamp") return respond({200, "text/plain", std::to_string(NowMs())});
    pages_.Serve(request, respond);
  }

  void Sweep() {
    passwords_.Pump();
    pacing_.Pump();
    database_.Sweep();
    accounts_.Sweep();
    signIns_.Sweep();
    try {
      tokens_.Sweep();
    } catch (const std::runtime_error& error) {
      log::Error("Cannot remove expired tokens: {}", error.what());
    }
  }

 private:
  Outcome Hello(const Request& request) {
    const std::string& instance = request.Text("instance");
    Require(request.Integer("protocol") == kProtocolVersion && !instance.empty() &&
                request.session.instance.empty(),
            kInvalid);
    request.session.instance = instance;
    const auto time = [] { return Json{{"time", NowMs()}}; };
    Outcome outcome = database_.Hello(request.session, instance);
    auto* awaited = std::get_if<Awaited>(&outcome);
    if (!awaited) return time();
    return Awaited{[start = std::move(awaited->start), time](auto answer) {
      start([answer = std::move(answer), time](Awaited::Finish finish) {
        answer([finish = std::move(finish), time] {
          finish();
          return time();
        });
      });
    }};
  }

  void Ping(const Request&) {}

  void Expel(Session& session) {
    session.peer->Close();
    Disconnect(session);
  }

  void SignOutHere(const std::string& account, const std::string& tokenHash) {
    for (const auto& [id, session] : sessions_) {
      if (session->account != account || (!tokenHash.empty() && session->tokenHash != tokenHash)) continue;
      session->account.clear();
      session->Send(R"({"event":"signedOut"})");
      database_.AccountChanged(*session);
    }
  }

  void ExpelAll() {
    std::vector<Session*> all;
    for (const auto& [id, session] : sessions_) all.push_back(session);
    for (Session* session : all) Expel(*session);
  }

  /// Runs one step of a request. The session's next request waits for this one's answer, which in turn
  /// waits until whatever the step has stored is on the disk.
  template <class Step>
  void Answer(const Reply& reply, const Step& step) {
    // The events that the request causes are its address's to pay for, once, however deep the steps go.
    struct Charge {
      State& state;
      const std::string& address;
      std::int64_t told;
      ~Charge() {
        if (--state.answering_ == 0) state.pacing_.Charge(address, state.database_.EventsTold() - told);
      }
    } charge{*this, reply.session->address, answering_++ == 0 ? database_.EventsTold() : 0};
    const std::int64_t changesBefore = storage_->Changes();
    const std::string accountBefore = reply.session->account;
    const auto noteAccount = [&] {
      if (reply.session->account != accountBefore) database_.AccountChanged(*reply.session);
    };
    Outcome outcome;
    try {
      outcome = step();
    } catch (const Refusal& refusal) {
      noteAccount();
      return reply.Fail(refusal);
    } catch (const UnknownOutcome& error) {
      noteAccount();
      log::Error("A request may or may not have been kept: {}", error.what());
      return reply.Fail(kUnknownOutcome);
    } catch (const std::exception& error) {
      noteAccount();
      log::Error("A request failed: {}", error.what());
      return reply.Fail(kFailed);
    }
    noteAccount();
    if (auto* deferred = std::get_if<Deferred>(&outcome)) return Defer(reply, std::move(*deferred));
    if (auto* awaited = std::get_if<Awaited>(&outcome)) {
      // Until the change has taken its turn, a read would not see it yet.
      reply.Pause(true);
      return awaited->start([this, reply](const Awaited::Finish& finish) {
        reply.Pause(false);
        Answer(reply, finish);
      });
    }
    if (storage_->Changes() == changesBefore) return reply.Succeed(std::get<Json>(outcome));
    reply.Pause(true);
    // What could not be flushed is there to read, but may not outlast a power cut.
    storage_->WhenOnDisk([reply, result = std::get<Json>(std::move(outcome))](bool stored) {
      stored ? reply.Succeed(result) : reply.Fail(kUnknownOutcome);
      reply.Pause(false);
    });
  }

  void Defer(const Reply& reply, Deferred deferred) {
    if (deferred.lane == Lane::Passwords) return Hash(reply, std::move(deferred));
    // A mail server may take many seconds, and no later request depends on it.
    const bool pauses = deferred.lane != Lane::Mail;
    if (pauses) reply.Pause(true);
    workers_.Run(deferred.lane, std::move(deferred.work),
                 [this, reply, pauses, finish = std::move(deferred.finish)] {
                   if (pauses) reply.Pause(false);
                   Answer(reply, finish);
                 });
  }

  /// Each network address waits in a queue of its own, so that many who ask for hashes hold up only
  /// themselves; nobody waits for a connection that has ended.
  void Hash(const Reply& reply, Deferred deferred) {
    reply.Pause(true);
    std::weak_ptr<Session> asking = reply.session;
    const bool queued =
        passwords_.Add(reply.session->address, {std::move(deferred.work),
                                                [this, reply, finish = std::move(deferred.finish)] {
                                                  reply.Pause(false);
                                                  Answer(reply, finish);
                                                },
                                                [asking] {
                                                  const auto session = asking.lock();
                                                  return session && session->peer;
                                                },
                                                FairQueue::Clock::now() + deferred.wait});
    if (queued) return;
    reply.Pause(false);
    reply.Fail(kTooManyAttempts);
  }

  const Options& options_;
  Workers& workers_;
  FairQueue passwords_{workers_, Lane::Passwords, kPasswordThreads, kPasswordsWaitingPerAddress,
                       kPasswordsWaiting};
  Pacing pacing_{kEventsPerAddress};
  int answering_ = 0;
  Routes routes_;
  std::unordered_map<std::int64_t, Session*> sessions_;
  std::int64_t sessionsMade_ = 0;
  std::unique_ptr<Storage> storage_ =
      options_.database.empty() ? OpenSqlite(options_.dataDir, workers_) : OpenPostgres(options_.database);
  Tokens tokens_{*storage_};
  RateLimiter signIns_{"sign-ins", options_.signInsPerMinute, std::chrono::minutes(1), *storage_};
  Database database_{
      routes_,
      *storage_,
      options_,
      workers_,
      {[this](std::int64_t id) {
         const auto session = sessions_.find(id);
         return session == sessions_.end() ? nullptr : session->second;
       },
       [this](Session& session) { Expel(session); },
       [this](const std::string& account, const std::string& tokenHash) { SignOutHere(account, tokenHash); },
       [this] { ExpelAll(); }}};
  SignOuts signOuts_{[this](const std::string& account, const std::string& tokenHash) {
                       return database_.AnnounceSignOut(account, tokenHash);
                     },
                     [this](std::int64_t ticket, const std::string& account, const std::string& tokenHash) {
                       return database_.SignedOut(ticket, account, tokenHash);
                     },
                     [this] { return database_.Settled(); }};
  Accounts accounts_{routes_, *storage_, tokens_, signIns_, options_, signOuts_};
  Players players_{routes_, *storage_, tokens_, signIns_};
  Standings standings_{routes_, *storage_};
  SavedGames savedGames_{routes_, *storage_};
  LinkPages pages_{*storage_, tokens_, workers_, options_, signOuts_};
};

Service::Service(const Options& options, Workers& workers) {
  secrets::Initialise();
  state_ = std::make_unique<State>(options, workers);
}

Service::~Service() = default;

std::shared_ptr<Session> Service::Connect(std::shared_ptr<Peer> peer, std::string address) {
  return state_->Connect(std::move(peer), std::move(address));
}

void Service::Receive(const std::shared_ptr<Session>& session, std::string_view message) {
  state_->Receive(session, message);
}

void Service::Disconnect(Session& session) { state_->Disconnect(session); }

void Service::ServePage(const PageRequest& request, const std::function<void(Page)>& respond) {
  state_->ServePage(request, respond);
}

void Service::Sweep() { state_->Sweep(); }

}  // namespace tavomi::server
