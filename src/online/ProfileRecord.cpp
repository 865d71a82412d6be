/*
 * Brings the signed-in player's database record in line with the device and finds the user number
 * that completes the sign-in. The read in `CheckIfCurrentUserExistsOnDB` leads to one of three
 * ways: a record with a positive id is updated and accepted at once, one without an id is written
 * with an id of 0, and one with an unusable id has it removed first. After an id of 0 is written,
 * a listener waits for the server's number. Both ways of getting a number end in `CompleteSignIn`.
 */
#include "online/ProfileRecord.h"

#include <limits>

#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "online/BackendFriendMatch.h"
#include "online/BackendManager.h"
#include "online/base/Backend.h"
#include "platform/CrashReporter.h"

namespace tavomi {
namespace {

using backend::Db;

constexpr const char* kIdListener = "user number";

std::string IdPath(const std::string& userId) { return backend::RecordPath(userId) + "/id"; }

}  // namespace

void ProfileRecord::CheckIfCurrentUserExistsOnDB() {
  Db().Get(Path(), backend_.account.WhileSignedIn([this](ServiceError error, const DbSnapshot& record) {
    backend::LogFailure("read the profile record")(error);
    error == ServiceError::None ? OnRecordRead(record.value) : AccountSession::SignOutNow();
  }));
}

void ProfileRecord::Forget(const std::string& userId) {
  // Back to -1, so that the next account does not start with this one's number.
  myUserNumber = -1;
  Db().Unlisten(IdPath(userId), kIdListener);
}

void ProfileRecord::ChangeUserNameOnDatabase(const std::string& name) { Write({{"Username", name}}); }

void ProfileRecord::UpdateGamesOnUserData(bool won, int count) { Write({{won ? "Won" : "Lost", count}}); }

void ProfileRecord::OnRecordRead(const DbValue& stored) {
  if (!stored["id"].Exists()) return AddUserToDatabase();
  // An id that does not read as an integer becomes 0 here, and so is removed and asked for anew
  // like a stored 0.
  const std::int64_t number = stored["id"].Integer().value_or(0);
  if (number <= 0) return TryReAssignUserID();

  std::vector<DbChild> changed = LocalValues();
  // Drops the values that the record already has. With 4 wins stored, 5 on the device and the rest
  // equal, just "Won" is written. The sign-in does not wait for this write.
  std::erase_if(changed, [&](const DbChild& local) { return stored[local.key] == local.value; });
  if (!changed.empty()) Write(changed);
  CompleteSignIn(number);
}

void ProfileRecord::AddUserToDatabase() {
  std::vector<DbChild> values = LocalValues();
  values.push_back({"id", 0});
  // Listening starts after the write has succeeded, as there is no number to wait for without it.
  WriteOrSignOut(values, [this] {
    Db().Listen(IdPath(backend_.account.GetCurrentUserId()), kIdListener, DbEvent::Value,
                [this](ServiceError error, const DbSnapshot& id) {
                  if (error == ServiceError::None) return OnIdAssigned(id.value);
                  crash::Notify("OnIdAssigned failed with error: " + std::string(Describe(error)));
                });
  });
}

// The server gives a number only to an "id" of 0 that was absent before.
void ProfileRecord::TryReAssignUserID() {
  WriteOrSignOut({{"id", DbValue()}}, [this] { AddUserToDatabase(); });
}

void ProfileRecord::OnIdAssigned(const DbValue& id) {
  const std::optional<std::int64_t> number = id.Integer();
  if (!number) return crash::Notify("OnIdAssigned failed to parse value to number!");
  // The listener can bring the 0 that was just written, so it stays in place until a positive
  // number comes. Of 0 and then 1204, the first returns here and the second completes the sign-in.
  if (*number <= 0) return;
  Db().Unlisten(IdPath(backend_.account.GetCurrentUserId()), kIdListener);
  // The property takes an int. A number above 2147483647 is left out of it, but still completes
  // the sign-in in its full 64 bits.
  if (*number <= std::numeric_limits<int>::max()) {
    AnalyticsManager::SetUserProperty(UserProperty::Versus_ID, static_cast<int>(*number));
  }
  CompleteSignIn(*number);
}

void ProfileRecord::CompleteSignIn(std::int64_t number) {
  // Set before the callbacks run, so that they can read it.
  myUserNumber = number;
  BackendFriendMatch::Instance().invitations.StartInvitationListener(backend_.account.GetCurrentUserId());
  UserNumRetrieved.CallOnce();
  backend_.account.MenuLoginCallback.CallOnce(true);
}

std::vector<DbChild> ProfileRecord::LocalValues() const {
  DataControl& data = Data();
  return {{"Username", backend_.account.myDisplayname},
          {"Won", data.profile.Crowns},
          {"Lost", data.profile.TmLost},
          {"IsChicken", data.UserIsChicken(/*ignoreTempChicken=*/true) ? "yes" : "no"}};
}

std::string ProfileRecord::Path() const { return backend::RecordPath(backend_.account.GetCurrentUserId()); }

void ProfileRecord::Write(const std::vector<DbChild>& values) const {
  if (backend_.account.SignedIn()) Db().Update(Path(), values, backend::LogFailure("update the profile"));
}

void ProfileRecord::WriteOrSignOut(const std::vector<DbChild>& values, std::function<void()> written) const {
  Db().Update(Path(), values,
              backend_.account.WhileSignedIn([written = std::move(written)](ServiceError error) {
                // Unlike `Write`, a failure here ends the session, because the user number cannot
                // be had without these writes.
                backend::LogFailure("write the profile record")(error);
                error == ServiceError::None ? written() : AccountSession::SignOutNow();
              }));
}

}  // namespace tavomi
