#include "support/ServerProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "support/Daemons.h"
#include "support/Postgres.h"

namespace tavomi::test {
namespace {

constexpr std::pair<const char*, const char*> kDefaults[] = {{"--sign-ins-per-minute", "1000000"},
                                                             {"--mails-per-hour", "1000000"},
                                                             {"--connections-per-second", "1000000"},
                                                             {"--suggestions-per-hour", "1000000"},
                                                             {"--password-memory-kib", "64"}};

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments, int openFiles)
    : arguments_(std::move(arguments)), openFiles_(openFiles) {
  port_ = ReservePort(reservation_);

  if (const auto named = std::ranges::find(arguments_, "--database"); named != arguments_.end()) {
    database_ = *std::next(named);
  } else if (OnPostgres()) {
    database_ = Postgres::Shared().NewDatabase();
    arguments_.insert(arguments_.end(), {"--database", database_});
  }
  for (const auto& [option, value] : kDefaults) {
    if (std::ranges::count(arguments_, option) == 0) arguments_.insert(arguments_.end(), {option, value});
  }
  arguments_.insert(arguments_.begin(), {BuildDir() / "tavomi-server", "--listen",
                                         "127.0.0.1:" + std::to_string(port_), "--data-dir", DataDir()});
  Start();
}

ServerProcess::~ServerProcess() {
  Kill();
  close(reservation_);
}

void ServerProcess::Start() {
  std::vector<char*> argv;
  for (std::string& argument : arguments_) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0 || (pid_ = fork()) < 0)
    throw std::runtime_error("Cannot start a process");
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (openFiles_ > 0) {
      const rlimit limit{rlim_t(openFiles_), rlim_t(openFiles_)};
      setrlimit(RLIMIT_NOFILE, &limit);
    }
    dup2(output[1], STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(EXIT_FAILURE);
  }
  close(output[1]);
  std::string line;
  for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
  close(output[0]);
  if (!line.starts_with("Listening on ")) throw std::runtime_error("tavomi-server did not start");
  url_ = line.substr(line.rfind(' ') + 1);
}

void ServerProcess::Kill() { End(SIGKILL); }

int ServerProcess::Stop() { return End(SIGTERM); }

void ServerProcess::Freeze() {
  kill(pid_, SIGSTOP);
  waitpid(pid_, nullptr, WUNTRACED);
}

void ServerProcess::Thaw() { kill(pid_, SIGCONT); }

int ServerProcess::End(int signal) {
  if (pid_ <= 0) return -1;
  int status = 0;
  kill(pid_, signal);
  waitpid(std::exchange(pid_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

std::string FromBase64(std::string_view text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char c : text) {
    const std::size_t digit = kDigits.find(c);
    if (digit == kDigits.npos) continue;
    bits = bits << 6 | static_cast<unsigned>(digit);
    if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
  }
  return bytes;
}

/// A header's text, with its words in "=?UTF-8?B?…?=" decoded.
std::string Decoded(std::string_view header) {
  constexpr std::string_view kStart = "=?UTF-8?B?";
  std::string text;
  for (std::size_t at = 0;;) {
    const std::size_t start = header.find(kStart, at);
    // The blanks between two such words are no part of the text.
    if (at == 0 || start == header.npos) text += header.substr(at, start - at);
    if (start == header.npos) return text;
    const std::size_t end = header.find("?=", start + kStart.size());
    text += FromBase64(header.substr(start + kStart.size(), end - start - kStart.size()));
    at = end + 2;
  }
}

}  // namespace

ServerProcess::Mail ServerProcess::LastMail() const {
  // The names begin with the time.
  std::filesystem::path newest;
  std::error_code noOutbox;
  for (const auto& entry : std::filesystem::directory_iterator(DataDir() / "outbox", noOutbox)) {
    if (entry.path().extension() == ".eml") newest = std::max(newest, entry.path());
  }
  if (newest.empty()) return {};
  std::ifstream file(newest, std::ios::binary);
  const std::string message{std::istreambuf_iterator<char>(file), {}};
  const std::size_t split = message.find("\r\n\r\n");
  const std::string_view head = std::string_view(message).substr(0, split);
  // The subject's words may go on in lines that begin with a blank.
  std::string_view rest = head.substr(head.find("\r\nSubject: ") + 11);
  std::string subject;
  do {
    const std::size_t end = rest.find("\r\n");
    subject += rest.substr(0, end);
    rest = end == rest.npos ? "" : rest.substr(end + 2);
  } while (rest.starts_with(' '));
  Mail mail;
  mail.subject = Decoded(subject);
  mail.body = message.substr(split + 4);
  if (head.find("Content-Transfer-Encoding: base64") != head.npos) mail.body = FromBase64(mail.body);
  std::erase(mail.body, '\r');
  return mail;
}

std::string ServerProcess::LastMailedLink() const {
  std::istringstream words(LastMail().body);
  for (std::string word; words >> word;) {
    if (word.starts_with("http")) return word;
  }
  return {};
}

std::string ServerProcess::StoredBytes() const {
  if (!database_.empty()) return Postgres::Shared().Dump(database_);
  std::ifstream log(DataDir() / "tavomi.sqlite-wal", std::ios::binary);
  return {std::istreambuf_iterator<char>(log), {}};
}

}  // namespace tavomi::test
