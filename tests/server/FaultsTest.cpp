// Three processes on one PostgreSQL carry a match and stored writes while, round after round, a process is
// killed or stopped, PostgreSQL restarts or crashes, or one process's network to it fails. After each round,
// every listener must have heard every acknowledged write in order, and every process must read the same.
//
//   TAVOMI_FAULT_ROUNDS   rounds of each fault (2)
//   TAVOMI_FAULTS         the faults to inject, by name, separated by commas (all of them)
//   TAVOMI_FAULT_SEED     the seed of the faults' targets and lengths (a new one each run, printed)

#include <gmock/gmock.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "server/Wire.h"
#include "support/Postgres.h"
#include "support/TcpProxy.h"

namespace tavomi::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A process is taken for dead after half of it, 2 s.
constexpr int kSilenceSeconds = 4;
const std::string kRoom = "Versus/Rooms/faults";
const std::string kMailbox = kRoom + "/Messages/HostMessages";
/// The stored writers cycle through so many friends, well within the limit of an account.
constexpr int kFriendKeys = 100;

std::string Profile(const std::string& id) { return "Users/UserProfiles/" + id; }

enum class Fault { Kill, Freeze, RestartFast, RestartImmediate, KillPostgres, Cut };

struct FaultKind {
  Fault fault;
  const char* name;
  /// A crash of PostgreSQL empties its unlogged tables, and with them what every process held in memory.
  bool emptiesMemory;
  /// Whether the processes must keep every connection, as they do over a restart of PostgreSQL.
  bool keepsConnections;
};

constexpr FaultKind kFaults[] = {
    {Fault::Kill, "kill", false, false},
    {Fault::Freeze, "stop", false, false},
    {Fault::RestartFast, "restart-fast", false, true},
    {Fault::RestartImmediate, "restart-immediate", true, false},
    {Fault::KillPostgres, "kill-postgres", true, false},
    {Fault::Cut, "cut", false, false},
};

int Setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : otherwise;
}

std::vector<FaultKind> ChosenFaults() {
  const char* names = std::getenv("TAVOMI_FAULTS");
  if (!names || !*names) return {std::begin(kFaults), std::end(kFaults)};
  std::vector<FaultKind> chosen;
  std::istringstream list(names);
  for (std::string name; std::getline(list, name, ',');) {
    const auto* kind =
        std::ranges::find_if(kFaults, [&](const FaultKind& known) { return name == known.name; });
    if (kind == std::end(kFaults)) throw std::invalid_argument("No fault is called " + name);
    chosen.push_back(*kind);
  }
  return chosen;
}

/// Whether the process is still there, and no zombie.
bool Alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t end = line.rfind(')');
  return end != line.npos && line.size() > end + 2 && line[end + 2] != 'Z';
}

struct Account {
  std::string id;
  std::string token;
};

/// What the test's players have seen go wrong, which no fault excuses: read by the test after each round.
class Anomalies {
 public:
  void Add(std::string what) {
    const std::lock_guard lock(mutex_);
    seen_.push_back(std::move(what));
  }
  std::vector<std::string> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(seen_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> seen_;
};

/// A connection of a game, which says who it is as the game does once connected; null while its process is
/// away or does not take it.
std::unique_ptr<Wire> Connect(int port, const Account& account, const std::string& instance) {
  std::unique_ptr<Wire> wire = Wire::Reach(port);
  if (!wire) return nullptr;
  if (wire->Try("hello", {{"protocol", 1}, {"instance", instance}}) != "ok" ||
      wire->Try("account.resume", {{"token", account.token}}) != "ok") {
    return nullptr;
  }
  return wire;
}

/// A player that writes at a steady pace, and connects again by itself whenever its connection ends. Each
/// turn writes a few paths; a write that is not answered "ok" may or may not have been applied.
class Writer {
 public:
  struct Write {
    std::string path;
    Json value;
  };

  Writer(std::string name, int port, Account account, std::chrono::milliseconds period, Anomalies& anomalies)
      : name_(std::move(name)),
        port_(port),
        account_(std::move(account)),
        period_(period),
        anomalies_(anomalies) {}
  virtual ~Writer() = default;

  void Start() {
    thread_ = std::thread([this] { Run(); });
  }
  void Stop() {
    stopping_ = true;
    resumed_.notify_all();
    thread_.join();
  }

  /// Has it stop once a whole turn has been acknowledged, so that what it wrote last is known.
  void Pause() {
    const std::lock_guard lock(mutex_);
    pausing_ = true;
  }
  bool Paused() {
    const std::lock_guard lock(mutex_);
    return paused_;
  }
  void Resume() {
    const std::lock_guard lock(mutex_);
    pausing_ = false;
    resumed_.notify_all();
  }

  struct Sent {
    std::int64_t number;
    Clock::time_point at;
  };
  /// The numbers acknowledged at a numbered path, in order, with when each was sent.
  std::vector<Sent> Acknowledged(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return acknowledged_[path];
  }
  /// What each path may hold now: what was acknowledged last, or a later write that was not.
  std::map<std::string, std::set<Json>> Possible() {
    const std::lock_guard lock(mutex_);
    return possible_;
  }
  /// How often its connection ended, since last asked.
  int TakeReconnections() {
    const std::lock_guard lock(mutex_);
    return std::exchange(reconnections_, 0);
  }
  const std::string& Name() const { return name_; }

 protected:
  /// Makes ready what the turns write, on a new connection; false to connect again.
  virtual bool Prepare(Wire& wire) = 0;
  /// The writes of turn `turn`, and whether each is numbered: a growing integer that listeners must hear.
  virtual std::vector<std::pair<Write, bool>> Turn(std::int64_t turn) = 0;
  /// What to do about a write that is refused; false to connect again.
  virtual bool Refused(Wire& wire, const Write& write, const std::string& error) = 0;

  std::string instance_ = "faults " + std::to_string(std::random_device()());
  Anomalies& anomalies() { return anomalies_; }
  const Account& account() const { return account_; }

 private:
  void Run() {
    std::unique_ptr<Wire> wire;
    bool wholeTurnAcknowledged = false;
    auto next = Clock::now();
    for (std::int64_t turn = 1; !stopping_; ++turn) {
      {
        std::unique_lock lock(mutex_);
        if (pausing_ && wholeTurnAcknowledged) {
          paused_ = true;
          resumed_.wait(lock, [&] { return !pausing_ || stopping_; });
          paused_ = false;
          next = Clock::now();
        }
      }
      next = std::max(next + period_, Clock::now());
      std::this_thread::sleep_until(next);
      if (!wire) {
        wire = Connect(port_, account_, instance_);
        if (wire && !Prepare(*wire)) wire.reset();
        if (!wire) {
          wholeTurnAcknowledged = false;
          continue;
        }
      }
      wholeTurnAcknowledged = true;
      for (const auto& [write, numbered] : Turn(turn)) {
        const Clock::time_point sent = Clock::now();
        const std::string answer = wire->Try("db.set", {{"path", write.path}, {"value", write.value}});
        {
          const std::lock_guard lock(mutex_);
          // Until one is acknowledged, the path may also hold nothing yet.
          std::set<Json>& possible = possible_.try_emplace(write.path, std::set<Json>{nullptr}).first->second;
          if (answer == "ok") {
            possible = {write.value};
            if (numbered) acknowledged_[write.path].push_back({write.value.get<std::int64_t>(), sent});
          } else {
            possible.insert(write.value);
          }
        }
        if (answer == "ok") continue;
        wholeTurnAcknowledged = false;
        // As the game does, a write that may or may not have been kept is sent again, as one that was not.
        if (answer == "closed" ||
            (answer != "failed" && answer != "unknown-outcome" && !Refused(*wire, write, answer))) {
          wire.reset();
          const std::lock_guard lock(mutex_);
          ++reconnections_;
        }
        break;
      }
    }
  }

  std::string name_;
  int port_;
  Account account_;
  std::chrono::milliseconds period_;
  Anomalies& anomalies_;
  std::thread thread_;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::condition_variable resumed_;
  bool pausing_ = false;
  bool paused_ = false;
  int reconnections_ = 0;
  std::map<std::string, std::vector<Sent>> acknowledged_;
  std::map<std::string, std::set<Json>> possible_;
};

/// The host of a match, writing its room's mailbox; the room is made again when it is gone.
class Mailbox final : public Writer {
 public:
  using Writer::Writer;

  /// How often the room had to be made again, and how often a write to it was denied, since last asked.
  int TakeRehostings() { return rehostings_.exchange(0); }
  int TakeDenials() { return denials_.exchange(0); }

 private:
  bool Prepare(Wire& wire) override {
    wire.Send("db.get", {{"path", kRoom + "/Users/Host"}});
    const Json answer = wire.Answer();
    if (answer.contains("error")) return false;
    const Json slot = answer.value("result", Json());
    if (slot == account().id) return true;
    if (!slot.is_null()) {
      anomalies().Add("the host's slot holds " + slot.dump());
      return false;
    }
    if (hosted_) ++rehostings_;
    hosted_ = true;
    return wire.Try("db.set", {{"path", kRoom + "/Users"},
                               {"value", {{"Host", account().id}, {"Client", ""}}}}) == "ok";
  }

  std::vector<std::pair<Write, bool>> Turn(std::int64_t turn) override { return {{{kMailbox, turn}, true}}; }

  bool Refused(Wire& /*wire*/, const Write& write, const std::string& error) override {
    // Denied when the room is gone, as after a crash of PostgreSQL: the game makes it again.
    if (error != "denied") anomalies().Add("the host's write to " + write.path + " answered " + error);
    ++denials_;
    return false;
  }

  bool hosted_ = false;
  std::atomic<int> rehostings_ = 0;
  std::atomic<int> denials_ = 0;
};

/// The host again, on a connection of its own, flipping its presence; it is offline once that ends.
class Presence final : public Writer {
 public:
  using Writer::Writer;

 private:
  bool Prepare(Wire& wire) override {
    return wire.Try("db.onDisconnect", {{"path", Path()}, {"value", "Offline"}}) == "ok";
  }

  std::vector<std::pair<Write, bool>> Turn(std::int64_t turn) override {
    return {{{Path(), turn % 2 ? "Online" : "Offline"}, false}};
  }

  bool Refused(Wire& /*wire*/, const Write& write, const std::string& error) override {
    anomalies().Add("the host's write to " + write.path + " answered " + error);
    return false;
  }

  std::string Path() const { return Profile(account().id) + "/presence"; }
};

/// A player who writes stored values: a growing number, which others listen to, and one of its friends.
class StoredWriter final : public Writer {
 public:
  using Writer::Writer;

 private:
  bool Prepare(Wire& /*wire*/) override { return true; }

  std::vector<std::pair<Write, bool>> Turn(std::int64_t turn) override {
    return {
        {{Profile(account().id) + "/friends/f" + std::to_string(turn % kFriendKeys), std::to_string(turn)},
         false},
        {{Profile(account().id) + "/UserData/Won", turn}, true}};
  }

  bool Refused(Wire& /*wire*/, const Write& write, const std::string& error) override {
    anomalies().Add("the write to " + write.path + " answered " + error);
    return false;
  }
};

/// The guest of the match, on one process: it listens to the host's mailbox and presence and to every
/// stored writer's number, and connects again by itself whenever its connection ends. What each connection
/// heard is a life of its own.
class Listener {
 public:
  struct Life {
    /// For each path, every value heard, the first being the one that listening began with.
    std::map<std::string, std::vector<Json>> heard;
    /// When the first value of each path was read: whatever was written after it must be heard.
    std::map<std::string, Clock::time_point> began;
    bool ended = false;
  };

  Listener(std::string name, int port, Account account, std::vector<std::string> paths, Anomalies& anomalies)
      : name_(std::move(name)),
        port_(port),
        account_(std::move(account)),
        paths_(std::move(paths)),
        anomalies_(anomalies) {}

  void Start() {
    thread_ = std::thread([this] { Run(); });
  }
  void Stop() {
    stopping_ = true;
    {
      const std::lock_guard lock(mutex_);
      if (wire_) wire_->Interrupt();
    }
    thread_.join();
  }

  /// Whether the connection of now has heard `last` of every path in it.
  bool HeardLast(const std::map<std::string, Json>& last) {
    const std::lock_guard lock(mutex_);
    if (lives_.empty() || lives_.back().ended) return false;
    for (const auto& [path, value] : last) {
      const auto heard = lives_.back().heard.find(path);
      if (heard == lives_.back().heard.end() || heard->second.empty() || heard->second.back() != value)
        return false;
    }
    return true;
  }

  /// The lives since last asked; the one under way goes on from what it heard last.
  std::vector<Life> TakeLives() {
    const std::lock_guard lock(mutex_);
    std::vector<Life> lives = std::exchange(lives_, {});
    if (!lives.empty() && !lives.back().ended) {
      Life& goesOn = lives_.emplace_back();
      for (const auto& [path, values] : lives.back().heard) {
        if (values.empty()) continue;
        goesOn.heard[path] = {values.back()};
        goesOn.began[path] = Clock::now();
      }
    }
    return lives;
  }

  const std::string& Name() const { return name_; }

  /// Ends the connection of now, as a game that goes away and comes back does: a new life listens again.
  void ListenAgain() {
    const std::lock_guard lock(mutex_);
    if (wire_) wire_->Interrupt();
  }

 private:
  void Run() {
    const std::string instance = "faults " + std::to_string(std::random_device()());
    while (!stopping_) {
      std::unique_ptr<Wire> wire = Connect(port_, account_, instance);
      if (!wire || !Claim(*wire)) {
        std::this_thread::sleep_for(50ms);
        continue;
      }
      {
        const std::lock_guard lock(mutex_);
        wire_ = wire.get();
        lives_.emplace_back();
      }
      if (stopping_) wire->Interrupt();
      Listen(*wire);
      const std::lock_guard lock(mutex_);
      wire_ = nullptr;
      lives_.back().ended = true;
    }
  }

  /// Takes the guest's place in the room, or finds it taken already; waits while the room is not there.
  bool Claim(Wire& wire) {
    for (const auto until = Clock::now() + 5s; !stopping_ && Clock::now() < until;) {
      wire.Send("db.get", {{"path", kRoom + "/Users/Client"}});
      const Json answer = wire.Answer();
      if (answer.contains("error")) return false;
      const Json slot = answer.value("result", Json());
      if (slot == account_.id) return true;
      if (slot == "") {
        wire.Try("db.set", {{"path", kRoom + "/Users/Client"}, {"value", account_.id}});
        continue;
      }
      if (!slot.is_null()) anomalies_.Add(name_ + " found the guest's slot holding " + slot.dump());
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  void Listen(Wire& wire) {
    for (std::size_t i = 0; i < paths_.size(); ++i) {
      if (wire.Try("db.listen", {{"path", paths_[i]}, {"listener", static_cast<int>(i)}}) != "ok") return;
    }
    for (Json event; !(event = wire.NextEvent()).is_null();) {
      const std::size_t listener = event.value("listener", paths_.size());
      if (listener >= paths_.size()) {
        anomalies_.Add(name_ + " heard " + event.dump());
        continue;
      }
      if (event["event"] != "value") {
        anomalies_.Add(name_ + " heard " + event.dump() + " of " + paths_[listener]);
        return;
      }
      const std::lock_guard lock(mutex_);
      std::vector<Json>& heard = lives_.back().heard[paths_[listener]];
      if (heard.empty()) lives_.back().began[paths_[listener]] = Clock::now();
      heard.push_back(event["value"]);
    }
  }

  std::string name_;
  int port_;
  Account account_;
  std::vector<std::string> paths_;
  Anomalies& anomalies_;
  std::thread thread_;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  Wire* wire_ = nullptr;
  std::vector<Life> lives_;
};

/// What a life heard of a numbered path holds every number acknowledged while it listened, in the order
/// written: each one sent after it began or after a number that it heard, up to the last that it heard or,
/// still listening, the last written.
void ExpectHeardInOrder(const Listener::Life& life, const std::string& path,
                        const std::vector<Writer::Sent>& acknowledged, const std::string& who,
                        bool inOrder = true) {
  const auto heard = life.heard.find(path);
  if (heard == life.heard.end()) return;
  std::vector<std::int64_t> numbers;
  for (const Json& value : heard->second) {
    if (value.is_number_integer()) numbers.push_back(value.get<std::int64_t>());
  }
  if (inOrder) {
    EXPECT_TRUE(std::ranges::adjacent_find(numbers, std::greater_equal<>()) == numbers.end())
        << who << " heard " << path << " out of order: " << testing::PrintToString(numbers);
  } else {
    std::ranges::sort(numbers);
  }
  const Clock::time_point began = life.began.at(path);
  std::vector<std::int64_t> missed;
  for (const Writer::Sent& sent : acknowledged) {
    const bool after = sent.at > began || (!numbers.empty() && sent.number > numbers.front());
    const bool before = !life.ended || (!numbers.empty() && sent.number <= numbers.back());
    if (after && before && !std::ranges::binary_search(numbers, sent.number)) missed.push_back(sent.number);
  }
  EXPECT_THAT(missed, testing::IsEmpty())
      << who << " missed acknowledged writes to " << path << ", of " << numbers.size() << " heard from "
      << (numbers.empty() ? -1 : numbers.front()) << " to " << (numbers.empty() ? -1 : numbers.back());
}

/// Waits for `done`, up to `patience`; false when it did not come.
bool Await(const std::function<bool()>& done, Clock::duration patience) {
  for (const auto until = Clock::now() + patience; !done();) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// Writers on two processes pipeline numbers, and listeners start on each of the three while the writes are
// under way: each must hear the value at its place, and then every later number once, in order, up to the
// last; never one twice, never an older one after a newer.
TEST(Faults, ListenersThatStartDuringWritesHearEachLaterWriteOnce) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the processes on the PostgreSQL of ctest's cluster label";
  constexpr int kWrites = 300;
  constexpr int kListenEvery = 10;
  Postgres& postgres = Postgres::Shared();
  const std::string database = postgres.NewDatabase();
  std::vector<std::unique_ptr<ServerProcess>> servers;
  for (int i = 0; i < 3; ++i)
    servers.push_back(std::make_unique<ServerProcess>(std::vector<std::string>{"--database", database}));
  std::vector<std::unique_ptr<Wire>> writers;
  for (int i = 0; i < 2; ++i) {
    writers.push_back(std::make_unique<Wire>(*servers[static_cast<std::size_t>(i)]));
    writers.back()->SignUp();
  }
  Wire reader(*servers[2]);
  reader.SignUp();
  const auto path = [&](const Wire& writer) { return Profile(writer.id) + "/UserData/Won"; };

  struct Late {
    std::unique_ptr<Wire> wire;
    std::string name;
  };
  std::vector<Late> late;
  for (int n = 1; n <= kWrites; ++n) {
    for (auto& writer : writers) writer->Send("db.set", {{"path", path(*writer)}, {"value", n}});
    if (n % kListenEvery != 0) continue;
    const std::size_t on = static_cast<std::size_t>(n / kListenEvery) % servers.size();
    const std::size_t of = static_cast<std::size_t>(n / kListenEvery / 3) % writers.size();
    auto wire = Connect(servers[on]->Port(), {reader.id, reader.token}, "late " + std::to_string(n));
    ASSERT_TRUE(wire);
    wire->Send("db.listen", {{"path", path(*writers[of])}, {"listener", 1}});
    late.push_back({std::move(wire), std::string("a listener on ") + char('A' + on) + " of the writer on " +
                                         char('A' + of) + ", after " + std::to_string(n) + " writes"});
  }
  for (auto& writer : writers) {
    for (int n = 1; n <= kWrites; ++n) ASSERT_EQ(writer->Answer().value("error", "ok"), "ok") << n;
  }
  for (Late& listener : late) {
    ASSERT_EQ(listener.wire->Answer().value("error", "ok"), "ok") << listener.name;
    std::vector<Json> heard;
    while (heard.empty() || heard.back() != kWrites) {
      const Json event = listener.wire->NextEvent();
      ASSERT_FALSE(event.is_null()) << listener.name << " was cut off after " << Json(heard);
      heard.push_back(event["value"]);
    }
    // Before the first write, there is nothing yet.
    const Json& first = heard.front();
    ASSERT_TRUE(first.is_null() || first.is_number_integer()) << listener.name << " began with " << first;
    std::vector<Json> wanted{first};
    for (int n = first.is_null() ? 1 : first.get<int>() + 1; n <= kWrites; ++n) wanted.push_back(n);
    const auto differs = std::ranges::mismatch(heard, wanted).in1;
    const auto at = static_cast<std::size_t>(differs - heard.begin());
    EXPECT_TRUE(heard == wanted) << listener.name << " heard "
                                 << Json(std::vector<Json>(heard.begin(),
                                                           heard.begin() + std::min(at + 4, heard.size())))
                                 << "…, which goes wrong at its value " << at;
    EXPECT_THAT(listener.wire->EventsSoFar(), testing::IsEmpty()) << listener.name;
  }
}

// A process whose connections to PostgreSQL are gone for more than 2 s is taken for dead, whoever notices
// first: the others, by its heartbeat, or the process itself once it is back. One back sooner keeps its
// players; one back later ends their connections, and the others write what those left behind.
TEST(Faults, AProcessCutOffForMoreThanTwoSecondsIsTakenForDead) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the processes on the PostgreSQL of ctest's cluster label";
  Postgres& postgres = Postgres::Shared();
  const std::string database = postgres.NewDatabase();
  TcpProxy proxy(postgres.Socket());
  // A heartbeat is then 4 s old before it counts alone, and the cut counts from 2 s.
  const std::vector<std::string> silence{"--silence-seconds", "8"};
  std::vector<std::string> arguments{"--database",
                                     database + " host=127.0.0.1 port=" + std::to_string(proxy.Port())};
  arguments.insert(arguments.end(), silence.begin(), silence.end());
  ServerProcess cutOff(arguments);
  arguments = {"--database", database};
  arguments.insert(arguments.end(), silence.begin(), silence.end());
  ServerProcess other(arguments);
  Wire watcher(other);
  watcher.SignUp();

  struct Case {
    std::chrono::milliseconds cut;
    bool ends;
  };
  std::mt19937 random(std::random_device{}());
  for (const Case& test :
       {Case{1500ms, false}, Case{2500ms, true}, Case{1500ms, false}, Case{2500ms, true}}) {
    SCOPED_TRACE("a cut of " + std::to_string(test.cut.count()) + " ms");
    Wire player(cutOff);
    player.SignUp();
    const std::string presence = Profile(player.id) + "/presence";
    ASSERT_EQ(player.Try("db.onDisconnect", {{"path", presence}, {"value", "Offline"}}), "ok");
    player.Set(presence, "Online");
    // At any point between two heartbeats.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000 + random() % 1000));
    proxy.Drop();
    std::this_thread::sleep_for(test.cut);
    proxy.Resume();
    // Long enough for the others to notice and for the process to connect again.
    std::this_thread::sleep_for(4s);
    const std::string answer = player.Try("db.get", {{"path", presence}});
    EXPECT_EQ(answer, test.ends ? "closed" : "ok");
    EXPECT_EQ(watcher.Get(presence), test.ends ? "Offline" : "Online");
    if (!test.ends) {
      EXPECT_EQ(player.Try("db.set", {{"path", presence}, {"value", "Online"}}), "ok");
    }
  }
}

TEST(Faults, NothingAcknowledgedIsLostAndNoProcessIsLeftApart) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the processes on the PostgreSQL of ctest's cluster label";
  const std::vector<FaultKind> faults = ChosenFaults();
  const int rounds = Setting("TAVOMI_FAULT_ROUNDS", 2) * static_cast<int>(faults.size());
  const char* chosenSeed = std::getenv("TAVOMI_FAULT_SEED");
  const unsigned seed = chosenSeed && *chosenSeed
                            ? static_cast<unsigned>(std::strtoul(chosenSeed, nullptr, 10))
                            : std::random_device()();
  std::printf("TAVOMI_FAULT_SEED=%u\n", seed);
  std::mt19937 random(seed);

  // A PostgreSQL of this test's own, which it restarts and kills; each process reaches it through a proxy
  // that can cut it off alone.
  Postgres postgres;
  const std::string database = postgres.NewDatabase();
  std::vector<std::unique_ptr<TcpProxy>> proxies;
  std::vector<std::unique_ptr<ServerProcess>> servers;
  for (int i = 0; i < 3; ++i) {
    proxies.push_back(std::make_unique<TcpProxy>(postgres.Socket()));
    servers.push_back(std::make_unique<ServerProcess>(std::vector<std::string>{
        "--database", database + " host=127.0.0.1 port=" + std::to_string(proxies.back()->Port()),
        "--silence-seconds", std::to_string(kSilenceSeconds)}));
  }
  const auto signUp = [&](int server) {
    Wire wire(*servers[static_cast<std::size_t>(server)]);
    wire.SignUp();
    return Account{wire.id, wire.token};
  };
  const Account host = signUp(0);
  const Account guest = signUp(1);
  std::vector<Account> storers;
  for (int i = 0; i < 3; ++i) storers.push_back(signUp(i));

  Anomalies anomalies;
  std::vector<std::unique_ptr<Writer>> writers;
  writers.push_back(
      std::make_unique<Mailbox>("the host's mailbox on A", servers[0]->Port(), host, 20ms, anomalies));
  writers.push_back(
      std::make_unique<Presence>("the host's presence on A", servers[0]->Port(), host, 10ms, anomalies));
  for (int i = 0; i < 3; ++i) {
    writers.push_back(std::make_unique<StoredWriter>("the stored writer on " + std::string(1, char('A' + i)),
                                                     servers[static_cast<std::size_t>(i)]->Port(),
                                                     storers[static_cast<std::size_t>(i)], 30ms, anomalies));
  }
  const std::string presence = Profile(host.id) + "/presence";
  // The paths whose every acknowledged number must be heard, and who writes each.
  std::vector<std::pair<std::string, Writer*>> numbered{{kMailbox, writers[0].get()}};
  for (std::size_t i = 0; i < storers.size(); ++i)
    numbered.emplace_back(Profile(storers[i].id) + "/UserData/Won", writers[i + 2].get());
  std::vector<std::string> heard;
  for (const auto& [path, writer] : numbered) heard.push_back(path);
  heard.push_back(presence);
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 0; i < 3; ++i) {
    listeners.push_back(std::make_unique<Listener>("the listener on " + std::string(1, char('A' + i)),
                                                   servers[static_cast<std::size_t>(i)]->Port(), guest, heard,
                                                   anomalies));
  }
  // Games that come and go: each listens again, on its own process, during the writes after each fault.
  std::vector<std::unique_ptr<Listener>> returning;
  for (int i = 0; i < 3; ++i) {
    returning.push_back(
        std::make_unique<Listener>("the returning listener on " + std::string(1, char('A' + i)),
                                   servers[static_cast<std::size_t>(i)]->Port(), guest, heard, anomalies));
  }
  for (auto& writer : writers) writer->Start();
  for (auto& listener : listeners) listener->Start();
  for (auto& listener : returning) listener->Start();
  // However the test ends, its players stop before the servers do.
  const std::unique_ptr<void, std::function<void(void*)>> stopping(&writers, [&](void*) {
    for (auto& writer : writers) writer->Resume();
    for (auto& writer : writers) writer->Stop();
    for (auto& listener : listeners) listener->Stop();
    for (auto& listener : returning) listener->Stop();
  });

  for (int round = 0; round < rounds; ++round) {
    const FaultKind& kind = faults[static_cast<std::size_t>(round) % faults.size()];
    const int target = static_cast<int>(random() % 3);
    ServerProcess& victim = *servers[static_cast<std::size_t>(target)];
    std::string what = kind.name;
    const auto started = Clock::now();
    std::vector<pid_t> pids;
    for (const auto& server : servers) pids.push_back(server->Pid());

    std::this_thread::sleep_for(1s);
    switch (kind.fault) {
      case Fault::Kill:
        what += std::string(" of ") + char('A' + target);
        victim.Kill();
        // As a host's supervisor would start it again.
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 1500));
        victim.Start();
        break;
      case Fault::Freeze:
        what += std::string(" of ") + char('A' + target);
        victim.Freeze();
        std::this_thread::sleep_for(std::chrono::seconds(kSilenceSeconds) + 1s);
        victim.Thaw();
        break;
      case Fault::RestartFast:
      case Fault::RestartImmediate:
      case Fault::KillPostgres: {
        const auto away = std::chrono::milliseconds(random() % 1500);
        what += " for " + std::to_string(away.count()) + " ms";
        postgres.Restart(away, kind.fault == Fault::RestartFast        ? Postgres::Shutdown::Fast
                               : kind.fault == Fault::RestartImmediate ? Postgres::Shutdown::Immediate
                                                                       : Postgres::Shutdown::Killed);
        break;
      }
      case Fault::Cut: {
        const bool hold = random() % 2 == 0;
        const auto away = std::chrono::milliseconds(1000 + random() % 2000);
        what += std::string(" of ") + char('A' + target) + (hold ? ", held for " : ", dropped for ") +
                std::to_string(away.count()) + " ms";
        TcpProxy& proxy = *proxies[static_cast<std::size_t>(target)];
        hold ? proxy.Hold() : proxy.Drop();
        std::this_thread::sleep_for(away);
        proxy.Resume();
        break;
      }
    }
    SCOPED_TRACE("round " + std::to_string(round + 1) + ", " + what);
    // As the processes come back, and on while the writers write.
    for (int again = 0; again < 10; ++again) {
      for (auto& listener : returning) listener->ListenAgain();
      std::this_thread::sleep_for(100ms + std::chrono::milliseconds(random() % 100));
    }

    // Once every writer has had its last turn acknowledged, every listener must hear the last of each path.
    for (auto& writer : writers) writer->Pause();
    for (auto& writer : writers) {
      EXPECT_TRUE(Await([&] { return writer->Paused(); }, 30s)) << writer->Name() << " got no answer";
    }
    std::map<std::string, Json> last;
    std::map<std::string, std::set<Json>> possible;
    for (auto& writer : writers) possible.merge(writer->Possible());
    for (const std::string& path : heard) {
      ASSERT_EQ(possible[path].size(), 1u) << path;
      last[path] = *possible[path].begin();
    }
    for (auto& listener : listeners) {
      EXPECT_TRUE(Await([&] { return listener->HeardLast(last); }, 20s))
          << listener->Name() << " never heard the last writes " << Json(last).dump();
    }
    for (auto& listener : returning) {
      EXPECT_TRUE(Await([&] { return listener->HeardLast(last); }, 20s))
          << listener->Name() << " never heard the last writes " << Json(last).dump();
      for (const Listener::Life& life : listener->TakeLives()) {
        for (const auto& [path, writer] : numbered)
          ExpectHeardInOrder(life, path, writer->Acknowledged(path), listener->Name());
      }
    }

    int ended = 0;
    for (auto& listener : listeners) {
      const std::vector<Listener::Life> lives = listener->TakeLives();
      for (const Listener::Life& life : lives) {
        ended += life.ended;
        for (const auto& [path, writer] : numbered)
          ExpectHeardInOrder(life, path, writer->Acknowledged(path), listener->Name());
      }
      // One fault, one end: a game that has just connected again must not lose what it made again.
      EXPECT_LE(std::ranges::count_if(lives, &Listener::Life::ended), 1)
          << "the connection of " << listener->Name() << " ended more than once";
      // Each process forgets what it held, and so ends every connection, lest it serve what is gone.
      if (kind.emptiesMemory) {
        EXPECT_TRUE(std::ranges::any_of(lives, &Listener::Life::ended))
            << "the connection of " << listener->Name() << " outlived what its process held";
      }
    }
    int reconnections = 0;
    for (auto& writer : writers) reconnections += writer->TakeReconnections();
    if (kind.keepsConnections) {
      EXPECT_EQ(ended, 0) << "listeners' connections ended";
      EXPECT_EQ(reconnections, 0) << "writers' connections ended";
    }
    auto& mailbox = static_cast<Mailbox&>(*writers[0]);
    const int rehostings = mailbox.TakeRehostings();
    const int denials = mailbox.TakeDenials();
    if (!kind.emptiesMemory) {
      EXPECT_EQ(rehostings, 0) << "the room was lost";
      EXPECT_EQ(denials, 0) << "the host's messages were refused";
    }
    for (const std::string& anomaly : anomalies.Take()) ADD_FAILURE() << anomaly;

    // Every process is the one that was, unless it was killed, and reads what was written last.
    for (std::size_t i = 0; i < servers.size(); ++i) {
      if (kind.fault != Fault::Kill || static_cast<int>(i) != target) {
        EXPECT_EQ(servers[i]->Pid(), pids[i]);
        EXPECT_TRUE(Alive(servers[i]->Pid())) << char('A' + i) << " has ended";
      }
      const std::string name = std::string("process ") + char('A' + i);
      const std::unique_ptr<Wire> reader = Connect(servers[i]->Port(), guest, "faults reader");
      ASSERT_TRUE(reader) << name << " does not serve";
      EXPECT_EQ(reader->Get(kRoom + "/Users"), Json({{"Client", guest.id}, {"Host", host.id}})) << name;
      for (const auto& [path, value] : last) EXPECT_EQ(reader->Get(path), value) << name << ' ' << path;
      for (const Account& storer : storers) {
        const std::unique_ptr<Wire> owner = Connect(servers[i]->Port(), storer, "faults owner");
        ASSERT_TRUE(owner) << name << " does not serve";
        Json friends = owner->Get(Profile(storer.id) + "/friends");
        if (friends.is_null()) friends = Json::object();
        for (int key = 0; key < kFriendKeys; ++key) {
          const std::string path = Profile(storer.id) + "/friends/f" + std::to_string(key);
          const auto may = possible.find(path);
          if (may == possible.end()) continue;
          const Json held = friends.value("f" + std::to_string(key), Json());
          EXPECT_TRUE(may->second.contains(held)) << name << " holds " << held << " at " << path;
        }
      }
    }
    std::printf(
        "round %d, %s: %zu messages and %zu stored numbers acknowledged so far, %d connections "
        "ended, in %.1f s\n",
        round + 1, what.c_str(), writers[0]->Acknowledged(kMailbox).size(),
        numbered[1].second->Acknowledged(numbered[1].first).size(), ended + reconnections,
        std::chrono::duration<double>(Clock::now() - started).count());
    std::fflush(stdout);
    if (testing::Test::HasFailure()) break;
    for (auto& writer : writers) writer->Resume();
  }
}

/// A player that keeps many stored writes of a growing number in flight on one connection, as a busy game
/// does, and keeps what each was answered; it connects again by itself.
class Pipeliner {
 public:
  struct Answered {
    std::int64_t number;
    Clock::time_point sent;
    std::string answer;
  };

  Pipeliner(int port, Account account, std::string path)
      : port_(port), account_(std::move(account)), path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  void Start() {
    thread_ = std::thread([this] { Run(); });
  }
  void Stop() {
    stopping_ = true;
    thread_.join();
  }
  /// Has it stop between two volleys, and gives what they were answered.
  void Pause() { pausing_ = true; }
  bool Paused() const { return paused_; }
  void Resume() {
    pausing_ = false;
    paused_ = false;
  }
  std::vector<Answered> Answers() {
    const std::lock_guard lock(mutex_);
    return answers_;
  }

 private:
  static constexpr int kInFlight = 16;

  void Run() {
    const std::string instance = "pipeliner " + std::to_string(std::random_device()());
    std::unique_ptr<Wire> wire;
    while (!stopping_) {
      if (pausing_) {
        paused_ = true;
        std::this_thread::sleep_for(5ms);
        continue;
      }
      if (!wire) wire = Connect(port_, account_, instance);
      if (!wire) {
        std::this_thread::sleep_for(50ms);
        continue;
      }
      std::vector<Answered> volley;
      for (int i = 0; i < kInFlight; ++i) {
        volley.push_back({++number_, Clock::now(), ""});
        wire->Send("db.set", {{"path", path_}, {"value", volley.back().number}});
      }
      for (Answered& answered : volley) {
        const Json answer = wire->Answer();
        answered.answer = answer.contains("error") ? answer["error"].get<std::string>() : "ok";
      }
      if (volley.back().answer == "closed") wire.reset();
      {
        const std::lock_guard lock(mutex_);
        answers_.insert(answers_.end(), volley.begin(), volley.end());
      }
      std::this_thread::sleep_for(2ms);
    }
  }

  int port_;
  Account account_;
  std::string path_;
  std::thread thread_;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> pausing_ = false;
  std::atomic<bool> paused_ = false;
  std::int64_t number_ = 0;
  std::mutex mutex_;
  std::vector<Answered> answers_;
};

TEST(Faults, AWriteAnsweredFailedWasNotKeptAndOneAnsweredOtherwiseWas) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the processes on the PostgreSQL of ctest's cluster label";
  const int rounds = Setting("TAVOMI_FAULT_ROUNDS", 2);
  const char* chosenSeed = std::getenv("TAVOMI_FAULT_SEED");
  const unsigned seed = chosenSeed && *chosenSeed
                            ? static_cast<unsigned>(std::strtoul(chosenSeed, nullptr, 10))
                            : std::random_device()();
  std::printf("TAVOMI_FAULT_SEED=%u\n", seed);
  std::mt19937 random(seed);

  Postgres postgres;
  const std::string database = postgres.NewDatabase();
  std::vector<std::unique_ptr<TcpProxy>> proxies;
  std::vector<std::unique_ptr<ServerProcess>> servers;
  for (int i = 0; i < 3; ++i) {
    proxies.push_back(std::make_unique<TcpProxy>(postgres.Socket()));
    servers.push_back(std::make_unique<ServerProcess>(std::vector<std::string>{
        "--database", database + " host=127.0.0.1 port=" + std::to_string(proxies.back()->Port()),
        "--silence-seconds", std::to_string(kSilenceSeconds)}));
  }
  const auto signUp = [&](int server) {
    Wire wire(*servers[static_cast<std::size_t>(server)]);
    wire.SignUp();
    return Account{wire.id, wire.token};
  };
  const Account host = signUp(0);
  const Account guest = signUp(1);
  Anomalies anomalies;
  // A stored number written on each process, and the mailbox of a room that lives in memory, whose guest
  // the listeners are.
  std::vector<std::unique_ptr<Pipeliner>> pipeliners;
  std::vector<std::string> paths;
  for (int i = 0; i < 3; ++i) {
    const Account storer = signUp(i);
    pipeliners.push_back(std::make_unique<Pipeliner>(servers[static_cast<std::size_t>(i)]->Port(), storer,
                                                     Profile(storer.id) + "/UserData/Won"));
    paths.push_back(pipeliners.back()->Path());
  }
  {
    const std::unique_ptr<Wire> wire = Connect(servers[0]->Port(), host, "faults host");
    ASSERT_TRUE(wire);
    wire->Set(kRoom + "/Users", {{"Host", host.id}, {"Client", ""}});
  }
  pipeliners.push_back(std::make_unique<Pipeliner>(servers[0]->Port(), host, kMailbox));
  paths.push_back(kMailbox);
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 0; i < 3; ++i) {
    listeners.push_back(std::make_unique<Listener>("the listener on " + std::string(1, char('A' + i)),
                                                   servers[static_cast<std::size_t>(i)]->Port(), guest, paths,
                                                   anomalies));
  }
  for (auto& pipeliner : pipeliners) pipeliner->Start();
  for (auto& listener : listeners) listener->Start();
  const std::unique_ptr<void, std::function<void(void*)>> stopping(&pipeliners, [&](void*) {
    for (auto& pipeliner : pipeliners) pipeliner->Stop();
    for (auto& listener : listeners) listener->Stop();
  });

  int failed = 0, unknown = 0;
  for (int round = 0; round < 3 * rounds; ++round) {
    // A process's connections to PostgreSQL dropped, then one of them in the instant of a commit, and a
    // fast restart of PostgreSQL, in turns. A drop is what may lose a commit's answer; a hold only delays it.
    const int target = static_cast<int>(random() % 3);
    const auto away = std::chrono::milliseconds(1000 + random() % 1300);
    std::string what;
    TcpProxy& proxy = *proxies[static_cast<std::size_t>(target)];
    std::this_thread::sleep_for(1s);
    if (round % 3 == 0) {
      what = std::string("cut of ") + char('A' + target) + ", dropped for " + std::to_string(away.count()) +
             " ms";
      proxy.Drop();
      std::this_thread::sleep_for(away);
      proxy.Resume();
    } else if (round % 3 == 1) {
      what = std::string("the answer to a commit of ") + char('A' + target) + " lost";
      proxy.LoseTheCommitAfter(pipeliners[static_cast<std::size_t>(target)]->Path());
      EXPECT_TRUE(Await([&] { return proxy.LostACommit(); }, 10s))
          << "no commit of " << char('A' + target) << " went";
    } else {
      what = "restart-fast for " + std::to_string(away.count() / 3) + " ms";
      postgres.Restart(away / 3, Postgres::Shutdown::Fast);
    }
    SCOPED_TRACE("round " + std::to_string(round + 1) + ", " + what);
    std::this_thread::sleep_for(1s);
    for (auto& pipeliner : pipeliners) pipeliner->Pause();
    for (auto& pipeliner : pipeliners) EXPECT_TRUE(Await([&] { return pipeliner->Paused(); }, 30s));

    struct Outcomes {
      std::vector<Writer::Sent> acknowledged;
      std::set<std::int64_t> notKept;
      std::int64_t lastKept = 0, lastUnsure = 0;
    };
    std::map<std::string, Outcomes> outcomes;
    std::map<std::string, Json> last;
    failed = unknown = 0;
    for (const auto& pipeliner : pipeliners) {
      Outcomes& outcome = outcomes[pipeliner->Path()];
      for (const Pipeliner::Answered& answered : pipeliner->Answers()) {
        if (answered.answer == "ok") {
          outcome.acknowledged.push_back({answered.number, answered.sent});
          outcome.lastKept = answered.number;
        } else if (answered.answer == "failed") {
          outcome.notKept.insert(answered.number);
          ++failed;
        } else {
          // The connection ended first, or the server says that it cannot know: either may be there.
          if (answered.answer == "unknown-outcome") ++unknown;
          if (answered.answer != "closed" && answered.answer != "unknown-outcome")
            ADD_FAILURE() << pipeliner->Path() << " answered " << answered.answer;
          outcome.lastUnsure = answered.number;
        }
      }
      // Every process reads the same: the last that was kept, or a later one that may have been.
      for (std::size_t i = 0; i < servers.size(); ++i) {
        const std::unique_ptr<Wire> reader = Connect(servers[i]->Port(), guest, "faults reader");
        ASSERT_TRUE(reader) << char('A' + i) << " does not serve";
        const Json held = reader->Get(pipeliner->Path());
        if (i == 0) last[pipeliner->Path()] = held;
        EXPECT_EQ(held, last[pipeliner->Path()]) << char('A' + i) << " reads otherwise";
        const std::int64_t number = held.is_number_integer() ? held.get<std::int64_t>() : 0;
        EXPECT_TRUE(
            number == outcome.lastKept ||
            (number > outcome.lastKept && number <= outcome.lastUnsure && !outcome.notKept.contains(number)))
            << char('A' + i) << " reads " << held << " of " << pipeliner->Path() << ", where "
            << outcome.lastKept << " was the last that was kept";
      }
    }
    for (auto& listener : listeners) {
      EXPECT_TRUE(Await([&] { return listener->HeardLast(last); }, 20s))
          << listener->Name() << " never heard the last writes " << Json(last).dump();
      for (const Listener::Life& life : listener->TakeLives()) {
        for (const auto& [path, outcome] : outcomes) {
          // Heard at all, that is: the order of what a listener hears is the other test's to judge.
          ExpectHeardInOrder(life, path, outcome.acknowledged, listener->Name(), false);
          const auto heard = life.heard.find(path);
          if (heard == life.heard.end()) continue;
          // A write answered "failed" was never there to hear.
          for (const Json& value : heard->second) {
            EXPECT_FALSE(value.is_number_integer() && outcome.notKept.contains(value.get<std::int64_t>()))
                << listener->Name() << " heard " << path << " holding " << value
                << ", which was answered failed";
          }
        }
      }
    }
    for (const std::string& anomaly : anomalies.Take()) ADD_FAILURE() << anomaly;
    std::printf("round %d, %s: %d writes answered failed and %d unknown-outcome so far\n", round + 1,
                what.c_str(), failed, unknown);
    std::fflush(stdout);
    if (testing::Test::HasFailure()) break;
    for (auto& pipeliner : pipeliners) pipeliner->Resume();
  }
}

}  // namespace
}  // namespace tavomi::test
