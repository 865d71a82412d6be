#include "support/Process.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace tavomi::test {

Process::Process(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {program.c_str()};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);

  // A socket rather than pipes, so that writing to a program that has ended raises no signal.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0) {
    throw std::runtime_error("Cannot start " + program);
  }
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    execvp(argv[0], const_cast<char**>(argv.data()));
    _exit(127);
  }
  close(ends[1]);
  socket_ = ends[0];
}

Process::~Process() {
  if (id_ > 0) kill(id_, SIGKILL);
  Finish();
  close(socket_);
}

void Process::WriteLine(const std::string& line) {
  const std::string whole = line + '\n';
  send(socket_, whole.data(), whole.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::ReadLine() {
  std::size_t end;
  while ((end = unread_.find('\n')) == std::string::npos) {
    char buffer[4096];
    const ssize_t count = read(socket_, buffer, sizeof buffer);
    if (count <= 0) return std::nullopt;
    unread_.append(buffer, count);
  }
  const std::string line = unread_.substr(0, end);
  unread_.erase(0, end + 1);
  return line;
}

int Process::Finish() {
  shutdown(socket_, SHUT_WR);
  int status = 0;
  if (id_ <= 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Terminate() {
  if (id_ > 0) kill(id_, SIGTERM);
  return Finish();
}

}  // namespace tavomi::test
