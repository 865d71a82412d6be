#include "server/database/Joining.h"

namespace tavomi::server {
namespace {

/// A process that does not answer so soon is taken for dead: most likely it was killed a moment ago.
constexpr auto kPatience = std::chrono::seconds(2);

}  // namespace

Joining::Joining(std::int64_t process, std::int64_t source)
    : process_(process), source_(source), until_(std::chrono::steady_clock::now() + kPatience) {}

std::string Joining::Request() const {
  Change join{Change::Kind::Join, process_};
  join.session = process_;
  join.text = std::to_string(source_);
  return Encode(join);
}

Joining::Step Joining::Take(Change& change) {
  if (!asked_) {
    asked_ = change.kind == Change::Kind::Join && change.session == process_ && change.process == process_ &&
             change.text == std::to_string(source_);
    return Step::Before;
  }
  if (change.kind == Change::Kind::Copied && change.session == process_ && change.process == source_)
    return Step::Copied;
  held_.push_back(std::move(change));
  return Step::Held;
}

}  // namespace tavomi::server
