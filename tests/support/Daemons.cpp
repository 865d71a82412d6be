#include "support/Daemons.h"

#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace tavomi::test {
namespace {

/// Who runs the engines: as root, `nobody`.
const passwd* OrdinaryUser() {
  if (geteuid() != 0) return nullptr;
  const passwd* user = getpwnam("nobody");
  if (!user) throw std::runtime_error("There is no user nobody");
  return user;
}

}  // namespace

int ReservePort(int& reservation) {
  reservation = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  setsockopt(reservation, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(reservation, generic, size) != 0 || getsockname(reservation, generic, &size) != 0) {
    throw std::runtime_error("There is no free port");
  }
  return ntohs(address.sin_port);
}

void HandToOrdinaryUser(const std::filesystem::path& folder) {
  if (const passwd* user = OrdinaryUser(); user && chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0)
    throw std::runtime_error("Cannot hand a folder to nobody");
}

pid_t Spawn(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // A test's own daemons answer to no service manager, even where a test plays one for the server.
  std::vector<char*> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!std::string_view(*variable).starts_with("NOTIFY_SOCKET=")) environment.push_back(*variable);
  }
  environment.push_back(nullptr);
  const passwd* user = OrdinaryUser();
  const uid_t uid = user ? user->pw_uid : 0;
  const gid_t gid = user ? user->pw_gid : 0;
  const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("Cannot start a process");
  if (pid == 0) {
    if (user && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) _exit(EXIT_FAILURE);
    // A change of user clears the signal, so it is asked for after it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(quiet, STDOUT_FILENO);
    execve(argv[0], argv.data(), environment.data());
    _exit(EXIT_FAILURE);
  }
  close(quiet);
  return pid;
}

}  // namespace tavomi::test
