#include "server/base/Request.h"

#include <chrono>
#include <limits>

namespace tavomi::server {

namespace {

const std::string& TextOf(const Json& value, std::size_t maxBytes) {
  Require(value.is_string(), kInvalid);
  const auto& text = value.get_ref<const std::string&>();
  Require(text.size() <= maxBytes, kOverLimit);
  return text;
}

}  // namespace

const std::string& Request::Text(const char* name, std::size_t maxBytes) const {
  const std::string& text = TextOf(Value(name), maxBytes);
  Require(text.find('\0') == std::string::npos, kInvalid);
  return text;
}

const std::string& Request::Hashed(const char* name) const { return TextOf(Value(name), kMaxTextBytes); }

std::int64_t Request::Integer(const char* name) const {
  const Json& value = Value(name);
  Require(IsInteger(value), kInvalid);
  return value.get<std::int64_t>();
}

const Json& Request::Value(const char* name) const {
  static const Json kMissing;
  const auto member = message.find(name);
  return member == message.end() ? kMissing : *member;
}

const std::string& Request::Account() const {
  Require(!session.account.empty(), kDenied);
  return session.account;
}

const std::string& Request::Player() const {
  Require(!session.player.empty(), kDenied);
  return session.player;
}

Outcome Routes::Call(const Request& request) const {
  const auto handler = handlers_.find(request.Text("op"));
  Require(handler != handlers_.end(), kInvalid);
  return handler->second(request);
}

bool IsInteger(const Json& value) {
  if (!value.is_number_unsigned()) return value.is_number_integer();
  return value.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max();
}

std::int64_t NowMs() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void WhenDone(Outcome outcome, std::function<void()> done) {
  auto* awaited = std::get_if<Awaited>(&outcome);
  if (!awaited) return done();
  awaited->start([done = std::move(done)](const Awaited::Finish& finish) {
    try {
      finish();
    } catch (...) {
    }
    done();
  });
}

}  // namespace tavomi::server
