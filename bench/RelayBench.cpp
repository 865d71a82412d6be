// Loads the real server over loopback; docs/server.md says what must hold.
#include <fmt/format.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <charconv>
#include <cmath>
#include <deque>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>

#include "support/Postgres.h"
#include "support/ServerProcess.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using beast::error_code;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using namespace std::chrono_literals;

/// The same type as the server's.
using WebSocket =
    beast::websocket::stream<asio::basic_stream_socket<tcp, asio::io_context::executor_type>, false>;

constexpr auto kBoardInterval = 2s;
constexpr auto kDrainTime = 3s;
constexpr int kLoadThreads = 6;
constexpr int kSetUpThreads = 24;
constexpr int kFloodRooms = 150;
constexpr unsigned kSpareSeconds = 240;

constexpr double kMaxP99Ms = 10;
constexpr double kMaxMegabytes = 300;
constexpr double kMinShareOfEcho = 0.5;
/// What 4 processes on one PostgreSQL carry at least, against one; and one on PostgreSQL against SQLite.
constexpr double kMinGainOfFour = 3;
constexpr double kMinShareOfSqlite = 0.7;

tcp::endpoint Loopback(int port) {
  return {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)};
}

std::string_view View(const beast::flat_buffer& buffer) {
  return {static_cast<const char*>(buffer.cdata().data()), buffer.size()};
}

/// Sends back each frame, on one thread, and does nothing else.
class EchoServer {
 public:
  EchoServer() {
    Accept();
    thread_ = std::jthread([this] { io_.run(); });
  }
  ~EchoServer() { io_.stop(); }
  int Port() const { return acceptor_.local_endpoint().port(); }

 private:
  struct Echo {
    WebSocket socket;
    beast::flat_buffer frame;

    void Next() {
      frame.clear();
      socket.async_read(frame, [this](error_code error, std::size_t) {
        if (!error) socket.async_write(frame.data(), [this](error_code, std::size_t) { Next(); });
      });
    }
  };

  void Accept() {
    Echo& echo = echoes_.emplace_back(Echo{WebSocket(io_)});
    acceptor_.async_accept(echo.socket.next_layer(), [this, &echo](error_code) {
      echo.socket.next_layer().set_option(tcp::no_delay(true));
      echo.socket.async_accept([&echo](error_code) { echo.Next(); });
      Accept();
    });
  }

  asio::io_context io_{1};
  tcp::acceptor acceptor_{io_, Loopback(0)};
  std::deque<Echo> echoes_;
  std::jthread thread_;
};

struct Tally {
  std::int64_t sent = 0;
  std::int64_t answered = 0;
  std::int64_t received = 0;
  std::int64_t outOfOrder = 0;
  std::vector<double> relayMs;
  /// How many of its cores the bench itself kept busy.
  double clientCores = 0;
};

/// One player's connection. It is set up by blocking calls, and then plays on its `io_context`.
class Player {
 public:
  Player(asio::io_context& io, Tally& tally, int port) : socket_(io), timer_(io), tally_(tally) {
    // Players come from many addresses, as they do, so that what the server paces for each address
    // is not what is measured.
    static std::atomic<unsigned> players = 0;
    socket_.next_layer().open(tcp::v4());
    socket_.next_layer().bind(
        tcp::endpoint(asio::ip::address_v4((127u << 24) | (1u + players++ % 250u) << 8 | 1u), 0));
    socket_.next_layer().connect(Loopback(port));
    socket_.next_layer().set_option(tcp::no_delay(true));
    socket_.handshake("bench", "/socket");
  }

  Json Call(const char* operation, Json request) {
    request["op"] = operation;
    request["id"] = 0;
    socket_.write(asio::buffer(request.dump()));
    while (true) {
      frame_.clear();
      socket_.read(frame_);
      Json last = Json::parse(View(frame_).substr(View(frame_).rfind('\n') + 1));
      if (last.contains("error")) throw std::runtime_error(fmt::format("{}: {}", operation, last.dump()));
      if (last.contains("id")) return last["result"];
    }
  }

  /// Every player signs up from the one address, whose hashes may only wait a few at a time: one that is
  /// refused for that tries again.
  std::string SignUp(const std::string& name) {
    while (true) {
      try {
        return Call("account.signUp",
                    {{"email", name + "@example.org"}, {"password", "open sesame"}})["account"]["id"];
      } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).find("too-many-attempts") == std::string_view::npos) throw;
        std::this_thread::sleep_for(5ms);
      }
    }
  }

  void UseMailbox(std::string path) { mailbox_ = std::move(path); }

  /// Sends a board at `first` and then at every `interval`.
  void PlaySteadily(Clock::time_point first, Clock::time_point end, Clock::duration interval) {
    Read();
    Tick(first, end, interval);
  }

  /// Keeps `window` boards under way.
  void Flood(int window, Clock::time_point end) {
    floodEnd_ = end;
    Read();
    for (int i = 0; i < window; ++i) Send();
  }

 private:
  void Tick(Clock::time_point when, Clock::time_point end, Clock::duration interval) {
    if (when >= end) return;
    timer_.expires_at(when);
    timer_.async_wait([=, this](error_code) {
      Send();
      Tick(when + interval, end, interval);
    });
  }

  void Send() {
    if (++due_ == 1) Write();
  }

  /// A board of a typical size, which carries its number and the time it left.
  void Write() {
    ++tally_.sent;
    outgoing_ = fmt::format(
        R"({{"id":{0},"op":"db.set","path":"{1}","value":["U",{0},{2},"e,12,1,t,13,1,0,20,0,a,21,3,s,28,1,","1250"]}})",
        ++lastSent_, mailbox_, Clock::now().time_since_epoch().count());
    socket_.async_write(asio::buffer(outgoing_), [this](error_code error, std::size_t) {
      if (!error && --due_ > 0) Write();
    });
  }

  void Read() {
    if (std::exchange(reading_, true)) return;
    ReadNext();
  }

  void ReadNext() {
    frame_.clear();
    socket_.async_read(frame_, [this](error_code error, std::size_t) {
      if (error) return;
      for (std::string_view rest = View(frame_); !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        line.starts_with(R"({"event")") ? OnBoard(line) : OnAnswer();
      }
      ReadNext();
    });
  }

  void OnAnswer() {
    if (Clock::now() >= floodEnd_) return;
    ++tally_.answered;
    Send();
  }

  void OnBoard(std::string_view event) {
    constexpr std::string_view kStart = R"(["U",)";
    const std::size_t start = event.find(kStart);
    if (start == event.npos) return;
    std::int64_t number = 0;
    Clock::rep left = 0;
    const char* end = event.data() + event.size();
    std::from_chars(std::from_chars(event.data() + start + kStart.size(), end, number).ptr + 1, end, left);
    ++tally_.received;
    if (number != std::exchange(lastReceived_, number) + 1) ++tally_.outOfOrder;
    tally_.relayMs.push_back((Clock::now().time_since_epoch() - Clock::duration(left)) / 1.0ms);
  }

  WebSocket socket_;
  asio::steady_timer timer_;
  Tally& tally_;
  beast::flat_buffer frame_;
  std::string outgoing_;
  std::string mailbox_ = "Versus/Rooms/k0000000000000000000/Messages/HostMessages";
  Clock::time_point floodEnd_;
  std::int64_t lastSent_ = 0;
  std::int64_t lastReceived_ = 0;
  int due_ = 0;
  bool reading_ = false;
};

void ShareRoom(Player& host, Player& guest) {
  static std::atomic<int> rooms = 0;
  const std::string key = fmt::format("k{:019}", ++rooms), room = "Versus/Rooms/" + key;
  const std::string hostId = host.SignUp(key + "h");
  host.Call("db.set", {{"path", room + "/Users"}, {"value", {{"Host", hostId}, {"Client", ""}}}});
  const std::string guestId = guest.SignUp(key + "g");
  // A game finds the room in what its own process holds, which may be a moment behind the host's.
  while (guest.Call("db.get", {{"path", room + "/Users/Host"}}) != hostId) std::this_thread::sleep_for(1ms);
  guest.Call("db.set", {{"path", room + "/Users/Client"}, {"value", guestId}});
  const auto seat = [&](Player& player, const std::string& own, const std::string& other) {
    player.Call("db.onDisconnect", {{"path", room + "/Users/" + own}, {"value", "d"}});
    player.Call("db.listen", {{"path", room + "/Users/" + other}, {"listener", 1}});
    player.Call("db.listen", {{"path", room + "/Messages/" + other + "Messages"}, {"listener", 2}});
    player.UseMailbox(room + "/Messages/" + own + "Messages");
  };
  seat(host, "Host", "Client");
  seat(guest, "Client", "Host");
}

void InParallel(int threads, const std::function<void(int)>& work) {
  std::vector<std::future<void>> running;
  for (int i = 0; i < threads; ++i) running.push_back(std::async(std::launch::async, work, i));
  for (auto& thread : running) thread.get();
}

double CpuSeconds(rusage usage) {
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// What a process has used of the processor so far.
double CpuSeconds(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; fields >> field && i <= 15; ++i) {
    if (i >= 14) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Pairs of players, spread over a few threads. Where there are several ports, the two players of a room
/// are on different ones.
class Crowd {
 public:
  Crowd(const std::vector<int>& ports, int rooms, const std::function<void(Player&, Player&)>& introduce)
      : players_(2 * rooms) {
    InParallel(kSetUpThreads, [&](int thread) {
      for (int room = thread; room < rooms; room += kSetUpThreads) {
        for (const int seat : {2 * room, 2 * room + 1}) {
          const int port = ports[static_cast<std::size_t>(room + seat % 2) % ports.size()];
          players_[seat] =
              std::make_unique<Player>(io_[seat % kLoadThreads], tallies_[seat % kLoadThreads], port);
        }
        introduce(*players_[2 * room], *players_[2 * room + 1]);
      }
    });
  }

  int Players() const { return static_cast<int>(players_.size()); }

  /// Plays until `until`; `busy` is the time over which the bench's own CPU is averaged.
  Tally Run(Clock::time_point until, const std::function<void(Player&)>& start, Clock::duration busy) {
    for (std::size_t i = 0; i < io_.size(); ++i) {
      io_[i].restart();
      tallies_[i] = {};
    }
    for (const auto& player : players_) start(*player);
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    InParallel(kLoadThreads, [&](int thread) { io_[thread].run_until(until); });
    getrusage(RUSAGE_SELF, &after);
    Tally total;
    for (const Tally& tally : tallies_) {
      total.sent += tally.sent;
      total.answered += tally.answered;
      total.received += tally.received;
      total.outOfOrder += tally.outOfOrder;
      total.relayMs.insert(total.relayMs.end(), tally.relayMs.begin(), tally.relayMs.end());
    }
    total.clientCores = (CpuSeconds(after) - CpuSeconds(before)) / (busy / 1.0s);
    return total;
  }

 private:
  std::array<asio::io_context, kLoadThreads> io_;
  std::array<Tally, kLoadThreads> tallies_;
  std::vector<std::unique_ptr<Player>> players_;
};

double PeakMegabytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  std::string word;
  while (status >> word && word != "VmHWM:") {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

bool Report(bool met, const std::string& finding) {
  fmt::print("{} {}\n", met ? "ok    " : "MISSED", finding);
  std::fflush(stdout);
  return met;
}

bool AllArrived(const Tally& tally) {
  return tally.sent > 0 && tally.received == tally.sent && !tally.outOfOrder;
}

double Percentile(Tally& tally, int percent) {
  if (tally.relayMs.empty()) return std::numeric_limits<double>::infinity();
  const auto nth =
      tally.relayMs.begin() + static_cast<std::ptrdiff_t>((tally.relayMs.size() - 1) * percent / 100);
  std::ranges::nth_element(tally.relayMs, nth);
  return *nth;
}

/// One process on SQLite, or some on one PostgreSQL.
class Servers {
 public:
  Servers(int processes, bool postgres, int connections) {
    const std::string database = postgres ? tavomi::test::Postgres::Shared().NewDatabase() : "";
    // Those who are seated first answer no ping until the last have been.
    // Every player comes from the one address, and those who have gone may not have been noticed yet.
    for (int i = 0; i < processes; ++i) {
      servers_.push_back(std::make_unique<tavomi::test::ServerProcess>(std::vector<std::string>{
          "--silence-seconds", "600", "--password-memory-kib", "8", "--connections-per-address",
          std::to_string(connections), "--connections-per-second", std::to_string(connections),
          "--listeners-per-address", std::to_string(2 * connections), "--database", database}));
    }
  }

  std::vector<int> Ports() const {
    std::vector<int> ports;
    for (const auto& server : servers_) ports.push_back(server->Port());
    return ports;
  }

  double PeakMegabytes() const {
    double most = 0;
    for (const auto& server : servers_) most = std::max(most, ::PeakMegabytes(server->Pid()));
    return most;
  }

  std::vector<double> CpuSeconds() const {
    std::vector<double> seconds;
    for (const auto& server : servers_) seconds.push_back(::CpuSeconds(server->Pid()));
    return seconds;
  }

 private:
  std::vector<std::unique_ptr<tavomi::test::ServerProcess>> servers_;
};

/// Every player sends a board at every `interval`, starting at a time of its own in the first.
Tally PlaySteadily(Crowd& crowd, Clock::duration interval, std::chrono::seconds time, Clock::duration drain) {
  std::mt19937 random;
  std::uniform_int_distribution<Clock::rep> phase(0, interval.count() - 1);
  const auto start = Clock::now() + 500ms;
  return crowd.Run(
      start + time + drain,
      [&](Player& player) {
        player.PlaySteadily(start + Clock::duration(phase(random)), start + time, interval);
      },
      time);
}

bool MeasureSteadyPlay(const Servers& servers, Crowd& crowd, std::chrono::seconds time) {
  Tally tally = PlaySteadily(crowd, kBoardInterval, time, kDrainTime);
  const bool whole = Report(
      AllArrived(tally), fmt::format("{} players sent {} boards: {} lost, {} out of order", crowd.Players(),
                                     tally.sent, tally.sent - tally.received, tally.outOfOrder));
  const bool quick =
      Report(Percentile(tally, 99) <= kMaxP99Ms,
             fmt::format("relay time: median {:.2f} ms, 99th percentile {:.2f} ms, longest {:.2f} ms",
                         Percentile(tally, 50), Percentile(tally, 99), Percentile(tally, 100)));
  const double megabytes = servers.PeakMegabytes();
  return Report(megabytes <= kMaxMegabytes, fmt::format("the server's peak memory: {:.0f} MB", megabytes)) &&
         whole && quick;
}

struct Carried {
  /// Players who each send a board every kBoardInterval.
  int players = 0;
  double p99Ms = 0;
};

/// The most players whose boards are relayed within kMaxP99Ms at the 99th percentile, none lost. Beyond the
/// crowd's own players, its players send more often: as many boards as that many players would.
Carried MeasureCarried(const Servers& servers, Crowd& crowd, std::chrono::seconds step) {
  Carried carried;
  const auto carries = [&](double times) {
    const auto interval = std::chrono::duration_cast<Clock::duration>(kBoardInterval / times);
    const std::vector<double> before = servers.CpuSeconds();
    Tally tally = PlaySteadily(crowd, interval, step, 1s);
    const std::vector<double> after = servers.CpuSeconds();
    std::string cores;
    for (std::size_t i = 0; i < after.size(); ++i)
      cores += fmt::format(" {:.2f}", (after[i] - before[i]) / (step / 1.0s));
    const int players = static_cast<int>(crowd.Players() * times);
    const double p99 = Percentile(tally, 99);
    const bool met = AllArrived(tally) && p99 <= kMaxP99Ms;
    fmt::print(
        "         as {:>7} players: 99th percentile {:7.2f} ms, {} of {} arrived; cores busy: the bench's "
        "{:.2f}, the servers'{}\n",
        players, p99, tally.received, tally.sent, tally.clientCores, cores);
    std::fflush(stdout);
    if (met && players > carried.players) carried = {players, p99};
    // What is still under way would be counted in the next step.
    if (!met)
      crowd.Run(
          Clock::now() + kDrainTime, [](Player&) {}, kDrainTime);
    return met;
  };
  // Doubles, or halves, until the verdict turns, and then halves the gap twice.
  double passed = 0, failed = 0;
  for (double times = 1; passed == 0 || failed == 0; times = passed == 0 ? times / 2 : times * 2) {
    (carries(times) ? passed : failed) = times;
    if (times < 1.0 / 64) return carried;
  }
  for (int i = 0; i < 2; ++i) {
    const double between = std::sqrt(passed * failed);
    (carries(between) ? passed : failed) = between;
  }
  return carried;
}

/// Boards relayed a second with `window` under way for each player.
struct Flooded {
  std::int64_t perSecond = 0;
  bool whole = false;
};

Flooded Flood(const std::vector<int>& ports, int window, std::chrono::seconds time,
              const std::function<void(Player&, Player&)>& introduce) {
  Crowd crowd(ports, kFloodRooms, introduce);
  const auto end = Clock::now() + time;
  const Tally tally = crowd.Run(
      end + 1s, [&](Player& player) { player.Flood(window, end); }, time);
  return {tally.answered / time.count(), AllArrived(tally)};
}

struct Setup {
  std::string name;
  int processes = 1;
  bool postgres = false;
  Carried carried;
  std::map<int, std::int64_t> flooded;
};

constexpr std::array kWindows = {1, 16};

bool Measure(Setup& setup, int rooms, std::chrono::seconds time, std::chrono::seconds step,
             std::chrono::seconds floodTime, const std::map<int, std::int64_t>& echoed) {
  fmt::print("{}\n", setup.name);
  const Servers servers(setup.processes, setup.postgres, 2 * (rooms + 2 * kFloodRooms));
  bool met = true;
  {
    Crowd crowd(servers.Ports(), rooms, ShareRoom);
    met &= MeasureSteadyPlay(servers, crowd, time);
    setup.carried = MeasureCarried(servers, crowd, step);
  }
  for (const int window : kWindows) {
    const Flooded relayed = Flood(servers.Ports(), window, floodTime, ShareRoom);
    const double share = static_cast<double>(relayed.perSecond) / static_cast<double>(echoed.at(window));
    setup.flooded[window] = relayed.perSecond;
    // On PostgreSQL each message waits for its notification to come back, which an echo knows nothing of:
    // there, only the players carried are held to a goal.
    met &=
        Report((setup.postgres || share >= kMinShareOfEcho) && relayed.whole,
               fmt::format(
                   "flooded, {} under way for each player: {} relayed a second{}, {} by a bare echo: {:.2f}",
                   window, relayed.perSecond, relayed.whole ? "" : " (some lost)", echoed.at(window), share));
  }
  return met;
}

}  // namespace

int main(int argc, char** argv) try {
  int rooms = 5000, seconds = 20, stepSeconds = 4, floodSeconds = 4;
  std::vector<std::string> named = {"sqlite", "1", "2", "4"};
  CLI::App app("Loads tavomi-server with versus matches.", "relay_bench");
  app.option_defaults()->always_capture_default();
  app.add_option("--rooms", rooms, "Matches, of two players each")->check(CLI::PositiveNumber);
  app.add_option("--seconds", seconds, "How long they play at a board every 2 s")->check(CLI::PositiveNumber);
  app.add_option("--step-seconds", stepSeconds, "How long each step up in boards lasts")
      ->check(CLI::PositiveNumber);
  app.add_option("--flood-seconds", floodSeconds, "How long each flood lasts")->check(CLI::PositiveNumber);
  app.add_option(
      "--setups", named,
      "What to measure: sqlite, one process on SQLite; a number, so many processes on one PostgreSQL "
      "of the benchmark's own");
  CLI11_PARSE(app, argc, argv);

  std::vector<Setup> setups;
  for (const std::string& name : named) {
    int processes = 0;
    if (name == "sqlite") {
      setups.push_back({"SQLite, 1 process", 1, false});
    } else if (std::from_chars(name.data(), name.data() + name.size(), processes).ec == std::errc() &&
               processes > 0) {
      setups.push_back(
          {fmt::format("PostgreSQL, {} process{}", processes, processes == 1 ? "" : "es"), processes, true});
    } else {
      throw std::invalid_argument("--setups: " + name);
    }
  }
  const auto perSetup = static_cast<unsigned>(seconds + 20 * stepSeconds + 2 * floodSeconds + 60);
  alarm(static_cast<unsigned>(setups.size()) * perSetup + 2 * floodSeconds + kSpareSeconds);
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  std::map<int, std::int64_t> echoed;
  {
    const EchoServer echo;
    for (const int window : kWindows)
      echoed[window] =
          Flood({echo.Port()}, window, std::chrono::seconds(floodSeconds), [](Player&, Player&) {}).perSecond;
  }
  bool met = true;
  for (Setup& setup : setups) {
    met &= Measure(setup, rooms, std::chrono::seconds(seconds), std::chrono::seconds(stepSeconds),
                   std::chrono::seconds(floodSeconds), echoed);
  }

  fmt::print("\n{:<26} {:>16} {:>9} {:>14} {:>14}\n", "", "players carried", "99th ms", "flooded 1/s",
             "flooded 16/s");
  for (const Setup& setup : setups) {
    fmt::print("{:<26} {:>16} {:>9.2f} {:>14} {:>14}\n", setup.name, setup.carried.players,
               setup.carried.p99Ms, setup.flooded.at(1), setup.flooded.at(16));
  }
  const auto find = [&](int processes, bool postgres) -> const Setup* {
    const auto found = std::ranges::find_if(setups, [&](const Setup& setup) {
      return setup.processes == processes && setup.postgres == postgres;
    });
    return found == setups.end() || found->carried.players == 0 ? nullptr : &*found;
  };
  const Setup* sqlite = find(1, false);
  const Setup* one = find(1, true);
  const Setup* four = find(4, true);
  if (one && four) {
    const double gain = static_cast<double>(four->carried.players) / one->carried.players;
    met &= Report(gain >= kMinGainOfFour,
                  fmt::format("4 processes on one PostgreSQL carry {:.2f} times what one carries", gain));
  }
  if (sqlite && one) {
    const double share = static_cast<double>(one->carried.players) / sqlite->carried.players;
    met &= Report(
        share >= kMinShareOfSqlite,
        fmt::format("one process on PostgreSQL carries {:.0f} % of what one on SQLite does", 100 * share));
  }
  return met ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "relay_bench: {}\n", error.what());
  return EXIT_FAILURE;
}
