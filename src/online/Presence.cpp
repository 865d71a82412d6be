/*
 * Keeps the player's online mark in the database. The server holds an order to write the offline
 * mark if the connection ends, and a proper sign-off withdraws that order and writes the mark
 * itself.
 */
#include "online/Presence.h"

#include "core/network/OperationTimeout.h"
#include "online/BackendManager.h"
#include "online/base/Backend.h"

namespace tavomi {

using backend::Db;

void Presence::SignOn() const {
  if (!backend_.account.SignedIn() || !backend_.connection.iAmOnline) return;
  const std::string path = backend::PresencePath(backend_.account.GetCurrentUserId());
  // Goes before the online mark, so that a connection lost between the two calls cannot leave the
  // player shown as online.
  Db().SetOnDisconnect(path, backend::kOffline);
  Db().Set(path, backend::kOnline, backend::LogFailure("show the player as online"));
}

void Presence::SignOff(const std::function<void()>& done) {
  if (!backend_.connection.iAmOnline) return done();
  const AccountSession& account = backend_.account;
  const std::string path = backend::PresencePath(account.GetCurrentUserId());
  Db().CancelOnDisconnect(path);
  Db().Set(path, backend::kOffline, account.WhileSignedIn([done](ServiceError) { done(); }));
  // A silent server must not keep the player signed in.
  After(OperationTimeout::kSeconds, account.WhileSignedIn(done));
}

}  // namespace tavomi
