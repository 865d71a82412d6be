#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/database/Tree.h"

namespace tavomi::server {

/// Who may read and write what. `user` is an account's id, or empty when signed out.
///
/// It remembers each room's members and each invitation's sender itself, because slots turn to "d" or "r"
/// and invitations vanish while their rights are still needed.
class Access {
 public:
  explicit Access(const Tree& tree) : tree_(tree) {}

  bool MayRead(const Location& location, const std::string& user) const;
  /// A null `value` is a removal.
  bool MayWrite(const Location& location, const std::string& user, const Json& value) const;
  /// Whether an allowed write also keeps within the limits.
  bool HasSpaceFor(const Location& location, const std::string& user, const Json& value) const;

  /// Takes note of a write that is being made.
  void Record(const Location& location, const std::string& user, const Json& value);

  /// The rooms that nobody has been seen watching for `age`.
  std::vector<std::string> UnwatchedFor(std::chrono::seconds age) const;
  void Watched(const std::string& room);
  /// The listings and invitations whose room is gone, and the invitations whose host has left.
  std::vector<std::string> DanglingEntries() const;

  /// What it remembers, for a process that starts, and the same taken back.
  void ForEachRoom(const std::function<void(const std::string& path, const std::string& host,
                                            const std::string& guest)>& visit) const;
  void ForEachEntry(const std::function<void(const std::string& path, const std::string& room,
                                             const std::string& author)>& visit) const;
  void RestoreRoom(const std::string& path, const std::string& host, const std::string& guest);
  void RestoreEntry(const std::string& path, const std::string& room, const std::string& author);
  void Clear();

 private:
  struct Room {
    std::string host;
    /// Who claimed a quick room, or was invited to a friend room.
    std::string guest;
    std::chrono::steady_clock::time_point lastWatched;
  };
  /// A listing or an invitation.
  struct Entry {
    std::string room;
    std::string author;
  };

  const Room* FindRoom(const Location& location) const;
  Json Slot(const Location& location, const char* name) const;
  bool MayWriteInRoom(const Location& location, const std::string& user, const Json& value) const;
  bool MayWriteClientSlot(const Location& location, const Room& room, const std::string& user,
                          const Json& value) const;
  bool MayWriteListing(const Location& location, const std::string& user, const Json& value) const;
  bool MayWriteInvitation(const Location& location, const std::string& user, const Json& value) const;
  bool MayWriteSuggestion(const Location& location, const Json& value) const;
  void ForgetRoom(const std::string& path);

  const Tree& tree_;
  std::unordered_map<std::string, Room> rooms_;
  std::unordered_map<std::string, int> roomsHosted_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace tavomi::server
