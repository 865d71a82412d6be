#include "server/database/Database.h"

#include <array>

namespace tavomi::server {
namespace {

const Json kAbsent;

Location Addressed(const Request& request) { return Locate(request.Text("path", kMaxPathBytes)); }

/// A node without children is no node.
const Json& OrAbsent(const Json& value) { return value.empty() ? kAbsent : value; }

}  // namespace

Database::Database(Routes& routes, Sql& sql, const Options& options)
    : sql_(sql),
      abandonAfter_(options.abandonSeconds),
      suggestions_("suggestions", options.suggestionsPerHour, std::chrono::hours(1), sql) {
  routes.Add("db.get", this, &Database::Get);
  routes.Add("db.first", this, &Database::First);
  routes.Add("db.set", this, &Database::Set);
  routes.Add("db.update", this, &Database::Update);
  routes.Add("db.swap", this, &Database::Swap);
  routes.Add("db.listen", this, &Database::Listen);
  routes.Add("db.unlisten", this, &Database::Unlisten);
  routes.Add("db.onDisconnect", this, &Database::SetOnDisconnect);
  routes.Add("db.cancelOnDisconnect", this, &Database::CancelOnDisconnect);
}

Json Database::Get(const Request& request) {
  const Location location = Addressed(request);
  Require(access_.MayRead(location, request.session.account), kDenied);
  return tree_.Get(location);
}

Json Database::First(const Request& request) {
  const Location location = Addressed(request);
  Require(location.node == Node::Listings && !request.session.account.empty(), kDenied);
  return tree_.FirstChild(location);
}

void Database::Set(const Request& request) {
  Submit(request.session, std::array{Write{Addressed(request), OrAbsent(request.Value("value"))}});
}

void Database::Update(const Request& request) {
  const std::string& parent = request.Text("path", kMaxPathBytes);
  const Json& children = request.Value("children");
  Require(children.is_object(), kInvalid);
  Require(children.size() <= kMaxFriends, kOverLimit);
  std::vector<Write> writes;
  writes.reserve(children.size());
  for (const auto& [key, value] : children.get_ref<const Json::object_t&>()) {
    Require(key.find('/') == std::string::npos, kInvalid);
    writes.push_back({Locate(std::string(parent).append(1, '/').append(key)), OrAbsent(value)});
  }
  if (!writes.empty()) Submit(request.session, writes);
}

Json Database::Swap(const Request& request) {
  const bool unchanged = Get(request) == request.Value("expected");
  if (unchanged) Set(request);
  return {{"swapped", unchanged}, {"value", Get(request)}};
}

void Database::Listen(const Request& request) {
  listeners_.Add(request.session, request.Integer("listener"), Addressed(request));
}

void Database::Unlisten(const Request& request) {
  listeners_.Remove(request.session, request.Integer("listener"));
}

void Database::SetOnDisconnect(const Request& request) {
  const Location location = Addressed(request);
  const Json& value = request.Value("value");
  const bool suits =
      location.node == Node::Presence || location.node == Node::HostSlot || location.node == Node::ClientSlot;
  Require(suits && access_.MayWrite(location, request.Account(), value), kDenied);

  auto& values = onDisconnect_[&request.session];
  // Those for rooms that have gone since, or of an account that has signed out here, can never be written.
  std::erase_if(values, [&](const auto& old) {
    return old.first == location.path || old.second.user != request.Account() ||
           !access_.MayWrite(Locate(old.first), old.second.user, old.second.value);
  });
  Require(values.size() < kMaxDisconnectValues, kOverLimit);
  // The path is free now, so the value is made in place and never assigned over another.
  values.emplace(location.path, DisconnectValue{request.Account(), value});
}

void Database::CancelOnDisconnect(const Request& request) {
  onDisconnect_[&request.session].erase(request.Text("path", kMaxPathBytes));
}

void Database::Disconnect(const Session& session) {
  listeners_.RemoveAll(session);
  const auto values = onDisconnect_.extract(&session);
  if (!values) return;
  for (const auto& [path, planned] : values.mapped()) {
    // Only while the connection still speaks for the account that asked for it.
    if (planned.user != session.account) continue;
    const std::array write{Write{Locate(path), planned.value}};
    if (access_.MayWrite(write[0].location, planned.user, planned.value)) Apply(planned.user, write);
  }
}

void Database::Sweep() {
  const auto remove = [&](const std::vector<std::string>& paths) {
    for (const std::string& path : paths) Apply("", std::array{Write{Locate(path), kAbsent}});
  };
  remove(access_.AbandonedRooms([&](const std::string& room) { return listeners_.AnyBelow(room); },
                                abandonAfter_));
  remove(access_.DanglingEntries());
  suggestions_.Sweep();
}

void Database::Submit(const Session& session, std::span<const Write> writes) {
  for (const auto& [location, value] : writes) {
    Require(access_.MayWrite(location, session.account, value), kDenied);
    Require(access_.HasSpaceFor(location, session.account, value), kOverLimit);
    if (location.node == Node::SignedSuggestion || location.node == Node::AnonymousSuggestion) {
      suggestions_.Spend(session.address);
    }
  }
  Apply(session.account, writes);
  for (const auto& [location, value] : writes) {
    if (location.node == Node::ProfileField && location.Key() == "id" && !value.is_null())
      GiveUserNumber(location);
  }
}

void Database::Apply(const std::string& user, std::span<const Write> writes) {
  std::vector<const Location*> written;
  const auto applyAll = [&] {
    for (const Write& write : writes) {
      if (ApplyOne(user, write)) written.push_back(&write.location);
    }
  };
  if (writes.front().location.Stored()) {
    sql_.Atomically(applyAll);
  } else {
    applyAll();
  }
  listeners_.Notify(written);
}

bool Database::ApplyOne(const std::string& user, const Write& write) {
  const auto& [location, value] = write;
  access_.Record(location, user, value);
  if (value.is_null()) return tree_.Erase(location);
  if (location.node != Node::Slots) {
    tree_.Put(location, value);
    return true;
  }
  for (const auto& [slot, marker] : value.items()) tree_.Put(Locate(location.path + '/' + slot), marker);
  return true;
}

/// An account keeps its number for good, so asking again uses none up and breaks nobody's friend list.
void Database::GiveUserNumber(const Location& id) {
  Location index;
  sql_.Atomically([&] {
    const char* lookUp = "SELECT number FROM user_numbers WHERE account = $1";
    if (sql_.Integer(lookUp, id.owner) == 0)
      sql_.Run("INSERT INTO user_numbers (account) VALUES ($1)", id.owner);
    const std::int64_t number = sql_.Integer(lookUp, id.owner);
    index = Locate("Users/Userlist/" + std::to_string(number));
    tree_.Put(index, id.owner);
    tree_.Put(id, number);
  });
  for (const Location* written : {&std::as_const(index), &id}) listeners_.Notify({&written, 1});
}

}  // namespace tavomi::server
