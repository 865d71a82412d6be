#include "server/database/Listeners.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavomi::server {

void Listeners::Add(Session& session, std::int64_t id, Location location) {
  Require(access_.MayRead(location, session.account), kDenied);
  Remove(session, id);
  auto& own = bySession_[&session];
  Require(own.size() < kMaxListeners, kOverLimit);
  std::string path = location.path;
  const auto added = byPath_.emplace(std::move(path), Listener{&session, id, std::move(location)});
  own[id] = added;
  Tell(added->second);
}

void Listeners::Remove(const Session& session, std::int64_t id) {
  const auto own = bySession_.find(&session);
  if (own == bySession_.end()) return;
  if (const auto entry = own->second.extract(id)) byPath_.erase(entry.mapped());
}

void Listeners::RemoveAll(const Session& session) {
  const auto own = bySession_.extract(&session);
  if (!own) return;
  for (const auto& [id, listener] : own.mapped()) byPath_.erase(listener);
}

void Listeners::Notify(std::span<const Location* const> written) {
  if (written.empty()) return;
  std::vector<const Listener*> concerned;
  const auto collect = [&](auto range) {
    for (const auto& [path, listener] : range) concerned.push_back(&listener);
  };
  const auto at = [&](std::string_view path) {
    const auto [first, last] = byPath_.equal_range(path);
    return Range<ByPath::iterator>{first, last};
  };
  for (const Location* location : written) {
    collect(at(location->path));
    if (location->HasChildren()) collect(Below(byPath_, location->path));
  }
  // Nodes that are written together share their parent, and nothing higher up can be read.
  // Nor can the parent of the mailboxes, which take nearly all writes.
  if (!written.front()->IsMailbox()) collect(at(written.front()->Parent()));
  for (const Listener* listener : concerned) Tell(*listener);
}

void Listeners::NotifyBelow(std::string_view path) {
  std::vector<const Listener*> concerned;
  const auto [first, last] = byPath_.equal_range(path);
  for (auto at = first; at != last; ++at) concerned.push_back(&at->second);
  for (const auto& [childPath, listener] : Below(byPath_, path)) concerned.push_back(&listener);
  for (const Listener* listener : concerned) Tell(*listener);
}

void Listeners::NotifyAll() {
  std::vector<const Listener*> concerned;
  for (const auto& [path, listener] : byPath_) concerned.push_back(&listener);
  for (const Listener* listener : concerned) Tell(*listener);
}

void Listeners::Tell(const Listener& listener) {
  const Session& session = *listener.session;
  if (access_.MayRead(listener.location, session.account)) {
    session.Send(fmt::format(R"({{"event":"value","listener":{},"value":{}}})", listener.id,
                             tree_.GetText(listener.location)));
  } else {
    session.Send(fmt::format(R"({{"event":"cancelled","listener":{}}})", listener.id));
    Remove(session, listener.id);
  }
}

}  // namespace tavomi::server
