#pragma once

#include "platform/online/GameServices.h"
#include "platform/online/remote/Connection.h"
#include "platform/online/remote/Credentials.h"

namespace tavomi {

/// Keeps the player's secret code, and signs in with it again on every new connection.
class RemoteGameServices final : public GameServices {
 public:
  RemoteGameServices(Connection& connection, Credentials& credentials, bool supported);

  bool Supported() const override { return supported_; }
  const std::optional<ServicesPlayer>& Player() const override { return player_; }
  void SignInSilently(std::function<void(bool)> done) override;
  void SignIn(std::function<void(bool)> done) override;
  void SignOut() override;
  void RequestAuthCode(ServiceAnswer<std::string> done) override;
  void CreatePlayer(const std::string& name, ServiceDone done) override;
  void SignInWithSecretCode(const std::string& code, ServiceDone done) override;
  void ReportScore(const std::string& board, std::int64_t score, ServiceDone done) override;
  void LoadTopScores(const std::string& board, int rows, ServiceAnswer<LeaderboardPage> done) override;
  void UnlockAchievement(const std::string& id, ServiceDone done) override;
  void LoadAchievements(std::vector<std::string> ids,
                        ServiceAnswer<std::vector<AchievementState>> done) override;
  void OpenSavedGame(const std::string& name, std::function<void(const SavedGameConflict&)> onConflict,
                     ServiceAnswer<SavedGame> done) override;
  void CommitSavedGame(const SavedGame& opened, const std::vector<std::uint8_t>& bytes,
                       const std::string& description, ServiceDone done) override;
  void DeleteSavedGame(const std::string& name, ServiceDone done) override;
  void ListSavedGames(ServiceAnswer<std::vector<SavedGame>> done) override;

 private:
  using Json = Connection::Json;

  /// `conflicts` have been settled so far in this opening.
  void Open(const std::string& name, const std::function<void(const SavedGameConflict&)>& onConflict,
            const ServiceAnswer<SavedGame>& done, int conflicts);
  /// For requests that answer with the player who is now signed in.
  void Become(const char* operation, Json arguments, ServiceDone done);
  void Call(const char* operation, Json arguments, Connection::Handler done);

  Tracked tracked_;
  Connection& connection_;
  Credentials& credentials_;
  bool supported_;
  std::optional<ServicesPlayer> player_;
};

}  // namespace tavomi
