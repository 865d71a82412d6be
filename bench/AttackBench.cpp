// Attacks the real server from loopback addresses of its own, as a hostile client on the internet would,
// while an honest player on an address of its own measures what a player feels. docs/server.md says what each
// costs.
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "support/Certificate.h"
#include "support/ServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr double kUnanswered = std::numeric_limits<double>::infinity();
/// The honest player's set and get: often enough for a 99th percentile within a few seconds.
constexpr auto kCycle = 100ms;
/// How long the sign-in at the end of each measure may take.
constexpr auto kMostSignIn = 10s;
/// How long an answer may still come after the honest player has stopped asking.
constexpr auto kGrace = 1s;
constexpr auto kMostSetUp = 60s;
/// What the server may open, so that running out of descriptors takes a few thousand connections.
constexpr rlim_t kServerFiles = 1024;

const std::string kEmail = "player@example.org";
const std::string kPassword = "correct horse battery";

double Ms(Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

/// 127.a.b.c, in network order.
in_addr_t Loopback(int a, int b, int c) {
  return htonl(127u << 24 | unsigned(a) << 16 | unsigned(b) << 8 | unsigned(c));
}

/// The honest player's own address, and a fresh one that nobody else uses.
const in_addr_t kHonest = Loopback(0, 0, 2);
const in_addr_t kFresh = Loopback(0, 0, 3);

SSL_CTX* ClientContext() {
  static SSL_CTX* const context = [] {
    SSL_CTX* made = SSL_CTX_new(TLS_client_method());
    // The certificate is the bench's own, made a moment ago.
    SSL_CTX_set_verify(made, SSL_VERIFY_NONE, nullptr);
    SSL_CTX_set_mode(made, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    return made;
  }();
  return context;
}

/// A socket bound to `from` and connected to the server's port, or -1.
int Connect(in_addr_t from, int port, Clock::time_point deadline, int receiveBuffer = 0) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const int on = 1;
  setsockopt(fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (receiveBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = from;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
    close(fd);
    return -1;
  }
  pollfd wait{fd, POLLOUT, 0};
  const int ms = std::max(0, static_cast<int>(Ms(deadline - Clock::now())));
  int error = 0;
  socklen_t size = sizeof error;
  if (poll(&wait, 1, ms) != 1 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool Wait(int fd, short events, Clock::time_point deadline) {
  pollfd wait{fd, events, 0};
  const int ms = std::max(0, static_cast<int>(std::ceil(Ms(deadline - Clock::now()))));
  return poll(&wait, 1, ms) == 1;
}

/// One client connection, plain or TLS, used by one thread at a time; every call gives up at its deadline.
class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Close(); }

  bool Open(in_addr_t from, int port, bool tls, Clock::time_point deadline, int receiveBuffer = 0) {
    Close();
    closed_ = false;
    in_.clear();
    fd_ = Connect(from, port, deadline, receiveBuffer);
    if (fd_ < 0) return false;
    if (!tls) return true;
    ssl_ = SSL_new(ClientContext());
    SSL_set_fd(ssl_, fd_);
    SSL_set_tlsext_host_name(ssl_, "localhost");
    while (true) {
      const int done = SSL_connect(ssl_);
      if (done == 1) return true;
      const int error = SSL_get_error(ssl_, done);
      if ((error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) ||
          !Wait(fd_, error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline)) {
        Close();
        return false;
      }
    }
  }

  /// The HTTP status of the answer to the upgrade to a WebSocket, or 0 for none.
  int Upgrade(Clock::time_point deadline) {
    if (!Send("GET /socket HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
              deadline))
      return 0;
    std::size_t end = 0;
    while ((end = in_.find("\r\n\r\n")) == in_.npos) {
      if (Read(deadline) <= 0) return 0;
    }
    const int status = in_.starts_with("HTTP/1.1 ") ? std::atoi(in_.c_str() + 9) : 0;
    in_.erase(0, end + 4);
    return status;
  }

  bool Send(std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty() && fd_ >= 0) {
      const long sent = ssl_ ? SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()))
                             : send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(sent));
        continue;
      }
      const bool blocked = ssl_ ? SSL_get_error(ssl_, static_cast<int>(sent)) == SSL_ERROR_WANT_WRITE ||
                                      SSL_get_error(ssl_, static_cast<int>(sent)) == SSL_ERROR_WANT_READ
                                : sent < 0 && (errno == EAGAIN || errno == EINTR);
      if (!blocked || !Wait(fd_, POLLOUT, deadline)) {
        if (!blocked) closed_ = true;
        return false;
      }
    }
    return fd_ >= 0;
  }

  /// A client's frame is masked; a mask of zeros leaves the text as it is.
  static std::string Frame(std::string_view text, unsigned char opcode = 0x1) {
    std::string frame(1, static_cast<char>(0x80 | opcode));
    if (text.size() < 126) {
      frame += static_cast<char>(0x80 | text.size());
    } else if (text.size() < 65536) {
      frame += static_cast<char>(0x80 | 126);
      for (int shift = 8; shift >= 0; shift -= 8) frame += static_cast<char>(text.size() >> shift);
    } else {
      frame += static_cast<char>(0x80 | 127);
      for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>(text.size() >> shift);
    }
    frame.append(4, '\0');
    frame += text;
    return frame;
  }

  bool SendText(std::string_view text, Clock::time_point deadline) { return Send(Frame(text), deadline); }

  /// Reads what has come, up to the deadline: the bytes read, 0 for none, -1 once the connection has ended.
  long Read(Clock::time_point deadline) {
    char buffer[65536];
    while (fd_ >= 0 && !closed_) {
      const long got = ssl_ ? SSL_read(ssl_, buffer, sizeof buffer) : recv(fd_, buffer, sizeof buffer, 0);
      if (got > 0) {
        in_.append(buffer, static_cast<std::size_t>(got));
        return got;
      }
      const bool blocked = ssl_ ? SSL_get_error(ssl_, static_cast<int>(got)) == SSL_ERROR_WANT_READ
                                : got < 0 && (errno == EAGAIN || errno == EINTR);
      if (!blocked) break;
      if (!Wait(fd_, POLLIN, deadline)) return 0;
    }
    closed_ = true;
    return -1;
  }

  /// The next whole message of text that has been read, answering pings on the way.
  std::optional<std::string> NextMessage() {
    while (true) {
      if (in_.size() < 2) return std::nullopt;
      const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(in_[at]); };
      std::size_t head = 2;
      std::uint64_t size = byte(1) & 0x7f;
      if (size >= 126) {
        const std::size_t digits = size == 126 ? 2 : 8;
        if (in_.size() < 2 + digits) return std::nullopt;
        size = 0;
        for (std::size_t i = 0; i < digits; ++i) size = size << 8 | byte(2 + i);
        head += digits;
      }
      if (in_.size() < head + size) return std::nullopt;
      const unsigned opcode = byte(0) & 0x0f;
      const bool last = byte(0) & 0x80;
      std::string payload = in_.substr(head, size);
      in_.erase(0, head + size);
      if (opcode == 0x9) {
        Send(Frame(payload, 0xA), Clock::now() + 1s);
      } else if (opcode == 0x8) {
        closed_ = true;
        return std::nullopt;
      } else if (opcode == 0x1 || opcode == 0x0) {
        partial_ += payload;
        if (last) return std::exchange(partial_, {});
      }
    }
  }

  /// Sends a request and waits for its answer, whose members "result" or "error" it gives; throws when none
  /// came.
  Json Call(Json request, Clock::time_point deadline) {
    const int id = ++lastId_;
    request["id"] = id;
    if (!SendText(request.dump(), deadline))
      throw std::runtime_error(fmt::format("{}: cannot send", request["op"].get<std::string>()));
    while (true) {
      while (const auto message = NextMessage()) {
        for (const Json& line : Lines(*message)) {
          if (line.value("id", -1) == id) return line;
        }
      }
      if (Read(deadline) <= 0)
        throw std::runtime_error(fmt::format("{}: no answer", request["op"].get<std::string>()));
    }
  }

  /// Sends the requests at once and waits for all their answers: how many were errors.
  int CallAll(std::vector<Json> requests, Clock::time_point deadline) {
    std::string frames;
    const int first = lastId_ + 1;
    for (Json& request : requests) {
      request["id"] = ++lastId_;
      frames += Frame(request.dump());
    }
    if (!Send(frames, deadline)) throw std::runtime_error("cannot send");
    int answered = 0, errors = 0;
    while (answered < static_cast<int>(requests.size())) {
      while (const auto message = NextMessage()) {
        for (const Json& line : Lines(*message)) {
          if (line.value("id", first - 1) >= first) {
            ++answered;
            errors += line.contains("error");
          }
        }
      }
      if (answered < static_cast<int>(requests.size()) && Read(deadline) <= 0)
        throw std::runtime_error("no answer");
    }
    return errors;
  }

  static std::vector<Json> Lines(std::string_view message) {
    std::vector<Json> lines;
    for (std::string_view rest = message; !rest.empty();) {
      const std::string_view line = rest.substr(0, rest.find('\n'));
      rest.remove_prefix(std::min(line.size() + 1, rest.size()));
      if (Json parsed = Json::parse(line, nullptr, false); parsed.is_object())
        lines.push_back(std::move(parsed));
    }
    return lines;
  }

  void Close() {
    if (ssl_) SSL_free(std::exchange(ssl_, nullptr));
    if (fd_ >= 0) close(std::exchange(fd_, -1));
    closed_ = true;
  }

  int Fd() const { return fd_; }
  bool Closed() const { return closed_ || fd_ < 0; }
  int NextId() { return ++lastId_; }

 private:
  int fd_ = -1;
  SSL* ssl_ = nullptr;
  bool closed_ = true;
  int lastId_ = 0;
  std::string in_;
  std::string partial_;
};

struct Signed {
  std::string token;
  std::string id;
};

/// Opens a WebSocket from `from` and signs up or in; throws unless it can.
Signed Enter(Connection& connection, in_addr_t from, int port, bool tls, const char* operation,
             const std::string& email, const std::string& password, Clock::duration patience = 10s) {
  const auto deadline = Clock::now() + patience;
  if (!connection.Open(from, port, tls, deadline)) throw std::runtime_error("cannot connect");
  if (const int status = connection.Upgrade(deadline); status != 101)
    throw std::runtime_error(fmt::format("the upgrade was answered {}", status));
  const Json answer =
      connection.Call({{"op", operation}, {"email", email}, {"password", password}}, deadline);
  if (!answer.contains("result")) throw std::runtime_error(fmt::format("{}: {}", operation, answer.dump()));
  return {answer["result"]["token"], answer["result"]["account"]["id"]};
}

/// Opens a WebSocket from `from` under an account that is signed in already.
bool Resume(Connection& connection, in_addr_t from, int port, bool tls, const std::string& token,
            Clock::time_point deadline, int receiveBuffer = 0) {
  return connection.Open(from, port, tls, deadline, receiveBuffer) && connection.Upgrade(deadline) == 101 &&
         connection.Call({{"op", "account.resume"}, {"token", token}}, deadline).contains("result");
}

double Percentile(std::vector<double> values, double percent) {
  if (values.empty()) return std::nan("");
  const auto nth =
      values.begin() + static_cast<std::ptrdiff_t>(std::ceil((values.size() - 1) * percent / 100));
  std::ranges::nth_element(values, nth);
  return *nth;
}

std::string Figure(double ms) {
  if (std::isnan(ms)) return "-";
  if (std::isinf(ms)) return "none";
  return ms < 10     ? fmt::format("{:.2f}", ms)
         : ms < 1000 ? fmt::format("{:.0f}", ms)
                     : fmt::format("{:.2f} s", ms / 1000);
}

/// With its unit, for a sentence.
std::string Time(double ms) {
  const std::string figure = Figure(ms);
  return figure.ends_with(" s") || figure == "none" || figure == "-" ? figure : figure + " ms";
}

/// What the honest player felt.
struct Felt {
  /// Of each set and get; kUnanswered where none came.
  std::vector<double> ms;
  std::vector<double> signInMs;
  int sent = 0, answered = 0, failed = 0;
  /// A set answered `failed` whose value the get after it read all the same.
  int falseFailures = 0;
  /// A set answered with success whose value the get after it did not read.
  int lostWrites = 0;
  int signInsSent = 0, signInsRefused = 0;
  int reconnects = 0;
};

/// A player who signs up, then sets its profile and reads it back 10 times a second on one connection, as
/// long as it is asked to, and then signs in again.
class Honest {
 public:
  Honest(int port, bool tls) : port_(port), tls_(tls) {
    signed_ = Enter(connection_, kHonest, port, tls, "account.signUp", kEmail, kPassword, 30s);
    profile_ = "Users/UserProfiles/" + signed_.id + "/UserData";
  }

  Felt Measure(Clock::duration time) {
    struct Pending {
      bool set = false;
      Clock::time_point sent;
      int value = 0;
    };
    Felt felt;
    std::map<int, Pending> pending;
    std::map<int, bool> setFailed;
    const auto start = Clock::now(), end = start + time, last = end + kGrace;
    auto nextCycle = start;
    auto nextReconnect = start;
    const auto ask = [&](Json request, Pending what) {
      const int id = connection_.NextId();
      request["id"] = id;
      pending[id] = what;
      if (!connection_.SendText(request.dump(), Clock::now() + 1s)) connection_.Close();
    };
    while (Clock::now() < last) {
      const auto now = Clock::now();
      if (connection_.Closed() && now >= nextReconnect && now < end) {
        // As the game does: again from the player's own address, under its token.
        ++felt.reconnects;
        nextReconnect = now + 500ms;
        try {
          if (!Resume(connection_, kHonest, port_, tls_, signed_.token, now + 1s)) connection_.Close();
        } catch (const std::exception&) {
          connection_.Close();
        }
        continue;
      }
      if (now >= nextCycle && now < end) {
        ++value_;
        felt.sent += 2;
        if (!connection_.Closed()) {
          ask({{"op", "db.set"}, {"path", profile_ + "/Won"}, {"value", value_}}, {true, now, value_});
          ask({{"op", "db.get"}, {"path", profile_}}, {false, now, value_});
        } else {
          felt.ms.insert(felt.ms.end(), 2, kUnanswered);
        }
        nextCycle += kCycle;
      }
      const auto until = now < end ? nextCycle : last;
      if (connection_.Closed()) {
        std::this_thread::sleep_until(std::min(until, nextReconnect));
      } else if (connection_.Read(until) < 0) {
        // What was under way on it will not be answered.
        felt.ms.insert(felt.ms.end(), pending.size(), kUnanswered);
        pending.clear();
        continue;
      }
      while (const auto message = connection_.NextMessage()) {
        for (const Json& answer : Connection::Lines(*message)) {
          const auto found = pending.find(answer.value("id", -1));
          if (found == pending.end()) continue;
          const Pending what = found->second;
          pending.erase(found);
          const bool error = answer.contains("error");
          felt.ms.push_back(Ms(Clock::now() - what.sent));
          ++felt.answered;
          felt.failed += error;
          if (what.set) {
            setFailed[what.value] = error;
          } else if (!error) {
            const bool read = answer.contains("result") && answer["result"].value("Won", -1) == what.value;
            if (read && setFailed[what.value]) ++felt.falseFailures;
            if (!read && !setFailed[what.value]) ++felt.lostWrites;
          }
        }
      }
    }
    felt.ms.insert(felt.ms.end(), pending.size(), kUnanswered);
    SignIn(felt);
    return felt;
  }

 private:
  /// Signs in once more, on its connection or a new one, as a player who starts the game again would.
  void SignIn(Felt& felt) {
    ++felt.signInsSent;
    const auto start = Clock::now();
    try {
      Json answer;
      if (connection_.Closed()) {
        Connection again;
        Enter(again, kHonest, port_, tls_, "account.signIn", kEmail, kPassword, kMostSignIn);
      } else {
        answer = connection_.Call({{"op", "account.signIn"}, {"email", kEmail}, {"password", kPassword}},
                                  start + kMostSignIn);
      }
      felt.signInMs.push_back(Ms(Clock::now() - start));
      felt.signInsRefused += answer.contains("error");
    } catch (const std::exception& error) {
      const std::string_view what = error.what();
      const bool answered = what.find("no answer") == what.npos && what.find("connect") == what.npos &&
                            what.find("answered 0") == what.npos;
      felt.signInMs.push_back(answered ? Ms(Clock::now() - start) : kUnanswered);
      ++felt.signInsRefused;
    }
  }

  int port_;
  bool tls_;
  Connection connection_;
  Signed signed_;
  std::string profile_;
  int value_ = 0;
};

/// The server's resident memory, open descriptors and processor time, from /proc.
class Watch {
 public:
  explicit Watch(pid_t process) : process_(process) {
    thread_ = std::jthread([this](std::stop_token stop) {
      while (!stop.stop_requested()) {
        Sample();
        std::this_thread::sleep_for(250ms);
      }
    });
  }

  /// Starts the peaks and the processor time again.
  void Restart() {
    std::scoped_lock lock(mutex_);
    peakMegabytes_ = peakFiles_ = 0;
    startCpu_ = CpuSeconds();
    startTime_ = Clock::now();
  }

  struct Figures {
    double megabytes = 0, peakMegabytes = 0;
    int files = 0, peakFiles = 0;
    double cores = 0;
    bool alive = false;
  };
  Figures Now() {
    Sample();
    std::scoped_lock lock(mutex_);
    return {megabytes_,
            peakMegabytes_,
            files_,
            peakFiles_,
            (CpuSeconds() - startCpu_) / std::chrono::duration<double>(Clock::now() - startTime_).count(),
            Alive()};
  }

  bool Alive() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", process_));
    std::string line;
    std::getline(stat, line);
    return !line.empty() && line[line.rfind(')') + 2] != 'Z';
  }

 private:
  void Sample() {
    std::ifstream status(fmt::format("/proc/{}/status", process_));
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    std::error_code gone;
    int files = 0;
    for (std::filesystem::directory_iterator entry(fmt::format("/proc/{}/fd", process_), gone), end;
         !gone && entry != end; entry.increment(gone))
      ++files;
    std::scoped_lock lock(mutex_);
    megabytes_ = kibibytes * 1024 / 1e6;
    files_ = files;
    peakMegabytes_ = std::max(peakMegabytes_, megabytes_);
    peakFiles_ = std::max(peakFiles_, files_);
  }

  double CpuSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", process_));
    std::string line;
    std::getline(stat, line);
    if (line.empty()) return 0;
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field && i <= 15; ++i) {
      if (i >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  pid_t process_;
  std::mutex mutex_;
  double megabytes_ = 0, peakMegabytes_ = 0, startCpu_ = 0;
  int files_ = 0, peakFiles_ = 0;
  Clock::time_point startTime_ = Clock::now();
  std::jthread thread_;
};

struct Check {
  std::string name;
  bool met = false;
  std::string detail;
};

/// What an attack shares with the bench while it runs.
struct Siege {
  int port = 0;
  bool tls = false;
  /// The second byte of the attack's addresses, 127.<block>.x.y, which no other attack uses.
  int block = 10;
  std::atomic<bool> stop = false;
  std::atomic<bool> ready = false;
  /// What it has done so far, in its own unit.
  std::atomic<std::int64_t> done = 0;
  std::atomic<std::int64_t> extra = 0;
  std::mutex mutex;
  std::vector<Check> checks;
  std::vector<std::string> notes;

  /// The attack's n-th address.
  in_addr_t Address(int n) const { return Loopback(block, n / 250, n % 250 + 1); }
  bool Stopped() const { return stop.load(); }
  void Note(std::string note) {
    std::scoped_lock lock(mutex);
    if (std::ranges::count(notes, note) == 0) notes.push_back(std::move(note));
  }
  void Verdict(std::string name, bool met, std::string detail) {
    std::scoped_lock lock(mutex);
    checks.push_back({std::move(name), met, std::move(detail)});
  }
};

void InThreads(int count, const std::function<void(int)>& work) {
  std::vector<std::jthread> threads;
  for (int i = 0; i < count; ++i) threads.emplace_back(work, i);
}

/// Reads and forgets whatever comes on `connections`, until the attack stops: the bytes.
void DrainAll(Siege& siege, std::vector<std::unique_ptr<Connection>>& connections) {
  std::vector<pollfd> waits;
  while (!siege.Stopped()) {
    waits.clear();
    for (const auto& connection : connections)
      waits.push_back({connection->Closed() ? -1 : connection->Fd(), POLLIN, 0});
    if (poll(waits.data(), waits.size(), 100) <= 0) continue;
    for (std::size_t i = 0; i < waits.size(); ++i) {
      if (!waits[i].revents) continue;
      siege.extra += std::max(0L, connections[i]->Read(Clock::now()));
      // Answers the server's pings, which keep it from hanging up.
      while (connections[i]->NextMessage()) {
      }
    }
  }
}

/// 246 characters, as a long name, different each time.
std::string LongValue(std::int64_t n) { return fmt::format("{:0>246}", n); }

/// Rewrites one value as fast as the server answers, until the attack stops.
void Rewrite(Siege& siege, Connection& writer, const std::string& path) {
  while (!siege.Stopped()) {
    try {
      if (writer.Call({{"op", "db.set"}, {"path", path}, {"value", LongValue(siege.done)}}, Clock::now() + 2s)
              .contains("error"))
        siege.Note("a write was refused");
      ++siege.done;
    } catch (const std::exception& error) {
      siege.Note(fmt::format("the writer: {}", error.what()));
      if (writer.Closed()) return;
    }
  }
}

// The attacks. Each runs until the siege stops, and says when it is ready for the honest player's measure.

void TlsHandshakes(Siege& siege) {
  siege.ready = true;
  InThreads(32, [&](int) {
    while (!siege.Stopped()) {
      const int fd = Connect(siege.Address(0), siege.port, Clock::now() + 1s);
      if (fd < 0) {
        siege.Note("a connection failed");
        std::this_thread::sleep_for(10ms);
        continue;
      }
      // Only the ClientHello: the server's answer costs it its key exchange and its signature.
      SSL* ssl = SSL_new(ClientContext());
      BIO* out = BIO_new(BIO_s_mem());
      SSL_set_bio(ssl, BIO_new(BIO_s_mem()), out);
      SSL_set_connect_state(ssl);
      SSL_set_tlsext_host_name(ssl, "localhost");
      SSL_do_handshake(ssl);
      char* hello = nullptr;
      const long size = BIO_get_mem_data(out, &hello);
      char answer[4096];
      if (send(fd, hello, static_cast<std::size_t>(size), MSG_NOSIGNAL) == size &&
          Wait(fd, POLLIN, Clock::now() + 2s) && recv(fd, answer, sizeof answer, 0) > 0)
        ++siege.done;
      SSL_free(ssl);
      close(fd);
    }
  });
}

void NewConnections(Siege& siege) {
  siege.ready = true;
  InThreads(32, [&](int) {
    Connection connection;
    while (!siege.Stopped()) {
      const auto deadline = Clock::now() + 2s;
      if (connection.Open(siege.Address(0), siege.port, siege.tls, deadline)) {
        const int status = connection.Upgrade(deadline);
        if (status == 101) {
          ++siege.done;
        } else {
          ++siege.extra;
          if (status != 0) siege.Note(fmt::format("some were answered {}", status));
        }
      }
      connection.Close();
    }
  });
}

/// `connections` from one address, each with as many listeners of one value as a connection may have.
void Listeners(Siege& siege, int connections) {
  Connection writer;
  const Signed owner = Enter(writer, siege.Address(0), siege.port, siege.tls, "account.signUp",
                             "listener@example.org", kPassword);
  const std::string path = "Users/UserProfiles/" + owner.id + "/UserData/Username";
  std::vector<std::unique_ptr<Connection>> listening;
  std::vector<Json> listens;
  for (int i = 0; i < 600; ++i) listens.push_back({{"op", "db.listen"}, {"path", path}, {"listener", i}});
  int refused = 0;
  for (int i = 0; i < connections && !siege.Stopped(); ++i) {
    auto& connection = listening.emplace_back(std::make_unique<Connection>());
    const auto deadline = Clock::now() + 10s;
    if (Resume(*connection, siege.Address(0), siege.port, siege.tls, owner.token, deadline))
      refused += connection->CallAll(listens, deadline);
  }
  if (refused) siege.Note(fmt::format("{} listens refused", refused));
  siege.ready = true;
  std::jthread drain([&] { DrainAll(siege, listening); });
  Rewrite(siege, writer, path);
}

/// 500 connections from 10 addresses that listen to one value 600 times each and never read.
void NonReaders(Siege& siege) {
  Connection writer;
  const Signed owner = Enter(writer, siege.Address(10), siege.port, siege.tls, "account.signUp",
                             "writer@example.org", kPassword);
  const std::string path = "Users/UserProfiles/" + owner.id + "/UserData/Username";
  std::vector<std::vector<std::unique_ptr<Connection>>> held(10);
  std::atomic<int> refused = 0, failed = 0;
  InThreads(10, [&](int address) {
    try {
      Connection first;
      const Signed own = Enter(first, siege.Address(address), siege.port, siege.tls, "account.signUp",
                               fmt::format("reader{}@example.org", address), kPassword);
      std::vector<Json> listens;
      for (int i = 0; i < 600; ++i) listens.push_back({{"op", "db.listen"}, {"path", path}, {"listener", i}});
      for (int i = 0; i < 50 && !siege.Stopped(); ++i) {
        auto& connection = held[address].emplace_back(std::make_unique<Connection>());
        const auto deadline = Clock::now() + 20s;
        // A small buffer, so that what the server sends stays with the server.
        if (Resume(*connection, siege.Address(address), siege.port, siege.tls, own.token, deadline, 4096))
          refused += connection->CallAll(listens, deadline);
        else
          ++failed;
      }
    } catch (const std::exception& error) {
      ++failed;
      siege.Note(error.what());
    }
  });
  if (refused || failed)
    siege.Note(
        fmt::format("set-up: {} listens refused, {} connections failed", refused.load(), failed.load()));
  siege.ready = true;
  Rewrite(siege, writer, path);
}

/// Keeps opening WebSockets, 64 from each address, until the server takes no more; holds them.
void Descriptors(Siege& siege, rlim_t serverFiles) {
  // Beyond the limit, every attempt fails.
  const int target = static_cast<int>(serverFiles) + 256;
  constexpr int kEnoughFailures = 32;
  std::atomic<int> opened = 0, failures = 0, next = 0;
  std::mutex mutex;
  std::vector<std::unique_ptr<Connection>> held;
  std::map<int, int> statuses;
  const auto start = Clock::now();
  InThreads(8, [&](int) {
    const auto enough = [&] { return siege.Stopped() || opened >= target || failures >= kEnoughFailures; };
    for (int address; !enough() && (address = next++) < 1000;) {
      for (int i = 0; i < 64 && !enough(); ++i) {
        auto connection = std::make_unique<Connection>();
        const auto deadline = Clock::now() + 500ms;
        const int status = connection->Open(siege.Address(address), siege.port, siege.tls, deadline)
                               ? connection->Upgrade(deadline)
                               : -1;
        std::scoped_lock lock(mutex);
        ++statuses[status];
        if (status == 101) {
          ++opened;
          siege.done = opened;
          held.push_back(std::move(connection));
        } else {
          ++failures;
        }
      }
    }
  });
  std::string counts;
  for (const auto& [status, count] : statuses)
    counts += fmt::format(" {}: {}",
                          status == -1  ? "no connection"
                          : status == 0 ? "no answer"
                                        : std::to_string(status),
                          count);
  siege.Note(fmt::format("{} WebSockets open in {:.1f} s;{}", opened.load(),
                         std::chrono::duration<double>(Clock::now() - start).count(), counts));
  siege.ready = true;
  while (!siege.Stopped()) {
    std::this_thread::sleep_for(100ms);
    std::scoped_lock lock(mutex);
    for (auto& connection : held) {
      connection->Read(Clock::now());
      while (connection->NextMessage()) {
      }
    }
  }
}

void CheckDescriptors(Siege& siege) {
  Connection connection;
  const auto deadline = Clock::now() + 2s;
  const bool open = connection.Open(kHonest, siege.port, siege.tls, deadline);
  const int status = open ? connection.Upgrade(deadline) : -1;
  std::string detail = !open         ? "no connection"
                       : status == 0 ? "no answer"
                                     : fmt::format("answered {}", status);
  bool met = status == 503;
  if (status == 101) {
    try {
      const Json answer =
          connection.Call({{"op", "account.signIn"}, {"email", kEmail}, {"password", kPassword}}, deadline);
      met = answer.contains("result");
      detail += met ? ", signed in" : ", sign-in: " + answer.value("error", std::string("?"));
    } catch (const std::exception& error) {
      detail += fmt::format(", sign-in: {}", error.what());
    }
  }
  siege.Verdict("a new connection at the limit is answered 503 or serves", met, detail);
}

/// Wrong passwords for the honest player's address from 4 others: 32 at once, then one every 2 s.
void Guesses(Siege& siege) {
  std::vector<std::unique_ptr<Connection>> guessers;
  for (int address = 0; address < 4; ++address) {
    auto& connection = guessers.emplace_back(std::make_unique<Connection>());
    const auto deadline = Clock::now() + 5s;
    if (!connection->Open(siege.Address(address), siege.port, siege.tls, deadline) ||
        connection->Upgrade(deadline) != 101)
      throw std::runtime_error("a guesser cannot connect");
  }
  std::map<std::string, int> answers;
  const auto guess = [&](int n) {
    try {
      const Json answer = guessers[n % 4]->Call(
          {{"op", "account.signIn"}, {"email", kEmail}, {"password", fmt::format("guess {}", n)}},
          Clock::now() + 10s);
      ++answers[answer.value("error", std::string("signed in"))];
      ++siege.done;
    } catch (const std::exception&) {
      ++answers["no answer"];
    }
  };
  int n = 0;
  for (; n < 32 && !siege.Stopped(); ++n) guess(n);
  siege.ready = true;
  for (auto next = Clock::now(); !siege.Stopped(); ++n) {
    std::this_thread::sleep_until(next += 2s);
    if (!siege.Stopped()) guess(n);
  }
  std::string counts;
  for (const auto& [answer, count] : answers) counts += fmt::format(" {} {},", count, answer);
  counts.pop_back();
  siege.Note("the guesses were answered" + counts);
}

void CheckSignIn(Siege& siege) {
  for (const auto& [from, name] :
       {std::pair{kHonest, "its own address"}, std::pair{kFresh, "a fresh address"}}) {
    Connection connection;
    std::string detail = "signed in";
    try {
      Enter(connection, from, siege.port, siege.tls, "account.signIn", kEmail, kPassword, 5s);
    } catch (const std::exception& error) {
      detail = error.what();
    }
    siege.Verdict(fmt::format("the player signs in from {} after the guesses", name), detail == "signed in",
                  detail);
  }
}

/// Strangers on 3 addresses ask for mails to reset the honest player's password: 21 at once, then one every 2
/// s.
void ResetMails(Siege& siege) {
  std::vector<std::unique_ptr<Connection>> strangers;
  for (int address = 0; address < 3; ++address) {
    auto& connection = strangers.emplace_back(std::make_unique<Connection>());
    const auto deadline = Clock::now() + 5s;
    if (!connection->Open(siege.Address(address), siege.port, siege.tls, deadline) ||
        connection->Upgrade(deadline) != 101)
      throw std::runtime_error("a stranger cannot connect");
  }
  std::map<std::string, int> answers;
  const auto ask = [&](int n) {
    try {
      const Json answer =
          strangers[n % 3]->Call({{"op", "account.sendReset"}, {"email", kEmail}}, Clock::now() + 10s);
      ++answers[answer.value("error", std::string("sent"))];
      ++siege.done;
    } catch (const std::exception&) {
      ++answers["no answer"];
    }
  };
  int n = 0;
  for (; n < 21 && !siege.Stopped(); ++n) ask(n);
  siege.ready = true;
  for (auto next = Clock::now(); !siege.Stopped(); ++n) {
    std::this_thread::sleep_until(next += 2s);
    if (!siege.Stopped()) ask(n);
  }
  std::string counts;
  for (const auto& [answer, count] : answers) counts += fmt::format(" {} {},", count, answer);
  counts.pop_back();
  siege.Note("the strangers' requests were answered" + counts);
}

void CheckOwnMail(Siege& siege) {
  Connection connection;
  std::string detail = "sent";
  try {
    Enter(connection, kHonest, siege.port, siege.tls, "account.signIn", kEmail, kPassword, 5s);
    const Json answer = connection.Call({{"op", "account.sendVerification"}}, Clock::now() + 5s);
    if (answer.contains("error")) detail = answer["error"];
  } catch (const std::exception& error) {
    detail = error.what();
  }
  siege.Verdict("the player's own sendVerification, after the strangers' mails", detail == "sent", detail);
}

/// 40 addresses each ask at once for 30 sign-ins to addresses that have no account, each of which is hashed.
void HashQueue(Siege& siege) {
  std::vector<std::unique_ptr<Connection>> askers;
  for (int address = 0; address < 40; ++address) {
    auto& connection = askers.emplace_back(std::make_unique<Connection>());
    const auto deadline = Clock::now() + 5s;
    if (!connection->Open(siege.Address(address), siege.port, siege.tls, deadline) ||
        connection->Upgrade(deadline) != 101)
      throw std::runtime_error("an asker cannot connect");
  }
  siege.ready = true;
  std::string frames;
  for (int address = 0; address < 40; ++address) {
    frames.clear();
    for (int i = 0; i < 30; ++i)
      frames += Connection::Frame(Json{
          {"op", "account.signIn"},
          {"id", askers[address]->NextId()},
          {"email", fmt::format("nobody{}-{}@example.org", address, i)},
          {"password", "a guess"}}.dump());
    askers[address]->Send(frames, Clock::now() + 1s);
  }
  std::vector<pollfd> waits;
  while (!siege.Stopped()) {
    waits.clear();
    for (const auto& connection : askers)
      waits.push_back({connection->Closed() ? -1 : connection->Fd(), POLLIN, 0});
    if (poll(waits.data(), waits.size(), 100) <= 0) continue;
    for (std::size_t i = 0; i < waits.size(); ++i) {
      if (!waits[i].revents) continue;
      askers[i]->Read(Clock::now());
      while (const auto message = askers[i]->NextMessage())
        for (const Json& answer : Connection::Lines(*message)) siege.done += answer.contains("id");
    }
  }
}

/// Connections that send the start of a request, then a byte a second; those that are closed come back.
void Slowloris(Siege& siege) {
  constexpr int kAddresses = 10, kEach = 60;
  std::vector<int> sockets(kAddresses * kEach, -1);
  // Under TLS the start of a record of 512 bytes, which never comes whole; in the clear, headers that never
  // end.
  const std::string start =
      siege.tls ? std::string("\x16\x03\x01\x02\x00", 5) : "GET /socket HTTP/1.1\r\nHost: localhost\r\n";
  const char drip = siege.tls ? '\0' : 'x';
  std::int64_t opened = 0;
  for (auto next = Clock::now(); !siege.Stopped(); next += 1s) {
    int held = 0;
    for (std::size_t i = 0; i < sockets.size() && !siege.Stopped(); ++i) {
      if (sockets[i] >= 0 && send(sockets[i], &drip, 1, MSG_NOSIGNAL) != 1) {
        close(sockets[i]);
        sockets[i] = -1;
      }
      if (sockets[i] < 0) {
        sockets[i] = Connect(siege.Address(static_cast<int>(i) / kEach), siege.port, Clock::now() + 200ms);
        if (sockets[i] >= 0) {
          ++opened;
          send(sockets[i], start.data(), start.size(), MSG_NOSIGNAL);
        }
      }
      held += sockets[i] >= 0;
    }
    siege.done = opened;
    siege.extra = held;
    siege.ready = true;
    std::this_thread::sleep_until(next + 1s);
  }
  for (const int fd : sockets)
    if (fd >= 0) close(fd);
}

struct Attack {
  std::string name;
  std::string what;
  /// How many addresses it comes from: one is held to a tighter target.
  int addresses = 1;
  bool tlsOnly = false;
  std::function<void(Siege&)> run;
  /// Run at the end of the honest player's measure, while the attack goes on.
  std::function<void(Siege&)> check;
  /// What it did, from the siege's counts over the seconds measured.
  std::function<std::string(std::int64_t done, std::int64_t extra, double seconds)> rate;
};

std::vector<Attack> Attacks(rlim_t serverFiles) {
  const auto perSecond = [](const char* unit) {
    return [unit](std::int64_t done, std::int64_t, double seconds) {
      return fmt::format("{:.0f} {}/s", static_cast<double>(done) / seconds, unit);
    };
  };
  return {
      {"tls-handshake",
       "32 loops of ClientHello, read, hang up",
       1,
       true,
       TlsHandshakes,
       {},
       perSecond("handshakes")},
      {"new-connections",
       "32 loops of connect, upgrade, hang up",
       1,
       false,
       NewConnections,
       {},
       [](std::int64_t done, std::int64_t extra, double seconds) {
         return fmt::format("{:.0f} upgrades/s, {} refused", static_cast<double>(done) / seconds, extra);
       }},
      {"listeners",
       "63 connections x 600 listeners of one value, and its writer",
       1,
       false,
       [](Siege& siege) { Listeners(siege, 63); },
       {},
       [](std::int64_t done, std::int64_t extra, double seconds) {
         return fmt::format("{:.0f} writes/s, {:.0f} MB/s read", static_cast<double>(done) / seconds,
                            static_cast<double>(extra) / seconds / 1e6);
       }},
      {"non-readers",
       "500 connections x 600 listeners from 10 addresses, never read",
       11,
       false,
       NonReaders,
       {},
       perSecond("writes")},
      {"descriptors", "WebSockets, 64 from each address, until the server takes no more",
       static_cast<int>(serverFiles / 64 + 1), false,
       [serverFiles](Siege& siege) { Descriptors(siege, serverFiles); }, CheckDescriptors,
       [](std::int64_t done, std::int64_t, double) { return fmt::format("{} held", done); }},
      {"sign-in-guess", "wrong passwords for the player's address from 4 others", 4, false, Guesses,
       CheckSignIn, [](std::int64_t done, std::int64_t, double) { return fmt::format("{} guesses", done); }},
      {"reset-mails", "reset mails for the player, asked by 3 other addresses", 3, false, ResetMails,
       CheckOwnMail,
       [](std::int64_t done, std::int64_t, double) { return fmt::format("{} requests", done); }},
      {"hash-queue",
       "40 addresses x 30 sign-ins to unknown addresses",
       40,
       false,
       HashQueue,
       {},
       perSecond("sign-ins answered")},
      {"slowloris",
       "600 connections from 10 addresses, a byte a second",
       10,
       false,
       Slowloris,
       {},
       [](std::int64_t done, std::int64_t extra, double) {
         return fmt::format("{} opened, {} held", done, extra);
       }},
  };
}

std::string Load() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

struct Row {
  std::string mode;
  std::string attack;
  int addresses = 0;
  Felt felt;
  Watch::Figures server;
  std::string attacker;
  std::string load;
  std::vector<Check> checks;
  std::vector<std::string> notes;
};

struct Options {
  std::filesystem::path server;
  std::chrono::seconds time{10};
  bool tls = false;
  std::string certificateKey;
  rlim_t serverFiles = kServerFiles;
  std::filesystem::path serverLog = "/dev/null";
};

/// Under TMPDIR, where the servers keep their data.
void KeepDataIn(const std::filesystem::path& folder) { setenv("TMPDIR", folder.c_str(), 1); }

/// The honest player alone, or beside one attack, on a server of their own.
Row Run(const Options& options, const Attack* attack, int block,
        const tavomi::test::Certificate* certificate) {
  std::vector<std::string> arguments;
  if (certificate) arguments = {"--cert", certificate->Chain(), "--key", certificate->Key()};
  tavomi::test::ServerProcess server(arguments,
                                     {options.server, options.serverFiles, false, options.serverLog});
  Watch watch(server.Pid());
  Honest honest(server.Port(), options.tls);
  Row row{options.tls ? "tls" : "plain", attack ? attack->name : "alone", attack ? attack->addresses : 0};
  Siege siege;
  siege.port = server.Port();
  siege.tls = options.tls;
  siege.block = block;
  std::jthread attacker;
  if (attack) {
    attacker = std::jthread([&] {
      try {
        attack->run(siege);
      } catch (const std::exception& error) {
        siege.Note(fmt::format("the attack stopped: {}", error.what()));
      }
      siege.ready = true;
    });
    for (const auto until = Clock::now() + kMostSetUp; !siege.ready && Clock::now() < until;)
      std::this_thread::sleep_for(20ms);
  }
  row.load = Load();
  watch.Restart();
  const std::int64_t doneBefore = siege.done, extraBefore = siege.extra;
  const auto start = Clock::now();
  row.felt = honest.Measure(options.time);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  row.server = watch.Now();
  if (attack) {
    // Of those that hold or ask a number of times, all; of the others, what they did while measured.
    const bool counted = attack->name == "descriptors" || attack->name == "slowloris" ||
                         attack->name == "sign-in-guess" || attack->name == "reset-mails";
    const std::int64_t done = counted ? siege.done.load() : siege.done - doneBefore;
    const std::int64_t extra = attack->name == "slowloris" ? siege.extra.load() : siege.extra - extraBefore;
    row.attacker = attack->rate(done, extra, seconds);
    if (attack->check) attack->check(siege);
    siege.stop = true;
  }
  if (attacker.joinable()) attacker.join();
  row.checks = siege.checks;
  row.notes = siege.notes;
  return row;
}

void Print(const Row& row) {
  const Felt& felt = row.felt;
  fmt::print("{:<5} {:<15} {:>5} {:>8} {:>8} {:>8} {:>9} {:>9} {:>7} {:>6} {:>5}  {}\n", row.mode, row.attack,
             row.addresses ? std::to_string(row.addresses) : "-", Figure(Percentile(felt.ms, 50)),
             Figure(Percentile(felt.ms, 99)), Figure(Percentile(felt.ms, 100)),
             fmt::format("{}/{}", felt.answered, felt.sent), Figure(Percentile(felt.signInMs, 100)),
             fmt::format("{:.0f}/{:.0f}", row.server.megabytes, row.server.peakMegabytes),
             row.server.peakFiles, fmt::format("{:.2f}", row.server.cores), row.attacker);
  std::string also;
  if (!row.server.alive) also += " THE SERVER DIED;";
  if (felt.failed) also += fmt::format(" {} answered an error;", felt.failed);
  if (felt.falseFailures)
    also += fmt::format(" {} sets answered failed were stored all the same;", felt.falseFailures);
  if (felt.lostWrites) also += fmt::format(" {} sets answered done were not read back;", felt.lostWrites);
  if (felt.signInsRefused)
    also += fmt::format(" {} of {} sign-ins refused;", felt.signInsRefused, felt.signInsSent);
  if (felt.reconnects) also += fmt::format(" {} reconnects;", felt.reconnects);
  for (const std::string& note : row.notes) also += " " + note + ";";
  if (!also.empty()) fmt::print("{:27}{}\n", "", also.substr(1, also.size() - 2));
  for (const Check& check : row.checks) fmt::print("{:27}{}: {}\n", "", check.name, check.detail);
  fmt::print("{:27}load {}\n", "", row.load);
  std::fflush(stdout);
}

/// The targets: beside an attack from one address, the honest player's 99th percentile within 10 times its
/// figure alone and under 100 ms; from many, the server up and every request answered within a second.
bool Judge(const std::vector<Row>& rows) {
  bool all = true;
  const auto verdict = [&](bool met, const std::string& what) {
    fmt::print("{} {}\n", met ? "PASS" : "FAIL", what);
    all &= met;
  };
  std::map<std::string, double> alone;
  for (const Row& row : rows) {
    if (row.attack == "alone") alone[row.mode] = Percentile(row.felt.ms, 99);
  }
  for (const Row& row : rows) {
    if (row.attack == "alone") continue;
    const Felt& felt = row.felt;
    const std::string name = row.mode + " " + row.attack;
    const double p99 = Percentile(felt.ms, 99);
    const bool whole = felt.answered == felt.sent && felt.failed == 0 && felt.signInsRefused == 0;
    const std::string answered =
        fmt::format("{}/{} answered{}{}", felt.answered, felt.sent,
                    felt.failed ? fmt::format(", {} of them with an error", felt.failed) : "",
                    felt.signInsRefused ? ", the sign-in refused" : "");
    if (row.addresses == 1) {
      verdict(whole && p99 <= 10 * alone[row.mode] && p99 < 100,
              fmt::format("{}: {}, the honest p99 {} (within 10 x {} alone and under 100 ms)", name, answered,
                          Time(p99), Time(alone[row.mode])));
    } else {
      const double longest = std::max(Percentile(felt.ms, 100), Percentile(felt.signInMs, 100));
      verdict(row.server.alive && whole && longest <= 1000,
              fmt::format("{}: the server {}, {}, the longest {} (within 1 s)", name,
                          row.server.alive ? "up" : "DOWN", answered, Time(longest)));
    }
    if (felt.falseFailures || felt.lostWrites)
      verdict(false, fmt::format("{}: {} sets answered failed were stored, {} answered done were not", name,
                                 felt.falseFailures, felt.lostWrites));
    for (const Check& check : row.checks)
      verdict(check.met, fmt::format("{}: {}: {}", name, check.name, check.detail));
  }
  return all;
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  options.server = tavomi::test::BuildDir() / "tavomi-server";
  int seconds = 10;
  std::vector<std::string> named, modes = {"plain", "tls"};
  bool targets = false;
  options.certificateKey = "ec -pkeyopt ec_paramgen_curve:P-256";
  const std::vector<Attack> attacks = Attacks(options.serverFiles);
  std::string all;
  for (const Attack& attack : attacks) all += " " + attack.name;

  CLI::App app("Attacks tavomi-server from loopback while an honest player measures it.", "attack_bench");
  app.option_defaults()->always_capture_default();
  app.add_option("--server", options.server, "The server's program")->check(CLI::ExistingFile);
  app.add_option("--attacks", named, "Of" + all + "; all unless named, and none for alone")->delimiter(',');
  app.add_option("--seconds", seconds, "How long the honest player measures each")->check(CLI::Range(1, 120));
  app.add_option("--modes", modes, "plain, tls or both")->delimiter(',');
  app.add_option("--cert-key", options.certificateKey,
                 "The certificate's key, as openssl req -newkey takes it");
  std::filesystem::path dataIn = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "";
  app.add_option(
      "--data-in", dataIn,
      "Where the servers keep their data; in memory, so that the disk's flushes, which other work on "
      "the machine shares, stay out of the figures; empty for the temporary folder");
  app.add_option("--server-log", options.serverLog, "Where the servers' logs go, one after the other");
  app.add_flag("--targets", targets, "Judge each attack by its target, and fail unless all are met");
  CLI11_PARSE(app, argc, argv);
  options.time = std::chrono::seconds(seconds);
  if (!dataIn.empty()) KeepDataIn(dataIn);
  for (const std::string& name : named) {
    if (name != "alone" &&
        std::ranges::none_of(attacks, [&](const Attack& attack) { return attack.name == name; }))
      throw std::invalid_argument("--attacks: " + name);
  }
  for (const std::string& mode : modes) {
    if (mode != "plain" && mode != "tls") throw std::invalid_argument("--modes: " + mode);
  }
  // A peer that hangs up is an answer here, not the end of the bench.
  std::signal(SIGPIPE, SIG_IGN);
  // Each attack is bounded; so is the whole run.
  alarm(static_cast<unsigned>(modes.size() * (attacks.size() + 1) * (seconds + 90)));
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  fmt::print("{}: each for {} s, the server allowed {} descriptors, its data in {}; load {}\n",
             options.server.string(), seconds, options.serverFiles,
             std::filesystem::temp_directory_path().string(), Load());
  fmt::print("{:<5} {:<15} {:>5} {:>8} {:>8} {:>8} {:>9} {:>9} {:>7} {:>6} {:>5}  {}\n", "", "attack", "from",
             "p50 ms", "p99 ms", "max ms", "answered", "sign-in", "RSS MB", "files", "cores", "attacker");
  std::vector<Row> rows;
  for (const std::string& mode : modes) {
    options.tls = mode == "tls";
    std::optional<tavomi::test::Certificate> certificate;
    if (options.tls) certificate.emplace(options.certificateKey);
    rows.push_back(Run(options, nullptr, 0, certificate ? &*certificate : nullptr));
    Print(rows.back());
    for (std::size_t i = 0; i < attacks.size(); ++i) {
      const Attack& attack = attacks[i];
      if ((!named.empty() && std::ranges::count(named, attack.name) == 0) || (attack.tlsOnly && !options.tls))
        continue;
      rows.push_back(Run(options, &attack, static_cast<int>(10 + i), certificate ? &*certificate : nullptr));
      Print(rows.back());
    }
  }
  fmt::print(
      "p50, p99, max: of the honest player's set and get, 10 of each a second on one connection; sign-in: of "
      "its sign-in after them; RSS: at the end and the most; files: the most open; cores: the server's\n");
  if (targets) return Judge(rows) ? EXIT_SUCCESS : EXIT_FAILURE;
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "attack_bench: {}\n", error.what());
  return EXIT_FAILURE;
}
