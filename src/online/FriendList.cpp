/*
 * Keeps the account's friends in memory as shared entries, loaded from the server on first need
 * and then watched for presence. Work that needs the list waits in WhenLoaded, where one read
 * serves all who ask meanwhile. A load reads the record of each friend and lists them only once
 * the last answer is in. Server answers are silenced when the account signs out, and wrapped
 * caller answers when the backend manager resets its callbacks. Forget brings the list back to its
 * unloaded state.
 */
#include "online/FriendList.h"

#include <limits>

#include "core/profile/DataControl.h"
#include "online/BackendFriendMatch.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "online/base/Backend.h"
#include "online/ports/VersusLobby.h"

namespace tavomi {
namespace {

using backend::Db;
using backend::LogFailure;

constexpr const char* kPresenceListener = "friend";
/// The server keeps no more for an account; a list beyond it is not the server's word, and would read every
/// record at once.
constexpr std::size_t kMaxFriends = 500;

// Without a record the name becomes "-" and the number 0, and ReadFriend takes such a number as
// unusable. A match count that does not fit an int is dropped: 3000000000 gives 0.
FriendReference FriendFromRecord(const std::string& friendId, const DbValue& record, const DbValue& games) {
  const std::int64_t played = games.Integer().value_or(0);
  return {.friendId = friendId,
          .friendName = record["Username"].Exists() ? backend::ShownName(record["Username"].Text()) : "-",
          .friendNumber = record["id"].Integer().value_or(0),
          .won = record["Won"].Integer().value_or(0),
          .lost = record["Lost"].Integer().value_or(0),
          .isChicken = record["IsChicken"].Text() == "yes",
          .timesPlayedWith =
              played > 0 && played <= std::numeric_limits<int>::max() ? static_cast<int>(played) : 0};
}

void StopCheckingPresence(const std::string& friendId) {
  Db().Unlisten(backend::PresencePath(friendId), kPresenceListener);
}

}  // namespace

void FriendList::LoadFriendList(Callback<void(bool)> answer) {
  // Checked although WhenLoaded checks as well, because that answers true for a loaded list even
  // when offline.
  if (!CanAsk()) return answer(false);
  WhenLoaded(backend_.UntilReset(std::move(answer)));
}

void FriendList::GetFriendList(Callback<void(const std::optional<Friends>&)> answer) {
  if (loaded_) return answer(Loaded());
  WhenLoaded([this, answer = backend_.UntilReset(std::move(answer))](bool) {
    answer(entries_.empty() ? std::nullopt : std::optional(Loaded()));
  });
}

void FriendList::AddFriendFromNumber(std::int64_t number, Callback<void(const Friend&)> answer) {
  LookUpNumber(number, [this, answer = backend_.UntilReset(std::move(answer))](const std::string& userId) {
    // The lookup waits for the list, so Find sees the stored friends. A number without an owner
    // and a friend already listed both answer null.
    if (userId.empty() || Find(userId)) return answer(nullptr);
    AddFriendToList(userId, answer);
  });
}

void FriendList::AddFriendAtMidGame(Callback<void(bool)> answer) {
  if (currentOpponentUserNum <= 0 || currentOpponentIsInFriendlist) return answer(false);
  const auto told = backend_.UntilReset(std::move(answer));
  const auto added = [=, this, number = currentOpponentUserNum](const Friend& entry) {
    // The opponent may have changed while the server was asked. If 12 was added but the current
    // number is 34, the caller still hears true and the flag stays as it is.
    if (entry && number == currentOpponentUserNum) currentOpponentIsInFriendlist = true;
    told(entry != nullptr);
  };
  LookUpNumber(currentOpponentUserNum,
               [=, this, seated = backend_.room.OpponentId()](const std::string& userId) {
                 // The number is only the opponent's word; the slot is the server's.
                 if (userId.empty() || (!seated.empty() && userId != seated)) return told(false);
                 // A friend who is listed already counts as added here, unlike in
                 // AddFriendFromNumber.
                 Find(userId) ? added(Find(userId)) : AddFriendToList(userId, added);
               });
}

void FriendList::DeleteFriendsFromList(const std::vector<std::string>& friendIds,
                                       Callback<void(bool)> answer) {
  // One bad id refuses the whole request before anything is written. The empty list needs its own
  // test, since all_of is true for it.
  if (!CanAsk() || friendIds.empty() || !std::ranges::all_of(friendIds, backend::IsKey)) return answer(false);
  std::vector<DbChild> removals;
  removals.reserve(friendIds.size());
  // An empty value removes the child.
  for (const std::string& friendId : friendIds) removals.push_back({friendId, {}});
  const auto told = backend_.UntilReset(std::move(answer));
  Db().Update(Path(), removals, backend_.account.WhileSignedIn([=, this](ServiceError error) {
    LogFailure("delete friends")(error);
    if (error != ServiceError::None) return told(false);
    // The local list changes only after the server has agreed. For an id that is not listed Find
    // gives null, which matches nothing, as Append keeps null out of `entries_`.
    for (const std::string& friendId : friendIds) {
      StopCheckingPresence(friendId);
      std::erase(entries_, Find(friendId));
    }
    told(true);
  }));
}

void FriendList::CheckFriendsDataAndPresence(const std::vector<std::string>& userIds,
                                             Callback<void(bool)> answer) {
  std::vector<DbChild> players;
  for (const std::string& userId : userIds) {
    // The 0 is the match count for players not listed yet; Append leaves those who are listed, and
    // their counts, alone. Nothing is written to the account's stored friends.
    if (backend::IsKey(userId)) players.push_back({userId, 0});
  }
  WhenLoaded([=, this, told = backend_.UntilReset(std::move(answer))](bool loaded) {
    if (!loaded) return told(false);
    CheckAllFriendsDataAndPresence(DbValue::Map(players), [told] { told(true); });
  });
}

void FriendList::CheckIfCurrentOpponentIsInFriendsList() {
  currentOpponentIsInFriendlist = false;
  WhenLoaded([this](bool loaded) {
    // Read when the list is there and not when it was asked for, so the answer is about whoever
    // sits opposite by then.
    const CurrentRoom& room = backend_.room;
    if (!loaded || room.OpponentId().empty()) return;
    currentOpponentIsInFriendlist = Find(room.OpponentId()) != nullptr;
    if (room.IsFriendMatch() && !currentOpponentIsInFriendlist) Lobby()->ShowAddCurOpponentAsFriendButton();
  });
}

void FriendList::UpdateNumOfGamesWithFriend(const std::string& friendId) {
  WhenLoaded([this, friendId](bool) {
    const Entry entry = Find(friendId);
    if (!entry) return;
    // The total is raised locally first and then written whole. If the write fails, that is only
    // logged and the local count stays raised.
    AddToTotal(entry->timesPlayedWith, 1);
    Db().Set(Path() + '/' + friendId, std::to_string(entry->timesPlayedWith),
             LogFailure("count the match with a friend"));
  });
}

int FriendList::GetNumOfGamesWithFriend(const std::string& friendId) const {
  const Entry entry = Find(friendId);
  return entry ? entry->timesPlayedWith : 0;
}

int FriendList::GetFriendMatchesCount() const {
  int total = 0;
  for (const Entry& entry : entries_) AddToTotal(total, entry->timesPlayedWith);
  return total;
}

// Ends the watching alone; the entries stay listed with the last status they had.
void FriendList::StopCheckingAllFriendsPresence() const {
  for (const Entry& entry : entries_) StopCheckingPresence(entry->friendId);
}

void FriendList::Forget() {
  // Needs the entries to know which paths to stop watching, so it comes before they are cleared.
  StopCheckingAllFriendsPresence();
  entries_.clear();
  // Dropped without an answer. Left in place, they would make the next WhenLoaded believe that a
  // read is still running.
  waiters_.clear();
  loaded_ = false;
}

bool FriendList::CanAsk() const { return backend_.account.SignedIn() && backend_.connection.iAmOnline; }

std::string FriendList::Path() const { return backend::FriendsPath(backend_.account.GetCurrentUserId()); }

FriendList::Entry FriendList::Find(const std::string& friendId) const {
  const auto found = std::ranges::find(entries_, friendId, &FriendReference::friendId);
  return found == entries_.end() ? nullptr : *found;
}

void FriendList::WhenLoaded(std::function<void(bool)> waiter) {
  // Answers inside the call: true with a loaded list, false when the server cannot be asked.
  if (loaded_ || !CanAsk()) return waiter(loaded_);
  waiters_.push_back(std::move(waiter));
  // Only the first waiter starts the read. Three calls before the answer make one request and
  // three answers.
  if (waiters_.size() > 1) return;
  Db().Get(Path(), backend_.account.WhileSignedIn([this](ServiceError error, const DbSnapshot& stored) {
    LogFailure("read the friends")(error);
    // The load is finished after an error too, so that the waiters hear false and a later call can
    // try again.
    CheckAllFriendsDataAndPresence(stored.value, [=, this] { FinishLoading(error == ServiceError::None); });
  }));
}

void FriendList::CheckAllFriendsDataAndPresence(const DbValue& friends, const std::function<void()>& done) {
  std::vector<DbChild> listed;
  for (const DbChild& child : friends.Children()) {
    if (listed.size() == kMaxFriends) break;
    // A key that is no account's id would make another path of the record's.
    if (backend::IsKey(child.key)) listed.push_back(child);
  }
  // With nobody to read no answer would ever complete the count, so `done` is called here.
  if (listed.empty()) return done();
  const auto answers = std::make_shared<std::vector<Entry>>();
  for (const auto& [friendId, games] : listed) {
    // `expected` counts the keys that passed the filter, and an unreadable friend still adds a
    // null answer. With three friends, one of them unreadable, the third answer completes the set
    // and two are listed.
    ReadFriend(friendId, games, [=, this, expected = listed.size()](const Entry& entry) {
      answers->push_back(entry);
      if (answers->size() < expected) return;
      for (const Entry& read : *answers) Append(read, /*loading=*/true);
      done();
    });
  }
}

void FriendList::FinishLoading(bool success) {
  loaded_ = success;
  // The waiters are moved out first, because one of them may call WhenLoaded again, which after a
  // failure adds to `waiters_` and starts a new read.
  for (const auto& waiter : std::exchange(waiters_, {})) waiter(success);
}

void FriendList::ReadFriend(const std::string& friendId, const DbValue& games,
                            const std::function<void(Entry)>& done) const {
  Db().Get(backend::RecordPath(friendId),
           backend_.account.WhileSignedIn([=](ServiceError error, const DbSnapshot& record) {
             LogFailure("read a friend's record")(error);
             const auto entry =
                 std::make_shared<FriendReference>(FriendFromRecord(friendId, record.value, games));
             // A positive user number is what marks a record as usable; otherwise the caller gets
             // null.
             done(entry->friendNumber > 0 ? entry : nullptr);
           }));
}

void FriendList::Append(const Entry& entry, bool loading) {
  // Keeps two rules that the other methods rely on: no null entries, and one entry for each id.
  if (!entry || Find(entry->friendId)) return;
  entries_.push_back(entry);
  Db().Listen(
      backend::PresencePath(entry->friendId), kPresenceListener, DbEvent::Value,
      [this, entry, first = std::make_shared<bool>(loading)](ServiceError error, const DbSnapshot& presence) {
        LogFailure("watch a friend")(error);
        // For a friend from a load, the first report is the state found and later ones are
        // changes. For one added afterwards, even the first counts as a change.
        HandleFriendStatus(entry, presence.value, /*found=*/std::exchange(*first, false));
      });
}

void FriendList::HandleFriendStatus(const Entry& entry, const DbValue& presence, bool found) const {
  const bool online = presence.Text() == backend::kOnline;
  // Stores the new state and goes on only if it differs from the old one.
  if (std::exchange(entry->online, online) == online) return;
  // The lobby is offered changes in both directions, and its true ends the matter. Only a friend
  // who has just come online, outside the versus scene and while the player has lives, leads to a
  // notice.
  if (Lobby()->FriendPresenceChangedWhileOnFriendPanel(*entry)) return;
  if (!online || found || InVersusScene() || !Data().UserHasLives()) return;
  BackendFriendMatch::Instance().invitations.NotifyFriendIsOnline(entry);
}

void FriendList::LookUpNumber(std::int64_t number, const std::function<void(const std::string&)>& done) {
  // Needed besides WhenLoaded, which lets a loaded list through even when offline.
  if (!CanAsk()) return done("");
  WhenLoaded([=, this](bool loaded) {
    if (!loaded) return done("");
    Db().Get("Users/Userlist/" + std::to_string(number),
             backend_.account.WhileSignedIn([done](ServiceError error, const DbSnapshot& owner) {
               LogFailure("look up a user number")(error);
               // The owner's id goes into paths later, so anything that is no key is answered like
               // an unknown number, with an empty text.
               done(backend::IsKey(owner.value.Text()) ? owner.value.Text() : "");
             }));
  });
}

void FriendList::AddFriendToList(const std::string& friendId,
                                 const std::function<void(const Friend&)>& done) {
  // A friend whose record could not be read at the load is stored but not listed, and keeps the count.
  const auto keepOrStart = [](const DbValue& games) {
    // A stored count of "7" is left alone by the empty optional, while a missing one starts at
    // "0".
    return games.Exists() ? std::nullopt : std::optional<DbValue>("0");
  };
  const auto list = [=, this](const Entry& entry) {
    Append(entry, /*loading=*/false);
    // Looked up again, because another request may have listed the friend meanwhile and Append
    // then keeps that entry. It is null if the record was unusable and no entry exists.
    done(Find(friendId));
  };
  Db().RunTransaction(Path() + '/' + friendId, keepOrStart,
                      backend_.account.WhileSignedIn([=, this](ServiceError error, const DbSnapshot& games) {
                        LogFailure("add a friend")(error);
                        error == ServiceError::None ? ReadFriend(friendId, games.value, list) : done(nullptr);
                      }));
}

}  // namespace tavomi
