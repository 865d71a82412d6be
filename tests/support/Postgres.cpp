#include "support/Postgres.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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
  // Durability is the server's to show, not the disk's: a test kills tavomi-server, never PostgreSQL.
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
  // These are the signals that pg_ctl sends for its modes.
  kill(pid_, shutdown == Shutdown::Fast ? SIGINT : SIGQUIT);
  waitpid(pid_, nullptr, 0);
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
