#include "platform/online/remote/RemoteDatabase.h"

#include <algorithm>

namespace tavomi {
namespace {

using Json = Connection::Json;
using enum Connection::WhenOffline;

/// Deeper than anything that a server would have accepted.
constexpr int kMaxDepth = 16;

DbValue FromJson(const Json& json, int depth = 0) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.dump();
  if (!json.is_structured() || depth > kMaxDepth) return {};
  std::vector<DbChild> children;
  for (const auto& [key, child] : json.items()) children.push_back({key, FromJson(child, depth + 1)});
  return DbValue::Map(std::move(children));
}

bool IsList(const std::vector<DbChild>& children) {
  int index = 0;
  return std::ranges::all_of(children,
                             [&](const DbChild& child) { return child.key == std::to_string(index++); });
}

Json ToJson(const DbValue& value) {
  if (value.IsText()) return value.Text();
  if (value.IsInteger()) return *value.Integer();
  if (value.IsBool()) return value.IsTrue();
  const bool list = IsList(value.Children());
  Json json;
  for (const auto& [key, child] : value.Children()) (list ? json.emplace_back() : json[key]) = ToJson(child);
  return json;
}

Connection::Handler ReadingSnapshot(const std::string& path, ServiceAnswer<DbSnapshot> done) {
  return [path, done = std::move(done)](ServiceError error, const Json& value) {
    if (done) done(error, {path, FromJson(value)});
  };
}

/// The children of `value` that `other` lacks.
std::vector<DbSnapshot> ChildrenOnlyIn(const std::string& path, const DbValue& value, const DbValue& other) {
  std::vector<DbSnapshot> children;
  for (const auto& [key, child] : value.Children()) {
    if (!other[key].Exists()) children.push_back({std::string(path).append(1, '/').append(key), child});
  }
  return children;
}

}  // namespace

RemoteDatabase::RemoteDatabase(Connection& connection) : connection_(connection) {
  connection_.Opened.Connect(tracked_, [this] {
    for (const auto& [id, subscription] : subscriptions_) Subscribe(id);
  });
  connection_.ConnectedChanged.Connect(tracked_, std::bind_front(&RemoteDatabase::OnConnectedChanged, this));
  connection_.EventReceived.Connect(tracked_, std::bind_front(&RemoteDatabase::OnEvent, this));
}

void RemoteDatabase::Get(const std::string& path, ServiceAnswer<DbSnapshot> done) {
  if (path == kConnectedPath) {
    return connection_.Later(
        [this, answer = ReadingSnapshot(path, std::move(done))] { answer(ServiceError::None, connected_); });
  }
  connection_.Request("db.get", {{"path", path}}, Wait, ReadingSnapshot(path, std::move(done)));
}

void RemoteDatabase::GetFirstChild(const std::string& path, ServiceAnswer<DbSnapshot> done) {
  connection_.Request("db.first", {{"path", path}}, Wait, ReadingSnapshot(path, std::move(done)));
}

void RemoteDatabase::Set(const std::string& path, const DbValue& value, ServiceDone done) {
  connection_.Request("db.set", {{"path", path}, {"value", ToJson(value)}}, WaitUntilPurged,
                      Acknowledging(std::move(done)));
}

void RemoteDatabase::Update(const std::string& path, const std::vector<DbChild>& children, ServiceDone done) {
  Json values = Json::object();
  for (const auto& [key, value] : children) values[key] = ToJson(value);
  connection_.Request("db.update", {{"path", path}, {"children", values}}, WaitUntilPurged,
                      Acknowledging(std::move(done)));
}

void RemoteDatabase::RunTransaction(const std::string& path, Transaction change,
                                    ServiceAnswer<DbSnapshot> done) {
  connection_.Request("db.get", {{"path", path}}, WaitUntilPurged,
                      [=, this](ServiceError error, const Json& current) {
                        if (error != ServiceError::None) return ReadingSnapshot(path, done)(error, {});
                        TrySwap(path, current, change, done);
                      });
}

void RemoteDatabase::TrySwap(const std::string& path, const Json& current, const Transaction& change,
                             const ServiceAnswer<DbSnapshot>& done) {
  const Connection::Handler finish = ReadingSnapshot(path, done);
  const std::optional<DbValue> wanted = change(FromJson(current));
  if (!wanted) return finish(ServiceError::None, current);

  using Outcome = std::pair<bool, Json>;
  const auto read = [](const Json& result) {
    return Outcome(result.at("swapped").get<bool>(), result.at("value"));
  };
  connection_.Request("db.swap", {{"path", path}, {"expected", current}, {"value", ToJson(*wanted)}},
                      WaitUntilPurged,
                      Reading<Outcome>(read, [=, this](ServiceError error, const Outcome& outcome) {
                        const auto& [swapped, value] = outcome;
                        if (error == ServiceError::UnknownOutcome) return Reread(path, *wanted, change, done);
                        if (error != ServiceError::None || swapped) return finish(error, value);
                        TrySwap(path, value, change, done);
                      }));
}

void RemoteDatabase::Reread(const std::string& path, const DbValue& wanted, const Transaction& change,
                            const ServiceAnswer<DbSnapshot>& done) {
  const Json written = ToJson(wanted);
  connection_.Request("db.get", {{"path", path}}, WaitUntilPurged,
                      [=, this](ServiceError error, const Json& current) {
                        if (error != ServiceError::None) return ReadingSnapshot(path, done)(error, {});
                        // Holding what the swap wrote, it was made; otherwise it goes on from what is there.
                        if (current == written)
                          return ReadingSnapshot(path, done)(ServiceError::None, current);
                        TrySwap(path, current, change, done);
                      });
}

void RemoteDatabase::Listen(const std::string& path, std::string_view name, DbEvent event,
                            Listener listener) {
  Unlisten(path, name);
  const std::int64_t id = nextId_++;
  subscriptions_[id] = {path, std::string(name), event, std::move(listener)};
  if (path == kConnectedPath) {
    connection_.Later([this, id] {
      if (subscriptions_.contains(id) && !subscriptions_[id].last) Tell(id, connected_);
    });
  } else if (connection_.IsOpen()) {
    Subscribe(id);
  }
}

void RemoteDatabase::Unlisten(const std::string& path, std::string_view name) {
  const auto found = std::ranges::find_if(subscriptions_, [&](const auto& entry) {
    return entry.second.path == path && entry.second.name == name;
  });
  if (found == subscriptions_.end()) return;
  if (connection_.IsOpen()) connection_.Request("db.unlisten", {{"listener", found->first}}, Fail);
  subscriptions_.erase(found);
}

void RemoteDatabase::SetOnDisconnect(const std::string& path, const DbValue& value, ServiceDone done) {
  connection_.Request("db.onDisconnect", {{"path", path}, {"value", ToJson(value)}}, WaitUntilPurged,
                      Acknowledging(std::move(done)));
}

void RemoteDatabase::CancelOnDisconnect(const std::string& path, ServiceDone done) {
  connection_.Request("db.cancelOnDisconnect", {{"path", path}}, Wait, Acknowledging(std::move(done)));
}

void RemoteDatabase::Subscribe(std::int64_t id) {
  Subscription& subscription = subscriptions_.at(id);
  if (subscription.path == kConnectedPath) return;
  subscription.resubscribed = true;
  connection_.Request("db.listen", {{"listener", id}, {"path", subscription.path}}, Fail,
                      [this, id](ServiceError error, const Json&) {
                        if (error != ServiceError::None && error != ServiceError::Unreachable)
                          Cancel(id, error);
                      });
}

void RemoteDatabase::OnEvent(const std::string& name, const Json& event) {
  const auto id = event.find("listener");
  if (id == event.end() || !id->is_number_integer()) return;
  if (name == "value" && event.contains("value")) Tell(*id, FromJson(event["value"]));
  if (name == "cancelled") Cancel(*id, ServiceError::Denied);
}

void RemoteDatabase::OnConnectedChanged(bool connected) {
  connected_ = connected;
  std::vector<std::int64_t> watchers;
  for (const auto& [id, subscription] : subscriptions_) {
    if (subscription.path == kConnectedPath) watchers.push_back(id);
  }
  for (const std::int64_t id : watchers) Tell(id, connected);
}

void RemoteDatabase::Tell(std::int64_t id, const DbValue& value) {
  const auto found = subscriptions_.find(id);
  if (found == subscriptions_.end()) return;
  Subscription& subscription = found->second;
  const std::optional<DbValue> last = std::exchange(subscription.last, value);
  if (std::exchange(subscription.resubscribed, false) && last == value) return;

  const DbValue before = last.value_or(DbValue());
  std::vector<DbSnapshot> news;
  switch (subscription.event) {
    case DbEvent::Value: news = {{subscription.path, value}}; break;
    case DbEvent::ChildAdded: news = ChildrenOnlyIn(subscription.path, value, before); break;
    case DbEvent::ChildRemoved: news = ChildrenOnlyIn(subscription.path, before, value); break;
  }
  // The listener may remove itself.
  const Listener listener = subscription.listener;
  for (const DbSnapshot& snapshot : news) {
    if (listener && subscriptions_.contains(id)) listener(ServiceError::None, snapshot);
  }
}

void RemoteDatabase::Cancel(std::int64_t id, ServiceError error) {
  const auto cancelled = subscriptions_.extract(id);
  if (cancelled && cancelled.mapped().listener) cancelled.mapped().listener(error, {cancelled.mapped().path});
}

}  // namespace tavomi
