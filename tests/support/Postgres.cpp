#include "support/Postgres.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/Daemons.h"

namespace tavomi::test {
namespace {

const std::filesystem::path kPrograms = "/usr/lib/postgresql/15/bin";
void RunToEnd(const std::vector<std::string>& command) {
  int status = 0;
  waitpid(Spawn(command), &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("Cannot run " + command[0]);
}

void Execute(const std::string& connection, const std::string& statement) {
  PGconn* link = PQconnectdb(connection.c_str());
  PGresult* result = PQexec(link, statement.c_str());
  const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
  const std::string error = PQerrorMessage(link);
  PQclear(result);
  PQfinish(link);
  if (!done) throw std::runtime_error("PostgreSQL: " + error);
}

/// The processes whose parent is `parent`, as /proc tells.
std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != name.npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // "pid (name) state ppid …", where the name may hold blanks and parentheses.
    const std::size_t end = line.rfind(')');
    if (end == line.npos) continue;
    char state = 0;
    pid_t ppid = 0;
    if (std::sscanf(line.c_str() + end + 1, " %c %d", &state, &ppid) == 2 && ppid == parent)
      children.push_back(std::stoi(name));
  }
  return children;
}

/// Whether the process has exited, though it may not have been waited for.
bool Gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const std::size_t end = line.rfind(')');
  return end != line.npos && line.size() > end + 2 && line[end + 2] == 'Z';
}

}  // namespace

Postgres::Postgres() {
  const std::filesystem::path data = folder_.Path() / "data";
  HandToOrdinaryUser(folder_.Path());
  RunToEnd({kPrograms / "initdb", "--pgdata", data, "--username", "tavomi", "--auth", "trust", "--encoding",
            "UTF8", "--locale", "C.UTF-8", "--no-sync", "--no-instructions"});
  Start();
}

Postgres::~Postgres() { Stop(); }

void Postgres::Restart(std::chrono::milliseconds away, Shutdown shutdown) {
  Stop(shutdown);
  std::this_thread::sleep_for(away);
  Start();
}

void Postgres::Start() {
  // Durability is the server's to show, not the disk's: a test may kill PostgreSQL, but never the machine,
  // whose cache keeps what PostgreSQL has written.
  pid_ = Spawn({kPrograms / "postgres", "-D", folder_.Path() / "data", "-k", folder_.Path(), "-c",
                "listen_addresses=", "-c", "fsync=off", "-c", "full_page_writes=off", "-c",
                "max_connections=300", "-c", "shared_buffers=16MB", "-c", "log_min_messages=fatal"});
  const std::string probe = Connection("postgres");
  for (int tries = 0; PQping(probe.c_str()) != PQPING_OK; ++tries) {
    if (tries == 600 || waitpid(pid_, nullptr, WNOHANG) != 0)
      throw std::runtime_error("PostgreSQL did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void Postgres::Stop(Shutdown shutdown) {
  if (shutdown != Shutdown::Killed) {
    // The signals that pg_ctl sends for these modes.
    kill(pid_, shutdown == Shutdown::Fast ? SIGINT : SIGQUIT);
    // A backend told to end can hang in its own exit (seen in PostgreSQL 15, deadlocked on a lock of the C
    // library's locales inside its signal handler), and the postmaster then waits for it for ever: after a
    // while it is killed, as below.
    for (int tries = 0; tries < 300; ++tries) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  // Its backends would end by themselves once they notice, but a new one refuses to start while any of them
  // still holds the shared memory.
  const std::vector<pid_t> children = ChildrenOf(pid_);
  kill(pid_, SIGKILL);
  for (const pid_t child : children) kill(child, SIGKILL);
  waitpid(pid_, nullptr, 0);
  for (int tries = 0; !std::ranges::all_of(children, Gone); ++tries) {
    if (tries == 200) throw std::runtime_error("PostgreSQL's processes did not end");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Postgres& Postgres::Shared() {
  static Postgres shared;
  return shared;
}

std::string Postgres::NewDatabase() {
  const std::string name = "tavomi" + std::to_string(++databases_);
  Execute(Connection("postgres"), "CREATE DATABASE " + name);
  return Connection(name);
}

std::string Postgres::Connection(const std::string& database) const {
  return "host=" + folder_.Path().string() + " user=tavomi dbname=" + database;
}

std::string Postgres::Dump(const std::string& connection) const {
  const std::string command = (kPrograms / "pg_dump").string() + " --data-only '" + connection + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("Cannot run pg_dump");
  std::string dump;
  char buffer[4096];
  for (std::size_t read = 0; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) dump.append(buffer, read);
  pclose(pipe);
  return dump;
}

PostgresLink::PostgresLink(const std::string& connection) : link_(PQconnectdb(connection.c_str())) {
  if (PQstatus(link_) != CONNECTION_OK) {
    const std::string error = PQerrorMessage(link_);
    PQfinish(link_);
    throw std::runtime_error("PostgreSQL: " + error);
  }
}

PostgresLink::~PostgresLink() { PQfinish(link_); }

std::string PostgresLink::Run(const std::string& statement) {
  PGresult* result = PQexec(link_, statement.c_str());
  const bool done = PQresultStatus(result) == PGRES_TUPLES_OK || PQresultStatus(result) == PGRES_COMMAND_OK;
  const std::string value = done && PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
  const std::string error = PQerrorMessage(link_);
  PQclear(result);
  if (!done) throw std::runtime_error("PostgreSQL: " + error);
  return value;
}

bool OnPostgres() {
  const char* database = std::getenv("TAVOMI_TEST_DATABASE");
  return database && std::string_view(database) == "postgresql";
}

}  // namespace tavomi::test
