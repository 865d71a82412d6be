#include "support/ServerProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace tavomi::test {
namespace {

constexpr std::pair<const char*, const char*> kDefaults[] = {{"--sign-ins-per-minute", "1000000"},
                                                             {"--mails-per-hour", "1000000"},
                                                             {"--suggestions-per-hour", "1000000"},
                                                             {"--password-memory-kib", "64"}};

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
  // A socket that is bound but does not listen may share its port with the server.
  reservation_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  setsockopt(reservation_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(reservation_, generic, size) != 0 || getsockname(reservation_, generic, &size) != 0) {
    throw std::runtime_error("There is no free port");
  }
  port_ = ntohs(address.sin_port);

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

std::string ServerProcess::LastMailedLink() const {
  // The names begin with the time.
  std::filesystem::path newest;
  std::error_code noOutbox;
  for (const auto& entry : std::filesystem::directory_iterator(DataDir() / "outbox", noOutbox)) {
    if (entry.path().extension() == ".eml") newest = std::max(newest, entry.path());
  }
  std::ifstream mail(newest);
  for (std::string word; mail >> word;) {
    if (word.starts_with("http")) return word;
  }
  return {};
}

}  // namespace tavomi::test
