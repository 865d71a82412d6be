#include "server/database/Listeners.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavomi::server {

void Listeners::Add(Session& session, std::int64_t id, Location location, std::int64_t after,
                    const std::string* value) {
  Require(access_.MayRead(location, session.account), kDenied);
  Remove(session, id);
  auto& own = bySession_[&session];
  Require(own.byId.size() < kMaxListeners && quota_.Admits(session.account, session.address), kOverLimit);
  ByPath::iterator listener;
  if (const auto same = own.byPath.find(location.path); same != own.byPath.end()) {
    listener = same->second;
    Require(listener->second.ids.size() < kMaxListenersOfANode, kOverLimit);
    listener->second.ids.push_back({id, after});
  } else {
    std::string path = location.path;
    listener = byPath_.emplace(std::move(path), Listener{&session, std::move(location), {{id, after}}});
    own.byPath.emplace(listener->first, listener);
  }
  own.byId.emplace(id, Own{listener, session.account});
  quota_.Add(session.account, session.address);
  const std::int64_t added[] = {id};
  Tell(listener->second, value != nullptr ? *value : tree_.GetText(listener->second.location), added);
}

void Listeners::Remove(const Session& session, std::int64_t id) {
  const auto own = bySession_.find(&session);
  if (own != bySession_.end()) Forget(own->second, id);
}

void Listeners::Forget(OwnListeners& own, std::int64_t id) {
  const auto found = own.byId.find(id);
  if (found == own.byId.end()) return;
  const auto listener = found->second.listener;
  quota_.Remove(found->second.account, listener->second.session->address);
  own.byId.erase(found);
  std::erase_if(listener->second.ids, [id](const Id& one) { return one.id == id; });
  if (!listener->second.ids.empty()) return;
  own.byPath.erase(listener->first);
  byPath_.erase(listener);
}

void Listeners::RemoveAll(const Session& session) {
  const auto own = bySession_.extract(&session);
  if (!own) return;
  for (const auto& [id, listener] : own.mapped().byId) quota_.Remove(listener.account, session.address);
  for (const auto& [path, listener] : own.mapped().byPath) byPath_.erase(listener);
}

std::vector<Listeners::Listener*> Listeners::Concerned(std::span<const Location* const> written) {
  std::vector<Listener*> concerned;
  if (written.empty()) return concerned;
  const auto collect = [&](auto range) {
    for (auto& [path, listener] : range) concerned.push_back(&listener);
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
  return concerned;
}

void Listeners::TellEach(std::span<Listener* const> concerned,
                         const std::function<std::string(const Listener&)>& valueOf, std::int64_t place) {
  // The listeners of one node come one after the other, and a listener that is told it may no longer read
  // is gone after its turn, with its path.
  std::string path, value;
  std::vector<std::int64_t> ids;
  for (Listener* listener : concerned) {
    ids.clear();
    for (const Id& one : listener->ids) {
      if (!one.Heard(place)) ids.push_back(one.id);
    }
    if (ids.empty()) continue;
    if (value.empty() || listener->location.path != path) {
      path = listener->location.path;
      value = valueOf(*listener);
    }
    Tell(*listener, value, ids);
  }
}

void Listeners::Notify(std::span<const Location* const> written) {
  TellEach(Concerned(written), [this](const Listener& listener) { return tree_.GetText(listener.location); });
}

void Listeners::NotifyWritten(std::span<const Location> written,
                              std::span<const std::pair<std::string, Json>> values, std::int64_t place) {
  std::vector<const Location*> locations;
  for (const Location& location : written) locations.push_back(&location);
  TellEach(
      Concerned(locations), [&](const Listener& listener) { return Written(listener, written, values); },
      place);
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
  std::vector<Listener*> concerned;
  const auto [first, last] = byPath_.equal_range(path);
  for (auto at = first; at != last; ++at) concerned.push_back(&at->second);
  for (auto& [childPath, listener] : Below(byPath_, path)) concerned.push_back(&listener);
  TellEach(
      concerned, [this](const Listener& listener) { return tree_.GetText(listener.location); }, place);
}

void Listeners::NotifyMemory() {
  std::vector<Listener*> concerned;
  // What is stored hears of each write in its turn, and telling it now could go back to an older value.
  for (auto& [path, listener] : byPath_) {
    if (!listener.location.Stored()) concerned.push_back(&listener);
  }
  TellEach(concerned, [this](const Listener& listener) { return tree_.GetText(listener.location); });
}

void Listeners::Tell(Listener& listener, const std::string& value, std::span<const std::int64_t> ids) {
  const Session& session = *listener.session;
  std::string events;
  if (access_.MayRead(listener.location, session.account)) {
    for (const std::int64_t id : ids) {
      if (!events.empty()) events += '\n';
      fmt::format_to(std::back_inserter(events), R"({{"event":"value","listener":{},"value":{}}})", id,
                     value);
    }
    told_ += static_cast<std::int64_t>(ids.size());
    return session.Send(events);
  }
  // All of them go, which ends `listener`.
  std::vector<std::int64_t> cancelled;
  for (const Id& one : listener.ids) cancelled.push_back(one.id);
  for (const std::int64_t id : cancelled) {
    if (!events.empty()) events += '\n';
    fmt::format_to(std::back_inserter(events), R"({{"event":"cancelled","listener":{}}})", id);
  }
  told_ += static_cast<std::int64_t>(cancelled.size());
  session.Send(events);
  auto& own = bySession_.at(&session);
  for (const std::int64_t id : cancelled) Forget(own, id);
}

}  // namespace tavomi::server
