#pragma once

#include <map>
#include <span>
#include <unordered_map>

#include "server/database/Access.h"

namespace tavomi::server {

/// Who listens to which node. The right to read is checked again for every event, since rooms come and go
/// and a connection can change its account.
class Listeners {
 public:
  Listeners(const Tree& tree, const Access& access) : tree_(tree), access_(access) {}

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
  struct Listener {
    Session* session;
    std::int64_t id;
    Location location;
    /// The place in the order at which its first value was read.
    std::int64_t after = 0;
    /// Whether it has heard already of the write at `place`.
    bool Heard(std::int64_t place) const { return place != 0 && place <= after; }
  };
  using ByPath = std::multimap<std::string, Listener, std::less<>>;

  void Tell(const Listener& listener, const std::string* value = nullptr);
  /// The value of the node of `listener` as the writes made it.
  std::string Written(const Listener& listener, std::span<const Location> written,
                      std::span<const std::pair<std::string, Json>> values) const;

  const Tree& tree_;
  const Access& access_;
  ByPath byPath_;
  std::unordered_map<const Session*, std::map<std::int64_t, ByPath::iterator>> bySession_;
};

}  // namespace tavomi::server
