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
  /// Sends the present value at once, or `value` where given. A listener of stored nodes whose value was read
  /// at the place `after` in the order of the processes hears only the writes after it.
  void Add(Session& session, std::int64_t id, Location location, std::int64_t after = 0,
           const std::string* value = nullptr);
  void Remove(const Session& session, std::int64_t id);
  void RemoveAll(const Session& session);

  /// Sends one event to each listener on, above or below any of the `written` nodes.
  void Notify(std::span<const Location* const> written);
  /// As `Notify`, but each event tells what the writes made of the node, rather than what it holds by now:
  /// a stored node may have been written again since. `values` are those of `written`, one for one, and
  /// `place` the writes' place in the order of the processes, or 0.
  void NotifyWritten(std::span<const Location> written, std::span<const std::pair<std::string, Json>> values,
                     std::int64_t place = 0);
  /// Sends an event to each listener on or below `path`.
  void NotifyBelow(std::string_view path, std::int64_t place = 0);
  /// Sends an event to every listener of what lives in memory.
  void NotifyMemory();
  bool AnyBelow(const std::string& path) const { return !Below(byPath_, path).empty(); }

 private:
  /// One of the ids that a connection listens to a node under.
  struct Id {
    std::int64_t id;
    /// The place in the order at which its first value was read.
    std::int64_t after = 0;
    /// Whether it has heard already of the write at `place`.
    bool Heard(std::int64_t place) const { return place != 0 && place <= after; }
  };
  /// The listeners of one connection to one node, in the order in which they came.
  struct Listener {
    Session* session;
    Location location;
    std::vector<Id> ids;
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
  /// Tells each of `ids` the node's `value`.
  void Tell(Listener& listener, const std::string& value, std::span<const std::int64_t> ids);
  /// Tells each of `concerned` that has not heard of the write at `place` its node's value, made once for
  /// each node by `valueOf`.
  void TellEach(std::span<Listener* const> concerned,
                const std::function<std::string(const Listener&)>& valueOf, std::int64_t place = 0);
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
