#pragma once

#include <string>
#include <string_view>

#include "platform/online/Database.h"

/// What all parts of the backend client share: the database, where things are in it (docs/protocol.md), and
/// the care that other players' values need.
namespace tavomi::backend {

Database& Db();

/// For a write whose failure changes nothing but the log.
ServiceDone LogFailure(std::string what);

/// Whether a text that another player wrote can stand in a path as one key.
bool IsKey(std::string_view text);
/// Another player's name, cut to a sensible length and safe to put into a marked-up text.
std::string ShownName(std::string_view name);

inline constexpr const char* kOnline = "Online";
inline constexpr const char* kOffline = "Offline";

inline std::string ProfilePath(const std::string& userId) { return "Users/UserProfiles/" + userId; }
inline std::string RecordPath(const std::string& userId) { return ProfilePath(userId) + "/UserData"; }
inline std::string PresencePath(const std::string& userId) { return ProfilePath(userId) + "/presence"; }
inline std::string FriendsPath(const std::string& userId) { return ProfilePath(userId) + "/friends"; }
inline std::string InvitationsPath(const std::string& userId) {
  return "Versus/FriendMatchRooms/Invitations/" + userId;
}

}  // namespace tavomi::backend
