#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "platform/online/ServiceError.h"

namespace tavomi {

struct ServicesPlayer {
  std::string id;
  std::string name;
  /// Signs in as this player on another device. Show it only when the player asks, and never log it.
  std::string secretCode;
};

struct LeaderboardEntry {
  std::string playerId;
  std::string name;
  std::int64_t score = 0;
  int rank = 0;  ///< From 1.
};

struct LeaderboardPage {
  std::vector<LeaderboardEntry> top;    ///< Best first.
  std::optional<LeaderboardEntry> own;  ///< Empty until the player has a score there.
};

struct AchievementState {
  std::string id;
  bool completed = false;
};

/// One version of a saved game. Its bytes are untrusted input.
struct SavedGame {
  std::string name;
  std::string description;
  std::int64_t modifiedMs = 0;  ///< Server time, since 1970.
  std::int64_t revision = 0;
  std::vector<std::uint8_t> bytes;
};

/// Two devices have written the same saved game without seeing each other's version.
struct SavedGameConflict {
  SavedGame first;
  SavedGame second;
  /// Keeps one version and lets the opening go on. Call it once, however much later.
  std::function<void(const SavedGame& kept)> choose;
};

struct SavedGamePicker {
  std::string title;
  int maxEntries = 0;
  bool allowDelete = false;
  /// Called with the player's pick; not at all when the picker is closed.
  std::function<void(const SavedGame&)> picked;
};

/// The player's identity for scores, achievements and saved games, which is apart from the account.
/// Requests fail with `ServiceError::Unreachable` rather than wait for a connection. Answers come on the
/// main thread, never inside the call.
class GameServices {
 public:
  virtual ~GameServices() = default;

  /// False when the game has no server address.
  virtual bool Supported() const = 0;
  /// Who is signed in; nobody at the start of the program.
  virtual const std::optional<ServicesPlayer>& Player() const = 0;

  /// Signs in as the player that this device remembers.
  virtual void SignInSilently(std::function<void(bool signedIn)> done) = 0;
  /// The same, but opens `SignInDialog` when there is no such player and the server can be reached.
  virtual void SignIn(std::function<void(bool signedIn)> done) = 0;
  /// Forgets the player on this device and ends the session: nobody is signed in until the next
  /// sign-in, silent ones included.
  virtual void SignOut() = 0;
  /// A code for `Accounts::SignInWithAuthCode`. It works once, so ask anew for each sign-in.
  virtual void RequestAuthCode(ServiceAnswer<std::string> done) = 0;

  /// The two ways in which the dialog signs in. A name has 1 to 24 characters.
  virtual void CreatePlayer(const std::string& name, ServiceDone done) = 0;
  virtual void SignInWithSecretCode(const std::string& code, ServiceDone done) = 0;

  /// Each board keeps a player's best score.
  virtual void ReportScore(const std::string& board, std::int64_t score, ServiceDone done = {}) = 0;
  virtual void LoadTopScores(const std::string& board, int rows, ServiceAnswer<LeaderboardPage> done) = 0;

  /// Unlocking again is harmless.
  virtual void UnlockAchievement(const std::string& id, ServiceDone done = {}) = 0;
  /// Answers with the state of each of `ids`, in their order.
  virtual void LoadAchievements(std::vector<std::string> ids,
                                ServiceAnswer<std::vector<AchievementState>> done) = 0;

  /// Opens and reads a saved game; a missing one is created empty. `onConflict` is called for as long as
  /// there are several versions.
  virtual void OpenSavedGame(const std::string& name,
                             std::function<void(const SavedGameConflict&)> onConflict,
                             ServiceAnswer<SavedGame> done) = 0;
  /// Replaces the version `opened`.
  virtual void CommitSavedGame(const SavedGame& opened, const std::vector<std::uint8_t>& bytes,
                               const std::string& description, ServiceDone done = {}) = 0;
  virtual void DeleteSavedGame(const std::string& name, ServiceDone done = {}) = 0;
  /// The newest version of each saved game, newest first, without its bytes.
  virtual void ListSavedGames(ServiceAnswer<std::vector<SavedGame>> done) = 0;

  /// The services' three screens are drawn by the game, which sets these. The dialog calls `closed` once
  /// as it goes, whether or not it has signed in.
  Callback<void(std::function<void()> closed)> SignInDialog;
  Callback<void()> ShowAchievements;
  Callback<void(const SavedGamePicker&)> ShowSavedGamePicker;
};

}  // namespace tavomi
