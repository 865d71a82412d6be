// Loads the real server over loopback; docs/server.md says what must hold.
#include <fmt/format.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <charconv>
#include <deque>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <random>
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
constexpr int kLoadThreads = 3;
constexpr int kSetUpThreads = 24;
constexpr int kFloodRooms = 150;
constexpr unsigned kSpareSeconds = 240;

constexpr double kMaxP99Ms = 10;
constexpr double kMaxMegabytes = 300;
constexpr double kMinShareOfEcho = 0.5;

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
};

/// One player's connection. It is set up by blocking calls, and then plays on its `io_context`.
class Player {
 public:
  Player(asio::io_context& io, Tally& tally, int port) : socket_(io), timer_(io), tally_(tally) {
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

  std::string SignUp(const std::string& name) {
    return Call("account.signUp",
                {{"email", name + "@example.org"}, {"password", "open sesame"}})["account"]["id"];
  }

  void UseMailbox(std::string path) { mailbox_ = std::move(path); }

  /// Sends a board at `first` and then at every interval.
  void PlaySteadily(Clock::time_point first, Clock::time_point end) {
    Read();
    Tick(first, end);
  }

  /// Keeps `window` boards under way.
  void Flood(int window, Clock::time_point end) {
    floodEnd_ = end;
    Read();
    for (int i = 0; i < window; ++i) Send();
  }

 private:
  void Tick(Clock::time_point when, Clock::time_point end) {
    if (when >= end) return;
    timer_.expires_at(when);
    timer_.async_wait([=, this](error_code) {
      Send();
      Tick(when + kBoardInterval, end);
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
    frame_.clear();
    socket_.async_read(frame_, [this](error_code error, std::size_t) {
      if (error) return;
      for (std::string_view rest = View(frame_); !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        line.starts_with(R"({"event")") ? OnBoard(line) : OnAnswer();
      }
      Read();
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
};

void ShareRoom(Player& host, Player& guest) {
  static std::atomic<int> rooms = 0;
  const std::string key = fmt::format("k{:019}", ++rooms), room = "Versus/Rooms/" + key;
  host.Call("db.set",
            {{"path", room + "/Users"}, {"value", {{"Host", host.SignUp(key + "h")}, {"Client", ""}}}});
  guest.Call("db.set", {{"path", room + "/Users/Client"}, {"value", guest.SignUp(key + "g")}});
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

/// Pairs of players, spread over a few threads.
class Crowd {
 public:
  Crowd(int port, int rooms, const std::function<void(Player&, Player&)>& introduce) : players_(2 * rooms) {
    InParallel(kSetUpThreads, [&](int thread) {
      for (int room = thread; room < rooms; room += kSetUpThreads) {
        for (const int seat : {2 * room, 2 * room + 1}) {
          players_[seat] =
              std::make_unique<Player>(io_[seat % kLoadThreads], tallies_[seat % kLoadThreads], port);
        }
        introduce(*players_[2 * room], *players_[2 * room + 1]);
      }
    });
  }

  Tally Run(Clock::time_point until, const std::function<void(Player&)>& start) {
    for (const auto& player : players_) start(*player);
    InParallel(kLoadThreads, [&](int thread) { io_[thread].run_until(until); });
    Tally total;
    for (const Tally& tally : tallies_) {
      total.sent += tally.sent;
      total.answered += tally.answered;
      total.received += tally.received;
      total.outOfOrder += tally.outOfOrder;
      total.relayMs.insert(total.relayMs.end(), tally.relayMs.begin(), tally.relayMs.end());
    }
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
  return met;
}

bool AllArrived(const Tally& tally) {
  return tally.sent > 0 && tally.received == tally.sent && !tally.outOfOrder;
}

bool MeasureSteadyPlay(const tavomi::test::ServerProcess& server, int rooms, std::chrono::seconds time) {
  Crowd crowd(server.Port(), rooms, ShareRoom);
  std::mt19937 random;
  std::uniform_int_distribution<Clock::rep> phase(0, Clock::duration(kBoardInterval).count());
  const auto start = Clock::now() + 1s;
  Tally tally = crowd.Run(start + time + kDrainTime, [&](Player& player) {
    player.PlaySteadily(start + Clock::duration(phase(random)), start + time);
  });

  const bool whole =
      Report(AllArrived(tally), fmt::format("{} players sent {} boards: {} lost, {} out of order", 2 * rooms,
                                            tally.sent, tally.sent - tally.received, tally.outOfOrder));
  if (tally.relayMs.empty()) return false;
  std::ranges::sort(tally.relayMs);
  const auto percentile = [&](int percent) {
    return tally.relayMs[(tally.relayMs.size() - 1) * percent / 100];
  };
  const bool quick =
      Report(percentile(99) <= kMaxP99Ms,
             fmt::format("relay time: median {:.2f} ms, 99th percentile {:.2f} ms, longest {:.2f} ms",
                         percentile(50), percentile(99), percentile(100)));
  const double megabytes = PeakMegabytes(server.Pid());
  return Report(megabytes <= kMaxMegabytes, fmt::format("the server's peak memory: {:.0f} MB", megabytes)) &&
         whole && quick;
}

bool MeasureFlood(const tavomi::test::ServerProcess& server, int window, std::chrono::seconds time) {
  const auto flood = [&](Crowd&& crowd) {
    const auto end = Clock::now() + time;
    return crowd.Run(end + 1s, [&](Player& player) { player.Flood(window, end); });
  };
  const Tally relayed = flood(Crowd(server.Port(), kFloodRooms, ShareRoom));
  const EchoServer echo;
  const Tally echoed = flood(Crowd(echo.Port(), kFloodRooms, [](Player&, Player&) {}));
  const double share = static_cast<double>(relayed.answered) / static_cast<double>(echoed.answered);
  return Report(
      share >= kMinShareOfEcho && AllArrived(relayed),
      fmt::format(
          "flooded, {} under way for each player: {} relayed a second ({} lost), {} by a bare echo: {:.2f}",
          window, relayed.answered / time.count(), relayed.sent - relayed.received,
          echoed.answered / time.count(), share));
}

}  // namespace

int main(int argc, char** argv) try {
  int rooms = 5000, seconds = 20, floodSeconds = 4;
  CLI::App app("Loads tavomi-server with versus matches.", "relay_bench");
  app.option_defaults()->always_capture_default();
  app.add_option("--rooms", rooms, "Matches, of two players each")->check(CLI::PositiveNumber);
  app.add_option("--seconds", seconds, "How long they play")->check(CLI::PositiveNumber);
  app.add_option("--flood-seconds", floodSeconds, "How long each of the four floods lasts")
      ->check(CLI::PositiveNumber);
  bool postgres = false;
  app.add_flag("--postgres", postgres, "Keeps the server's data in a PostgreSQL of the benchmark's own");
  CLI11_PARSE(app, argc, argv);

  alarm(seconds + 4 * floodSeconds + kSpareSeconds);
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  const std::string database = postgres ? tavomi::test::Postgres::Shared().NewDatabase() : "";
  // Those who are seated first answer no ping until the last have been.
  // Every player comes from the one address, and those who have gone may not have been noticed yet.
  const tavomi::test::ServerProcess server(
      {"--silence-seconds", "600", "--password-memory-kib", "8", "--connections-per-address",
       std::to_string(2 * (rooms + 2 * kFloodRooms)), "--database", database});
  bool met = MeasureSteadyPlay(server, rooms, std::chrono::seconds(seconds));
  for (const int window : {1, 16}) met &= MeasureFlood(server, window, std::chrono::seconds(floodSeconds));
  return met ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "relay_bench: {}\n", error.what());
  return EXIT_FAILURE;
}
