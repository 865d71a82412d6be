#include <sys/resource.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "server/Copy.h"
#include "server/accounts/Mail.h"
#include "server/base/Storage.h"
#include "server/net/Network.h"
#include "server/net/Systemd.h"

namespace {

using tavomi::server::Options;

constexpr int kLastPort = 65535;

/// Why `port` is not a port from `least` to 65535, or nothing. The resolver would take a service's name, as
/// "http", for its port, and a larger number modulo 65536.
std::string PortError(std::string_view port, int least) {
  const bool digits = !port.empty() && port.size() <= 5 &&
                      std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; });
  if (digits && std::stoi(std::string(port)) >= least && std::stoi(std::string(port)) <= kLastPort) return "";
  return fmt::format("the port must be a number from {} to {}, not \"{}\"", least, kLastPort, port);
}

/// For HOST:PORT, where port 0 takes any free one.
std::string ListenError(const std::string& address) {
  const std::size_t colon = address.rfind(':');
  if (colon == std::string::npos || address.ends_with("]"))
    return fmt::format("HOST:PORT is wanted, not \"{}\"", address);
  return PortError(std::string_view(address).substr(colon + 1), 0);
}

/// For SCHEME://[USER@]HOST[:PORT][/...], whose port, when it is given, cannot be 0.
std::string UrlPortError(const std::string& url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return "";
  std::string_view authority = std::string_view(url).substr(scheme + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const std::size_t at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
  const std::size_t colon = authority.rfind(':');
  if (colon == authority.npos || authority.ends_with(']')) return "";
  return PortError(authority.substr(colon + 1), 1);
}

void Declare(CLI::App& app, Options& options, std::string& copyTo, std::string& backUpTo) {
  app.option_defaults()->always_capture_default();
  app.set_version_flag("--version", "tavomi-server " TAVOMI_VERSION);
  app.add_option("--listen", options.listen, "HOST:PORT to listen on; port 0 takes any free one")
      ->check(ListenError);
  app.add_option("--data-dir", options.dataDir, "Folder for the database and the mail outbox")
      ->required()
      ->default_str("");
  app.add_option("--database", options.database,
                 "postgresql://... (libpq's form) to keep everything in PostgreSQL instead of DIR; its "
                 "password from PGPASSWORD or ~/.pgpass")
      ->default_str("");
  app.add_option("--copy-to", copyTo,
                 "Copies DIR's database into this empty PostgreSQL database (as for --database), and ends")
      ->excludes("--database");
  app.add_option("--backup-to", backUpTo,
                 "Copies DIR's database to this file, safely while servers run on it, and ends")
      ->excludes("--database")
      ->excludes("--copy-to");
  app.add_option("--public-url", options.publicUrl, "How players reach this server, for the links in mails")
      ->check(UrlPortError);
  auto* certificate = app.add_option("--cert", options.certificate, "Certificate chain (PEM); turns TLS on");
  auto* key = app.add_option("--key", options.key, "Private key of the certificate (PEM)");
  certificate->check(CLI::ExistingFile)->needs(key);
  key->check(CLI::ExistingFile)->needs(certificate);

  app.add_flag("--proxy-protocol", options.proxyProtocol,
               "Every connection begins with a PROXY header (version 1 or 2) that names the client");

  app.add_option("--smtp-url", options.smtpUrl, "smtp(s)://HOST:PORT; without it mail goes to the outbox")
      ->check(UrlPortError);
  app.add_option("--smtp-user", options.smtpUser, "Its password is read from TAVOMI_SMTP_PASSWORD");
  app.add_option("--mail-from", options.mailFrom, "The sender's address")
      ->check([](const std::string& address) {
        return tavomi::server::IsMailAddress(address) ? "" : "That is not an e-mail address";
      });

  const auto addLimit = [&](const char* name, auto& value, const char* description, int least) {
    app.add_option(name, value, description)->check(CLI::Range(least, 100'000'000).description(""));
  };
  addLimit("--sign-ins-per-minute", options.signInsPerMinute, "For each network and each e-mail address", 1);
  addLimit("--mails-per-hour", options.mailsPerHour, "For each network and each e-mail address", 0);
  addLimit("--suggestions-per-hour", options.suggestionsPerHour, "Uploads of words from each network address",
           0);
  addLimit("--connections-per-address", options.connectionsPerAddress,
           "Open connections from each network address", 1);
  addLimit("--listeners-per-account", options.listenersPerAccount,
           "Listeners over all of an account's connections", 1);
  addLimit("--listeners-per-address", options.listenersPerAddress,
           "Listeners over all connections from each network address", 1);
  addLimit("--connections-per-second", options.connectionsPerSecond,
           "New connections from each network address, once it has opened as many as it may hold", 1);
  addLimit("--unsent-mib", options.unsentMib,
           "Output that all clients together have not read; those with the most are cut beyond it", 1);
  addLimit("--link-seconds", options.linkSeconds, "How long a link in a mail works", 0);
  addLimit("--silence-seconds", options.silenceSeconds, "A client that is silent for so long is gone", 2);
  addLimit("--abandon-seconds", options.abandonSeconds, "A room that nobody watches for so long is removed",
           1);
  addLimit("--password-memory-kib", options.passwordMemoryKib, "Argon2id's memory for each new password", 8);
}

/// Each player takes a file descriptor, and the usual soft limit is about a thousand.
void RaiseFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

// What could escape before serving is a fault in the options themselves, and may end the process.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  Options options;
  std::string copyTo, backUpTo;
  CLI::App app("The database, accounts and game services for online play in Tavomi.", "tavomi-server");
  Declare(app, options, copyTo, backUpTo);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    if (status != 0) tavomi::server::systemd::Refused(error.what());
    return status;
  }
  // What is made, a backup too, is for its owner only.
  umask(S_IRWXG | S_IRWXO);
  if (!backUpTo.empty()) {
    try {
      const std::int64_t pages = tavomi::server::BackUpSqlite(options.dataDir, backUpTo);
      fmt::print("Backed up {} to {}, {} pages\n", (options.dataDir / "tavomi.sqlite").string(), backUpTo,
                 pages);
    } catch (const std::exception& error) {
      tavomi::log::Error("Cannot back up {}: {}", options.dataDir.string(), error.what());
      return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
  }
  if (!copyTo.empty()) {
    try {
      tavomi::server::CopyToPostgres(options.dataDir, copyTo);
    } catch (const std::exception& error) {
      tavomi::log::Error("Cannot copy {}: {}", options.dataDir.string(), error.what());
      return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
  }
  if (const char* password = std::getenv("TAVOMI_SMTP_PASSWORD")) options.smtpPassword = password;
  while (options.publicUrl.ends_with('/')) options.publicUrl.pop_back();

  tavomi::log::SetLevel(tavomi::log::Level::Info);
  std::signal(SIGPIPE, SIG_IGN);
  RaiseFileLimit();
  try {
    std::filesystem::create_directories(options.dataDir);
    tavomi::server::Serve(options);
  } catch (const std::exception& error) {
    const std::string from = options.database.empty() ? options.dataDir.string() : "PostgreSQL";
    tavomi::log::Error("Cannot serve on {} from {}: {}", options.listen, from, error.what());
    tavomi::server::systemd::Refused(
        fmt::format("Cannot serve on {} from {}: {}", options.listen, from, error.what()));
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
