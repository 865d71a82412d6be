#include "server/database/Listeners.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavomi::server {

void Listeners::Add(Session& session, std::int64_t id, Location location, std::int64_t after,
                    const std::string* value) {
  Require(access_.MayRead(location, session.account), kDenied);
  Remove(session, id);
  auto& own = bySession_[&session];
  Require(own.size() < kMaxListeners, kOverLimit);
  std::string path = location.path;
  const auto added = byPath_.emplace(std::move(path), Listener{&session, id, std::move(location), after});
  own[id] = added;
  Tell(added->second, value);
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

void Listeners::NotifyWritten(std::span<const Location> written,
                              std::span<const std::pair<std::string, Json>> values, std::int64_t place) {
  if (written.empty()) return;
  std::vector<const Listener*> concerned;
  const auto collect = [&](const Listener& listener) {
    if (!listener.Heard(place)) concerned.push_back(&listener);
  };
  for (const Location& location : written) {
    const auto [first, last] = byPath_.equal_range(location.path);
    for (auto at = first; at != last; ++at) collect(at->second);
    if (location.HasChildren()) {
      for (const auto& [path, listener] : Below(byPath_, location.path)) collect(listener);
    }
  }
  if (!written.front().IsMailbox()) {
    const auto [first, last] = byPath_.equal_range(written.front().Parent());
    for (auto at = first; at != last; ++at) collect(at->second);
  }
  for (const Listener* listener : concerned) {
    const std::string value = Written(*listener, written, values);
    Tell(*listener, &value);
  }
}

std::string Listeners::Written(const Listener& listener, std::span<const Location> written,
                               std::span<const std::pair<std::string, Json>> values) const {
  const std::string& path = listener.location.path;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const std::string& at = written[i].path;
    if (path == at) return values[i].second.dump();
    if (!path.starts_with(at) || path[at.size()] != '/') continue;
    // Below what was written: the part of its value that lies there.
    const Json* part = &values[i].second;
    std::string_view rest = std::string_view(path).substr(at.size() + 1);
    while (part != nullptr) {
      const std::size_t slash = rest.find('/');
      const std::string key(rest.substr(0, slash));
      part = part->is_object() && part->contains(key) ? &(*part)[key] : nullptr;
      if (slash == std::string_view::npos) break;
      rest.remove_prefix(slash + 1);
    }
    return part != nullptr ? part->dump() : Json().dump();
  }
  // Above: the parent as it is, with the writes' children as they made them.
  Json parent = tree_.Get(listener.location);
  if (!parent.is_object()) parent = Json::object();
  for (std::size_t i = 0; i < written.size(); ++i) {
    const std::string key(written[i].Key());
    if (values[i].second.is_null()) {
      parent.erase(key);
    } else {
      parent[key] = values[i].second;
    }
  }
  return parent.empty() ? Json().dump() : parent.dump();
}

void Listeners::NotifyBelow(std::string_view path, std::int64_t place) {
  std::vector<const Listener*> concerned;
  const auto collect = [&](const Listener& listener) {
    if (!listener.Heard(place)) concerned.push_back(&listener);
  };
  const auto [first, last] = byPath_.equal_range(path);
  for (auto at = first; at != last; ++at) collect(at->second);
  for (const auto& [childPath, listener] : Below(byPath_, path)) collect(listener);
  for (const Listener* listener : concerned) Tell(*listener);
}

void Listeners::NotifyMemory() {
  std::vector<const Listener*> concerned;
  // What is stored hears of each write in its turn, and telling it now could go back to an older value.
  for (const auto& [path, listener] : byPath_) {
    if (!listener.location.Stored()) concerned.push_back(&listener);
  }
  for (const Listener* listener : concerned) Tell(*listener);
}

void Listeners::Tell(const Listener& listener, const std::string* value) {
  const Session& session = *listener.session;
  if (access_.MayRead(listener.location, session.account)) {
    session.Send(fmt::format(R"({{"event":"value","listener":{},"value":{}}})", listener.id,
                             value != nullptr ? *value : tree_.GetText(listener.location)));
  } else {
    session.Send(fmt::format(R"({{"event":"cancelled","listener":{}}})", listener.id));
    Remove(session, listener.id);
  }
}

}  // namespace tavomi::server
