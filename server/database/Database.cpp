#include "server/database/Database.h"

#include <array>

#include "engine/base/Log.h"

namespace tavomi::server {
namespace {

const Json kAbsent;

Location Addressed(const Request& request) { return Locate(request.Text("path", kMaxPathBytes)); }

/// A node without children is no node.
const Json& OrAbsent(const Json& value) { return value.empty() ? kAbsent : value; }

/// The copy of memory for a process that joins is made of changes of these kinds, which no process
/// publishes.
constexpr auto kLeaves = static_cast<Change::Kind>('L');
constexpr auto kRoom = static_cast<Change::Kind>('R');
constexpr auto kEntry = static_cast<Change::Kind>('E');
constexpr auto kConnection = static_cast<Change::Kind>('K');

}  // namespace

Database::Database(Routes& routes, Sql& sql, const Options& options, Workers& workers,
                   Connections connections)
    : sql_(sql),
      abandonAfter_(options.abandonSeconds),
      suggestions_("suggestions", options.suggestionsPerHour, std::chrono::hours(1), sql),
      connections_(std::move(connections)) {
  listeners_.Limit(options.listenersPerAccount, options.listenersPerAddress);
  routes.Add("db.get", this, &Database::Get);
  routes.Add("db.first", this, &Database::First);
  routes.Add("db.set", this, &Database::Set);
  routes.Add("db.update", this, &Database::Update);
  routes.Add("db.swap", this, &Database::Swap);
  routes.Add("db.listen", this, &Database::Listen);
  routes.Add("db.unlisten", this, &Database::Unlisten);
  routes.Add("db.onDisconnect", this, &Database::SetOnDisconnect);
  routes.Add("db.cancelOnDisconnect", this, &Database::CancelOnDisconnect);
  Order::Apply apply = [this](const Change& change) { return Apply(change); };
  if (options.database.empty()) {
    order_ = LocalOrder(std::move(apply));
  } else {
    order_ = PostgresOrder(options, sql_,
                           {std::move(apply), [this] { return CopyMemory(); },
                            [this](std::string_view copy) { RestoreMemory(copy); },
                            [this] {
                              connections_.expelAll();
                              Forget();
                            },
                            workers});
  }
}

Outcome Database::Get(const Request& request) { return ReadInTurn(request, Addressed(request), false); }

Outcome Database::First(const Request& request) { return ReadInTurn(request, Addressed(request), true); }

Outcome Database::ReadInTurn(const Request& request, const Location& location, bool first) {
  // Another process may have answered a write that this one has yet to apply.
  if (!order_->Shared() || location.Stored()) return Read(location, request.session.account, first);
  Change change = Made(Change::Kind::Read, request.session);
  change.user = request.session.account;
  if (first) change.text = "first";
  change.items.emplace_back(location.path, nullptr);
  return order_->Publish(std::move(change));
}

Json Database::Read(const Location& location, const std::string& user, bool first) const {
  if (first) {
    Require(location.node == Node::Listings && !user.empty(), kDenied);
    return tree_.FirstChild(location);
  }
  Require(access_.MayRead(location, user), kDenied);
  return tree_.Get(location);
}

Outcome Database::Set(const Request& request) {
  return Submit(request.session, std::array{Write{Addressed(request), OrAbsent(request.Value("value"))}});
}

Outcome Database::Update(const Request& request) {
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
  if (writes.empty()) return Json();
  return Submit(request.session, writes);
}

Outcome Database::Swap(const Request& request) {
  const Location location = Addressed(request);
  const Json& expected = request.Value("expected");
  const Json& value = OrAbsent(request.Value("value"));
  if (location.Stored()) {
    Require(access_.MayRead(location, request.session.account), kDenied);
    return SwapStored(request.session, location, expected, value);
  }
  Change change = Made(Change::Kind::Swap, request.session);
  change.user = request.session.account;
  change.text = expected.dump();
  change.items.emplace_back(location.path, value);
  return order_->Publish(std::move(change));
}

void Database::Listen(const Request& request) {
  const std::int64_t id = request.Integer("listener");
  Location location = Addressed(request);
  if (!order_->Shared() || !location.Stored())
    return listeners_.Add(request.session, id, std::move(location));
  // What is stored may be ahead of what this process has heard of: the listener starts from the value at
  // one place in the order, and hears each write after it, in its turn.
  Require(access_.MayRead(location, request.session.account), kDenied);
  std::string value;
  const std::int64_t place = order_->AtOnePlace(sql_, [&] { value = tree_.GetText(location); });
  listeners_.Add(request.session, id, std::move(location), place, &value);
}

void Database::Unlisten(const Request& request) {
  listeners_.Remove(request.session, request.Integer("listener"));
}

Outcome Database::SetOnDisconnect(const Request& request) {
  const Location location = Addressed(request);
  const Json& value = request.Value("value");
  const bool suits =
      location.node == Node::Presence || location.node == Node::HostSlot || location.node == Node::ClientSlot;
  Require(suits, kDenied);
  Change change = Made(Change::Kind::Keep, request.session);
  change.user = request.Account();
  change.items.emplace_back(location.path, value);
  return order_->Publish(std::move(change));
}

Outcome Database::CancelOnDisconnect(const Request& request) {
  Change change = Made(Change::Kind::Cancel, request.session);
  change.items.emplace_back(request.Text("path", kMaxPathBytes), nullptr);
  return order_->Publish(std::move(change));
}

Outcome Database::Hello(const Session& session, const std::string& instance) {
  Change change = Made(Change::Kind::Hello, session);
  change.text = instance;
  return order_->Publish(std::move(change));
}

void Database::AccountChanged(const Session& session) {
  // Only what it left behind needs the account, and a value that it leaves behind tells its account.
  const auto known = known_.find({order_->Process(), session.id});
  if (known == known_.end() || known->second.values.empty()) return;
  Change change = Made(Change::Kind::Account, session);
  change.user = session.account;
  Tell(std::move(change));
}

void Database::Disconnect(const Session& session) {
  listeners_.RemoveAll(session);
  Change change = Made(Change::Kind::Disconnect, session);
  change.user = session.account;
  Tell(std::move(change));
}

std::int64_t Database::AnnounceSignOut(const std::string& account, const std::string& tokenHash) {
  Change change{Change::Kind::SignOut};
  change.user = account;
  change.text = tokenHash;
  return order_->Announce(sql_, change);
}

Outcome Database::SignedOut(std::int64_t ticket, const std::string& account, const std::string& tokenHash) {
  if (order_->Shared()) return order_->AnnouncedEverywhere(ticket, Json());
  connections_.signOut(account, tokenHash);
  return Json();
}

Outcome Database::Settled() { return order_->Settled(); }

void Database::Sweep() {
  order_->Sweep();
  // A room that was seen in use lately needs no look, which keeps a sweep short.
  Change watched{Change::Kind::Watched};
  for (std::string& room : access_.UnwatchedFor(abandonAfter_ / 2)) {
    if (listeners_.AnyBelow(room)) watched.items.emplace_back(std::move(room), nullptr);
  }
  if (!watched.items.empty()) Tell(std::move(watched));
  if (order_->Leads()) {
    Change removed{Change::Kind::Remove};
    for (std::string& room : access_.UnwatchedFor(abandonAfter_)) {
      // Its own notice that it watches the room may not have come back yet.
      if (!listeners_.AnyBelow(room)) removed.items.emplace_back(std::move(room), nullptr);
    }
    for (std::string& entry : access_.DanglingEntries())
      removed.items.emplace_back(std::move(entry), nullptr);
    if (!removed.items.empty()) Tell(std::move(removed));
  }
  suggestions_.Sweep();
}

Outcome Database::Submit(const Session& session, std::span<const Write> writes) {
  if (!writes.front().location.Stored()) {
    // On its own, a process needs no change to travel: this is the relay of every match.
    if (!order_->Shared()) {
      ApplyChecked(session.account, writes);
      return Json();
    }
    // The rights are those of the moment when the write takes its turn, which this process may not have
    // reached yet: it checks them then, as every process does.
    Change change = Made(Change::Kind::Write, session);
    change.user = session.account;
    for (const auto& [location, value] : writes) change.items.emplace_back(location.path, value);
    return order_->Publish(std::move(change));
  }
  for (const auto& [location, value] : writes) {
    Require(access_.MayWrite(location, session.account, value), kDenied);
    Require(access_.HasSpaceFor(location, session.account, value), kOverLimit);
    if (location.node == Node::SignedSuggestion || location.node == Node::AnonymousSuggestion) {
      suggestions_.Spend(session.address);
    }
  }
  Outcome outcome = Store(session.account, writes);
  // Its announcement comes after the write's, so that the answer waits for both.
  for (const auto& [location, value] : writes) {
    if (location.node == Node::ProfileField && location.Key() == "id" && !value.is_null())
      outcome = GiveUserNumber(location, Json());
  }
  return outcome;
}

Outcome Database::SwapStored(const Session& session, const Location& location, const Json& expected,
                             const Json& value) {
  bool unchanged = false;
  const std::array writes{Write{location, value}};
  Written written;
  sql_.Atomically([&] {
    // Two processes that swap one node at once take turns.
    sql_.LockUntilCommit(location.path);
    unchanged = tree_.Get(location) == expected;
    if (!unchanged) return;
    Require(access_.MayWrite(location, session.account, value), kDenied);
    Require(access_.HasSpaceFor(location, session.account, value), kOverLimit);
    if (location.node == Node::SignedSuggestion || location.node == Node::AnonymousSuggestion) {
      suggestions_.Spend(session.address);
    }
    written = StoreInTransaction(session.account, writes);
  });
  Json answer{{"swapped", unchanged}, {"value", tree_.Get(location)}};
  // The number is announced after the swap, so that the answer waits for both.
  if (unchanged && location.node == Node::ProfileField && location.Key() == "id" && !value.is_null()) {
    Told(written, nullptr);
    return GiveUserNumber(location, std::move(answer));
  }
  return Told(written, std::move(answer));
}

Outcome Database::Store(const std::string& user, std::span<const Write> writes) {
  Written written;
  sql_.Atomically([&] { written = StoreInTransaction(user, writes); });
  return Told(written, Json());
}

Database::Written Database::StoreInTransaction(const std::string& user, std::span<const Write> writes) {
  Written written;
  Change stored{Change::Kind::Stored};
  for (const Write& write : writes) {
    if (!ApplyOne(user, write)) continue;
    written.locations.push_back(&write.location);
    stored.items.emplace_back(write.location.path, write.value);
  }
  if (!written.locations.empty()) written.ticket = order_->Announce(sql_, stored);
  return written;
}

Outcome Database::Told(const Written& written, Json answer) {
  if (written.locations.empty()) return answer;
  if (!order_->Shared()) {
    listeners_.Notify(written.locations);
    return answer;
  }
  return order_->Announced(written.ticket, std::move(answer));
}

/// An account keeps its number for good, so asking again uses none up and breaks nobody's friend list.
Outcome Database::GiveUserNumber(const Location& id, Json answer) {
  Location index;
  std::int64_t number = 0;
  Written written;
  sql_.Atomically([&] {
    sql_.Run("INSERT INTO user_numbers (account) VALUES ($1) ON CONFLICT (account) DO NOTHING", id.owner);
    number = sql_.Integer("SELECT number FROM user_numbers WHERE account = $1", id.owner);
    index = Locate("Users/Userlist/" + std::to_string(number));
    tree_.Put(index, id.owner);
    tree_.Put(id, number);
    Change stored{Change::Kind::Stored};
    stored.items = {{index.path, id.owner}, {id.path, number}};
    written.ticket = order_->Announce(sql_, stored);
  });
  if (order_->Shared()) return order_->Announced(written.ticket, std::move(answer));
  for (const Location* location : {&std::as_const(index), &id}) listeners_.Notify({&location, 1});
  return answer;
}

Json Database::Apply(const Change& change) {
  using Kind = Change::Kind;
  const ConnectionKey key{change.process, change.session};
  std::vector<Location> locations;
  std::vector<Write> writes;
  locations.reserve(change.items.size());
  writes.reserve(change.items.size());
  for (const auto& [path, value] : change.items)
    writes.push_back({locations.emplace_back(Locate(path)), value});
  switch (change.kind) {
    case Kind::Write:
      Require(!writes.empty(), kInvalid);
      ApplyChecked(change.user, writes);
      return Json();
    case Kind::Swap: Require(writes.size() == 1, kInvalid); return ApplySwap(change, writes.front());
    case Kind::Remove:
      for (const Write& write : writes) ApplyInMemory("", {&write, 1});
      return Json();
    case Kind::Watched:
      for (const auto& [path, value] : change.items) access_.Watched(path);
      return Json();
    case Kind::Hello: ApplyHello(change); return Json();
    case Kind::Account:
      if (const auto known = known_.find(key); known != known_.end()) known->second.account = change.user;
      return Json();
    case Kind::Keep:
      Require(writes.size() == 1, kInvalid);
      ApplyKeep(key, change.user, writes.front());
      return Json();
    case Kind::Cancel:
      if (const auto known = known_.find(key); known != known_.end()) {
        for (const auto& [path, value] : change.items) known->second.values.erase(path);
      }
      return Json();
    case Kind::Disconnect: End(key, change.user); return Json();
    case Kind::Gone: ApplyGone(change.session); return Json();
    case Kind::SignOut: connections_.signOut(change.user, change.text); return Json();
    case Kind::Read:
      Require(writes.size() == 1, kInvalid);
      // Only the process that asks has someone to answer.
      if (change.process != ThisProcess()) return Json();
      return Read(writes.front().location, change.user, change.text == "first");
    case Kind::Stored:
      // Each listener hears the value of this write, whatever has been written since: so every process
      // tells the same values in the same order, its own included.
      if (!change.text.empty()) {
        listeners_.NotifyBelow(change.text, change.place);
      } else if (!writes.empty()) {
        listeners_.NotifyWritten(locations, change.items, change.place);
      }
      return Json();
    default: throw kInvalid;
  }
}

void Database::ApplyChecked(const std::string& user, std::span<const Write> writes) {
  for (const auto& [location, value] : writes) {
    Require(!location.Stored(), kInvalid);
    Require(access_.MayWrite(location, user, value), kDenied);
    Require(access_.HasSpaceFor(location, user, value), kOverLimit);
  }
  ApplyInMemory(user, writes);
}

void Database::ApplyInMemory(const std::string& user, std::span<const Write> writes) {
  std::vector<const Location*> written;
  for (const Write& write : writes) {
    if (ApplyOne(user, write)) written.push_back(&write.location);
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

Json Database::ApplySwap(const Change& change, const Write& write) {
  Require(access_.MayRead(write.location, change.user), kDenied);
  const Json expected = Json::parse(change.text, nullptr, false);
  const bool unchanged = tree_.Get(write.location) == expected;
  if (unchanged) ApplyChecked(change.user, {&write, 1});
  return {{"swapped", unchanged}, {"value", tree_.Get(write.location)}};
}

void Database::ApplyKeep(const ConnectionKey& key, const std::string& user, const Write& write) {
  Require(access_.MayWrite(write.location, user, write.value), kDenied);
  Connection& connection = known_[key];
  connection.account = user;
  auto& values = connection.values;
  const std::string& path = write.location.path;
  // Those for rooms that have gone since, or of an account that has signed out here, can never be written.
  std::erase_if(values, [&](const auto& old) {
    return old.first == path || old.second.user != user ||
           !access_.MayWrite(Locate(old.first), old.second.user, old.second.value);
  });
  Require(values.size() < kMaxDisconnectValues, kOverLimit);
  // The path is free now, so the value is made in place and never assigned over another.
  values.emplace(path, DisconnectValue{user, write.value});
}

void Database::End(const ConnectionKey& key, const std::string& account) {
  auto found = known_.extract(key);
  if (!found) return;
  const Connection& connection = found.mapped();
  if (const auto named = byInstance_.find(connection.instance);
      named != byInstance_.end() && named->second == key)
    byInstance_.erase(named);
  for (const auto& [path, planned] : connection.values) {
    // Only while the connection still speaks for the account that asked for it.
    if (planned.user != account) continue;
    const Location location = Locate(path);
    const std::array write{Write{location, planned.value}};
    if (access_.MayWrite(location, planned.user, planned.value)) ApplyInMemory(planned.user, write);
  }
}

std::int64_t Database::ThisProcess() const {
  // A process that joins applies the changes that came while it took its copy before its order is there:
  // none of them is its own.
  return order_ ? order_->Process() : -1;
}

void Database::ApplyHello(const Change& change) {
  const ConnectionKey key{change.process, change.session};
  std::optional<ConnectionKey> earlier;
  if (const auto named = byInstance_.find(change.text); named != byInstance_.end() && named->second != key)
    earlier = named->second;
  // The game's last connection may not look dead yet. Its on-disconnect values must be written now, or
  // they would later undo what this connection writes.
  if (earlier) End(*earlier, known_[*earlier].account);
  known_[key].instance = change.text;
  byInstance_[change.text] = key;
  if (!earlier || earlier->first != ThisProcess()) return;
  if (Session* session = connections_.find(earlier->second)) connections_.expel(*session);
}

void Database::ApplyGone(std::int64_t process) {
  // Nothing that it says comes after this in the order: a process taken for dead gets no more places.
  if (process == ThisProcess()) return connections_.expelAll();
  std::vector<ConnectionKey> ended;
  for (const auto& [key, connection] : known_) {
    if (key.first == process) ended.push_back(key);
  }
  for (const ConnectionKey& key : ended) End(key, known_[key].account);
}

void Database::Tell(Change change) {
  try {
    order_->Publish(std::move(change));
  } catch (const Refusal&) {
    // Refused alike everywhere, or not to be sent while this process is out of step.
  } catch (const std::exception& error) {
    log::Error("A change could not be made: {}", error.what());
  }
}

Change Database::Made(Change::Kind kind, const Session& session) const {
  Change change{kind};
  change.session = session.id;
  return change;
}

std::string Database::CopyMemory() const {
  std::string copy;
  Change leaves{kLeaves};
  for (const auto& [path, leaf] : tree_.Memory()) leaves.items.emplace_back(path, Json::parse(leaf));
  copy += Encode(leaves);
  access_.ForEachRoom([&](const std::string& path, const std::string& host, const std::string& guest) {
    copy += Encode({kRoom, 0, 0, 0, host, guest, {{path, nullptr}}});
  });
  access_.ForEachEntry([&](const std::string& path, const std::string& room, const std::string& author) {
    copy += Encode({kEntry, 0, 0, 0, author, room, {{path, nullptr}}});
  });
  for (const auto& [key, connection] : known_) {
    Change known{kConnection, key.first, 0, key.second, connection.account, connection.instance, {}};
    for (const auto& [path, planned] : connection.values)
      known.items.emplace_back(path, Json::array({planned.user, planned.value}));
    copy += Encode(known);
  }
  return copy;
}

void Database::RestoreMemory(std::string_view copy) {
  std::vector<Change> changes;
  if (!Decode(copy, changes)) throw std::runtime_error("The copy of another process cannot be read");
  Forget();
  for (const Change& change : changes) {
    if (change.kind == kLeaves) {
      for (const auto& [path, leaf] : change.items) tree_.Restore(path, leaf.dump());
    } else if (change.kind == kRoom && !change.items.empty()) {
      access_.RestoreRoom(change.items.front().first, change.user, change.text);
    } else if (change.kind == kEntry && !change.items.empty()) {
      access_.RestoreEntry(change.items.front().first, change.text, change.user);
    } else if (change.kind == kConnection) {
      Connection& known = known_[{change.process, change.session}];
      known.account = change.user;
      known.instance = change.text;
      if (!known.instance.empty()) byInstance_[known.instance] = {change.process, change.session};
      for (const auto& [path, planned] : change.items) {
        if (planned.is_array() && planned.size() == 2 && planned[0].is_string())
          known.values.emplace(path, DisconnectValue{planned[0].get<std::string>(), planned[1]});
      }
    }
  }
  // Whoever listens here may have missed changes meanwhile.
  listeners_.NotifyMemory();
}

void Database::Forget() {
  tree_.ClearMemory();
  access_.Clear();
  known_.clear();
  byInstance_.clear();
}

}  // namespace tavomi::server
