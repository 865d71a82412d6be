#pragma once

#include <functional>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "server/database/Access.h"
#include "server/database/ListenersQuota.h"

namespace tavomi::server {

/// Who listens to which node. The right to read is checked again for every event, since rooms come and go
/// and a connection can change its account. The listeners of one node on one connection are kept together,
/// and a write makes the text of each node's value once, however many listen to it.
class Listeners {
 public:
  Listeners(const Tree& tree, const Access& access) : tree_(tree), access_(access) {}

  /// What all connections of one account, and from one network address, may hold together.
  void Limit(std::size_t perAccount, std::size_t perAddress) { quota_.Limit(perAccount, perAddress); }
  /// The events sent so far.
  std::int64_t Told() const { return told_; }
  /// Sends the present value at once.
  void Add(Session& session, std::int64_t id, Location location);
  void Remove(const Session& session, std::int64_t id);
  void RemoveAll(const Session& session);

  /// Sends one event to each listener on, above or below any of the `written` nodes.
  void Notify(std::span<const Location* const> written);
  /// As `Notify`, but each event tells what the writes made of the node, rather than what it holds by now:
  /// a stored node may have been written again since. `values` are those of `written`, one for one.
  void NotifyWritten(std::span<const Location> written, std::span<const std::pair<std::string, Json>> values);
  /// Sends an event to each listener on or below `path`.
  void NotifyBelow(std::string_view path);
  /// Sends an event to every listener.
  void NotifyAll();
  bool AnyBelow(const std::string& path) const { return !Below(byPath_, path).empty(); }

 private:
  /// The listeners of one connection to one node, in the order in which they came.
  struct Listener {
    Session* session;
    Location location;
    std::vector<std::int64_t> ids;
  };
  using ByPath = std::multimap<std::string, Listener, std::less<>>;
  struct Own {
    ByPath::iterator listener;
    /// Who was signed in when it came, whose quota it takes.
    std::string account;
  };
  /// A connection's listeners by their ids, and by the nodes that they listen to.
  struct OwnListeners {
    std::map<std::int64_t, Own> byId;
    std::unordered_map<std::string_view, ByPath::iterator> byPath;
  };

  /// The listeners that a write of `written` concerns, those of one node next to each other.
  std::vector<Listener*> Concerned(std::span<const Location* const> written);
  /// Tells each of `ids`, or all of the listener's, the node's `value`.
  void Tell(Listener& listener, const std::string& value, std::span<const std::int64_t> ids = {});
  /// Tells each of `concerned` its node's value, made once for each node by `valueOf`.
  void TellEach(std::span<Listener* const> concerned,
                const std::function<std::string(const Listener&)>& valueOf);
  /// The value of the node of `listener` as the writes made it.
  std::string Written(const Listener& listener, std::span<const Location> written,
                      std::span<const std::pair<std::string, Json>> values) const;
  void Forget(OwnListeners& own, std::int64_t id);

  const Tree& tree_;
  const Access& access_;
  ListenersQuota quota_;
  ByPath byPath_;
  std::unordered_map<const Session*, OwnListeners> bySession_;
  std::int64_t told_ = 0;
};

}  // namespace tavomi::server
