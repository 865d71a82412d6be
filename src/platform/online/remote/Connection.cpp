#include "platform/online/remote/Connection.h"

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <random>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"

namespace tavomi {
namespace {

using namespace std::chrono_literals;
using Json = Connection::Json;

constexpr int kProtocolVersion = 1;
// The server hangs up on a message beyond these, and it would be sent again after every reconnection.
constexpr std::size_t kMaxMessageBytes = 256 * 1024;
constexpr int kMaxMessageDepth = 8;

// After a failure the wait doubles from the first retry up to the ceiling, and falls back to the first once
// a connection has lasted.
constexpr auto kFirstRetry = 100ms;
constexpr auto kRetryCeiling = 15000ms;
constexpr auto kLasting = 5000ms;
constexpr auto kCatchUpPatience = 5000ms;
constexpr auto kQuitPatience = 500ms;

// A request whose outcome the server could not find out is sent again this often, at most.
constexpr int kMaxResends = 3;

/// Whether a request leaves the same behind however often it is made.
bool IsRepeatable(std::string_view operation) {
  static constexpr std::string_view kRepeatable[] = {
      "db.set",          "db.update",     "db.onDisconnect",     "db.cancelOnDisconnect", "account.setName",
      "account.signOut", "scores.report", "achievements.unlock", "saves.delete",          "player.signOut"};
  return std::ranges::find(kRepeatable, operation) != std::end(kRepeatable);
}

bool FitsDepth(const Json& value, int depth) {
  if (!value.is_structured()) return true;
  return depth > 0 &&
         std::ranges::all_of(value, [&](const Json& child) { return FitsDepth(child, depth - 1); });
}

std::string RandomName() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::int64_t DeviceTimeMs() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::string TextOf(const Json& message, const char* name) {
  const auto member = message.find(name);
  return member != message.end() && member->is_string() ? member->get<std::string>() : std::string();
}

}  // namespace

/// How far one socket has got. Its thread counts what it has posted, so that the main thread can wait for
/// it without running the queue.
struct Connection::Attempt {
  std::mutex mutex;
  std::condition_variable progressed;
  bool opened = false;
  bool closed = false;
  std::int64_t sent = 0;
  std::int64_t answered = 0;
  /// Set when a wait has timed out, so that a stuck server is waited for only once.
  bool stalled = false;

  template <class Change>
  void Note(const Change& change) {
    const std::lock_guard lock(mutex);
    change(*this);
    stalled = false;
    progressed.notify_all();
  }
};

Connection::Connection(MainQueue& queue, const std::optional<ServerAddress>& address, Clock clock)
    : queue_(queue), clock_(std::move(clock)), instance_(RandomName()), random_(std::random_device()()) {
  if (address) socket_.emplace(*address);
  GoOnline();
}

Connection::~Connection() {
  // What the game wrote last, such as a cloud save, should still get there.
  if (open_) WaitForAnswers(kQuitPatience);
}

void Connection::Request(const char* operation, Json arguments, WhenOffline whenOffline, Handler done) {
  if (whenOffline == WhenOffline::Fail && !attempt_) return Fail(std::move(done), ServiceError::Unreachable);
  const std::int64_t id = nextId_++;
  arguments["id"] = id;
  arguments["op"] = operation;
  std::string frame = arguments.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (frame.size() > kMaxMessageBytes || !FitsDepth(arguments, kMaxMessageDepth)) {
    return Fail(std::move(done), ServiceError::OverLimit);
  }
  if (open_) {
    Send(frame);
  } else if (whenOffline == WhenOffline::Fail) {
    // It stands or falls with the next attempt to connect, unless the server is away: then the attempt may be
    // many seconds off, and no request may hurry it.
    if (ServerAway()) return Fail(std::move(done), ServiceError::Unreachable);
    socket_->Hurry();
  }
  pending_[id] = {std::move(frame), whenOffline, std::move(done), IsRepeatable(operation)};
}

void Connection::Later(std::function<void()> job) { queue_.Post(Guarded(tracked_, std::move(job))); }

std::int64_t Connection::ServerTimeMs() const { return DeviceTimeMs() + clockOffsetMs_; }

void Connection::GoOffline() {
  if (!attempt_) return;
  socket_->Close();
  Drop();
}

void Connection::GoOnline() {
  if (socket_ && !attempt_) Connect(0ms);
}

void Connection::Purge() { FailAll(WhenOffline::WaitUntilPurged, ServiceError::Purged); }

void Connection::CatchUp() {
  if (!attempt_) return;
  if (open_) {
    // The answer comes behind everything that the server has sent so far.
    Request("ping", {}, WhenOffline::Fail);
  } else if (ServerAway()) {
    return;
  } else {
    socket_->Hurry();
  }
  WaitForAnswers(kCatchUpPatience);
}

bool Connection::AwaitsAnswer() const {
  if (!attempt_) return false;
  if (open_) return !pending_.empty();
  return !ServerAway() || std::ranges::any_of(pending_, [](const auto& entry) {
    return entry.second.whenOffline == WhenOffline::Fail;
  });
}

// A first try and a first retry are likely to succeed; after that the server counts as away until the next
// attempt is due.
bool Connection::ServerAway() const { return !open_ && failures_ > 1 && ClockMs() < retryDueMs_; }

std::int64_t Connection::ClockMs() const { return clock_ ? clock_() : 0; }

std::chrono::milliseconds Connection::NextRetry() {
  const int doublings = std::min(failures_++, 16);
  const auto wait = std::min<std::chrono::milliseconds>(kFirstRetry * (1 << doublings), kRetryCeiling);
  // A random part keeps the players of a server that went away from all coming back in the same instant.
  const auto count = static_cast<int>(wait.count());
  return std::chrono::milliseconds(random_.Int(count / 2, count + 1));
}

void Connection::WaitForAnswers(std::chrono::milliseconds patience) {
  Attempt& attempt = *attempt_;
  std::unique_lock lock(attempt.mutex);
  if (attempt.stalled) return;
  attempt.stalled = !attempt.progressed.wait_for(
      lock, patience, [&] { return attempt.closed || (attempt.opened && attempt.answered >= attempt.sent); });
}

void Connection::Connect(std::chrono::milliseconds delay) {
  const auto attempt = attempt_ = std::make_shared<Attempt>();
  // Whatever a socket still says after it has been given up is ignored.
  const auto post = [this, attempt, &queue = queue_, life = tracked_.Life()](std::function<void()> job) {
    queue.Post([this, attempt, life, job = std::move(job)] {
      if (life.Alive() && attempt_ == attempt) job();
    });
  };
  const auto opened = [=, this] {
    post([this] { OnOpened(); });
    attempt->Note([](Attempt& self) { self.opened = true; });
  };
  const auto received = [=, this](std::string_view frame) {
    while (!frame.empty()) {
      const std::string_view line = frame.substr(0, frame.find('\n'));
      frame.remove_prefix(std::min(line.size() + 1, frame.size()));
      const auto message = std::make_shared<const Json>(Json::parse(line, nullptr, false));
      post([this, message] { OnMessage(*message); });
      if (message->contains("id")) attempt->Note([](Attempt& self) { ++self.answered; });
    }
  };
  const auto closed = [=, this](const std::string& reason) {
    post([this, reason] { OnClosed(reason); });
    attempt->Note([](Attempt& self) { self.closed = true; });
  };
  socket_->Open(delay, {opened, received, closed});
}

void Connection::OnOpened() {
  open_ = true;
  const std::int64_t firstNewId = nextId_;
  Request("hello", {{"protocol", kProtocolVersion}, {"instance", instance_}}, WhenOffline::Fail,
          Reading<std::int64_t>([](const Json& greeting) { return greeting.at("time").get<std::int64_t>(); },
                                std::bind_front(&Connection::OnGreeted, this)));
  Opened.Emit();
  for (const auto& [id, request] : pending_) {
    if (id < firstNewId) Send(request.frame);
  }
}

void Connection::OnGreeted(ServiceError error, std::int64_t serverTimeMs) {
  if (error == ServiceError::Unreachable) return;
  if (error != ServiceError::None) return OnClosed("it speaks another version of the protocol");
  clockOffsetMs_ = serverTimeMs - DeviceTimeMs();
  greetedAt_ = {std::chrono::steady_clock::now(), ClockMs()};
  connected_ = true;
  ConnectedChanged.Emit(true);
}

void Connection::OnMessage(const Json& message) {
  const auto id = message.find("id");
  if (id == message.end()) return EventReceived.Emit(TextOf(message, "event"), message);
  if (!id->is_number_integer()) return;
  const std::string error = TextOf(message, "error");
  if (const auto unsure = pending_.find(id->get<std::int64_t>());
      unsure != pending_.end() && ServiceErrorFromCode(error) == ServiceError::UnknownOutcome &&
      unsure->second.repeatable && unsure->second.resent < kMaxResends) {
    // Whether it was kept or not, once more leaves the same behind; the answer to that tells.
    ++unsure->second.resent;
    return Send(unsure->second.frame);
  }
  const auto request = pending_.extract(id->get<std::int64_t>());
  if (!request || !request.mapped().done) return;
  const auto result = message.find("result");
  const Json none;
  ServiceError outcome = error.empty() ? ServiceError::None : ServiceErrorFromCode(error);
  // Nothing of the last try was kept, but an earlier one may have been.
  if (outcome == ServiceError::Failed && request.mapped().resent > 0) outcome = ServiceError::UnknownOutcome;
  request.mapped().done(outcome, result == message.end() ? none : *result);
}

void Connection::OnClosed(const std::string& reason) {
  // A server that greets and then hangs up has not worked, however often it does so.
  if (connected_ && (std::chrono::steady_clock::now() - greetedAt_.steady >= kLasting ||
                     ClockMs() - greetedAt_.clockMs >= kLasting.count())) {
    failures_ = 0;
  }
  if (failures_ == 0) log::Warning("No connection to the server: {}", reason);
  Drop();
  const std::chrono::milliseconds wait = NextRetry();
  retryDueMs_ = ClockMs() + wait.count();
  Connect(wait);
}

void Connection::Drop() {
  attempt_.reset();
  open_ = false;
  FailAll(WhenOffline::Fail, ServiceError::Unreachable);
  if (std::exchange(connected_, false)) Later([this] { ConnectedChanged.Emit(false); });
}

void Connection::Send(const std::string& frame) {
  socket_->Send(frame);
  const std::lock_guard lock(attempt_->mutex);
  ++attempt_->sent;
}

void Connection::FailAll(WhenOffline kind, ServiceError error) {
  for (auto request = pending_.begin(); request != pending_.end();) {
    if (request->second.whenOffline != kind) {
      ++request;
      continue;
    }
    Fail(std::move(request->second.done), error);
    request = pending_.erase(request);
  }
}

void Connection::Fail(Handler done, ServiceError error) {
  if (done) Later([done = std::move(done), error] { done(error, Json()); });
}

}  // namespace tavomi
