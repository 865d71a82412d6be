#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Signal.h"
#include "platform/online/DbValue.h"

namespace tavomi {

class BackendManager;

/// What friends see of the player: name, wins, losses, the quitter's mark, and the user number by which they
/// add the player. The server gives out the number, and a sign-in is complete when it is known.
class ProfileRecord {
 public:
  explicit ProfileRecord(BackendManager& backend) : backend_(backend) {}

  /// At each sign-in: creates the record or brings it up to date. A failure signs the account out.
  void CheckIfCurrentUserExistsOnDB();
  /// At the sign-out of that account.
  void Forget(const std::string& userId);

  void ChangeUserNameOnDatabase(const std::string& name);
  void UpdateGamesOnUserData(bool won, int count);

  /// -1 until it is known.
  std::int64_t myUserNumber = -1;
  /// Called once, when the number becomes known.
  Callback<void()> UserNumRetrieved;

 private:
  void OnRecordRead(const DbValue& stored);
  void AddUserToDatabase();
  void TryReAssignUserID();
  void OnIdAssigned(const DbValue& id);
  void CompleteSignIn(std::int64_t number);

  std::vector<DbChild> LocalValues() const;
  std::string Path() const;
  void Write(const std::vector<DbChild>& values) const;
  void WriteOrSignOut(const std::vector<DbChild>& values, std::function<void()> written) const;

  BackendManager& backend_;
};

}  // namespace tavomi
