#pragma once

#include <cstddef>

/// What one client can make the server hold. docs/protocol.md lists the same numbers.
namespace tavomi::server {

inline constexpr std::size_t kMaxMessageBytes = 256 * 1024;
inline constexpr int kMaxMessageDepth = 8;
inline constexpr std::size_t kMaxUnsentBytes = 1024 * 1024;

inline constexpr std::size_t kMaxKeyBytes = 128;
inline constexpr std::size_t kMaxPathBytes = 512;
inline constexpr std::size_t kMaxTextBytes = 256;
inline constexpr std::size_t kMaxMailboxBytes = 8 * 1024;
inline constexpr std::size_t kMaxSuggestedWords = 2000;
inline constexpr std::size_t kMaxListeners = 600;
/// Listeners of one node on one connection: a game listens to its invitations twice, for those that come and
/// those that go.
inline constexpr std::size_t kMaxListenersOfANode = 4;
inline constexpr std::size_t kMaxDisconnectValues = 32;
inline constexpr std::size_t kMaxFriends = 500;
inline constexpr std::size_t kMaxInvitations = 50;
inline constexpr int kMaxRoomsPerHost = 20;

inline constexpr int kMaxBoardsPerPlayer = 32;
inline constexpr int kMaxAchievementsPerPlayer = 32;
inline constexpr int kMaxLeaderboardRows = 25;
inline constexpr int kMaxSavedGamesPerPlayer = 4;
inline constexpr int kMaxSavedGameVersions = 4;
inline constexpr std::size_t kMaxSavedGameBytes = 128 * 1024;

}  // namespace tavomi::server
