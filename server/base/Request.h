#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "server/base/Limits.h"
#include "server/base/Session.h"

namespace tavomi::server {

using Json = nlohmann::json;

/// Thrown to answer a request with an error.
struct Refusal {
  const char* code;
};

inline constexpr Refusal kDenied{"denied"};
inline constexpr Refusal kInvalid{"invalid"};
inline constexpr Refusal kOverLimit{"over-limit"};
inline constexpr Refusal kTooManyAttempts{"too-many-attempts"};
inline constexpr Refusal kAddressInUse{"address-in-use"};
inline constexpr Refusal kWeakPassword{"weak-password"};
inline constexpr Refusal kWrongCredentials{"wrong-credentials"};
inline constexpr Refusal kFailed{"failed"};
/// The connection to the database was lost while it took a commit, and what became of it could not be
/// found out: what the request wrote may or may not have been kept.
inline constexpr Refusal kUnknownOutcome{"unknown-outcome"};

inline void Require(bool condition, Refusal otherwise) {
  if (!condition) throw otherwise;
}

/// A client's message. Asking for a member that is missing or of the wrong kind refuses the request.
struct Request {
  Session& session;
  const Json& message;

  /// Refuses a text that holds U+0000, which PostgreSQL cannot keep and SQLite would: the two would differ.
  const std::string& Text(const char* name, std::size_t maxBytes = kMaxTextBytes) const;
  /// A text that is only ever hashed, never kept, such as a password: it may hold U+0000.
  const std::string& Hashed(const char* name) const;
  std::int64_t Integer(const char* name) const;
  /// Null when it is missing.
  const Json& Value(const char* name) const;

  /// Who is signed in; refuses when nobody is.
  const std::string& Account() const;
  const std::string& Player() const;
};

/// An answer that needs slow work first. `finish` runs on the I/O thread, and may refuse.
struct Deferred {
  Lane lane;
  std::function<void()> work;
  std::function<Json()> finish;
  /// How long the work is to wait before it may start.
  std::chrono::milliseconds wait{0};
};

/// An answer that comes once the change that the request made has taken its turn among those of every
/// process. `start` is given where to send it: a step that gives the answer, or refuses.
struct Awaited {
  using Finish = std::function<Json()>;
  std::function<void(std::function<void(Finish)>)> start;
};

using Outcome = std::variant<Json, Deferred, Awaited>;

/// Runs `done` once an answer that needs no slow work has come, whatever it is.
void WhenDone(Outcome outcome, std::function<void()> done);

/// The operations of the protocol, by name.
class Routes {
 public:
  using Handler = std::function<Outcome(const Request&)>;

  template <class Owner, class Result>
  void Add(const char* operation, Owner* owner, Result (Owner::*method)(const Request&)) {
    handlers_[operation] = [owner, method](const Request& request) -> Outcome {
      if constexpr (std::is_void_v<Result>) {
        (owner->*method)(request);
        return Json();
      } else {
        return (owner->*method)(request);
      }
    };
  }

  Outcome Call(const Request& request) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

/// Whether `value` is a whole number that fits 64 signed bits.
bool IsInteger(const Json& value);

/// The server's clock, in milliseconds since 1970.
std::int64_t NowMs();

}  // namespace tavomi::server
