#include "server/database/Batches.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace tavomi::server {
namespace {

using namespace std::chrono_literals;

/// A notification holds less than 8000 bytes; this leaves room for its heading.
constexpr std::size_t kPieceBytes = 7900;
/// What one transaction publishes at most, so that one busy turn does not hold up the next.
constexpr std::size_t kBatchBytes = 256 * 1024;
/// A PostgreSQL that takes no more of a batch for so long is as good as gone.
constexpr auto kSendPatience = 5s;

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

/// Where a text may be cut without cutting a character in two, which PostgreSQL would refuse.
std::size_t CutBefore(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t cut = CutBefore(text, kPieceBytes);
    pieces.push_back(text.substr(0, cut));
    text.remove_prefix(cut);
  }
  return pieces;
}

/// $1 is the process, and $2… the pieces. `checked` refuses a place to a process taken for dead.
std::string Statement(std::size_t pieces, bool checked, bool inTransaction) {
  std::string whole;
  std::string notified;
  for (std::size_t i = 0; i < pieces; ++i) {
    whole += fmt::format("{}${}::text", i > 0 ? " || " : "", i + 2);
    notified += fmt::format(", pg_notify('tavomi', place || ' {} {}|' || ${}::text)", i, pieces, i + 2);
  }
  return fmt::format(
      "WITH me AS (SELECT FROM server_processes WHERE id = $1 FOR KEY SHARE), next AS (UPDATE memory_order "
      "SET place = place + 1{} RETURNING place), kept AS (INSERT INTO memory_changes (place, changes) SELECT "
      "place, {} FROM next) SELECT place{}{} FROM next",
      checked ? " WHERE EXISTS (SELECT FROM me)" : "", whole, notified,
      // Every process waits for the row of the counter until this commits. A transaction that a stopped
      // process leaves open is ended, with its connection, rather than hold them all up.
      inTransaction ? ", set_config('idle_in_transaction_session_timeout', '1000', true)" : "");
}

}  // namespace

const std::vector<const char*>& Batches::Tables() {
  static const std::vector<const char*> tables = {
      "CREATE UNLOGGED TABLE IF NOT EXISTS memory_order (one BOOLEAN PRIMARY KEY DEFAULT true CHECK (one), "
      "place BIGINT NOT NULL)",
      "CREATE UNLOGGED TABLE IF NOT EXISTS memory_changes (place BIGINT PRIMARY KEY, changes TEXT NOT NULL)",
      // A crash of PostgreSQL empties the table, and the order that starts again has another name.
      "ALTER TABLE memory_order ADD COLUMN IF NOT EXISTS epoch TEXT NOT NULL DEFAULT "
      "md5(random()::text || clock_timestamp()::text)",
  };
  return tables;
}

void Batches::Start(Sql& sql) {
  sql.Run("INSERT INTO memory_order (place) VALUES (0) ON CONFLICT DO NOTHING");
}

std::string Batches::Epoch(Sql& sql) { return sql.Text("SELECT epoch FROM memory_order"); }

std::int64_t Batches::Place(Sql& sql, std::int64_t process, std::string_view text) {
  const auto pieces = Pieces(text);
  std::vector<Sql::Parameter> values{process};
  values.insert(values.end(), pieces.begin(), pieces.end());
  auto rows = sql.Execute(Statement(pieces.size(), process != 0, true).c_str(), values);
  return rows.Next() ? rows.Integer(0) : 0;
}

bool Batches::Send(pg_conn* connection, std::int64_t process, std::string& error) {
  if (inFlight_ || queued_.empty()) return true;
  std::string batch;
  while (!queued_.empty() && (batch.empty() || batch.size() + queued_.front().text.size() <= kBatchBytes)) {
    batch += queued_.front().text;
    lastSent_ = std::max(lastSent_, queued_.front().ticket);
    queued_.pop_front();
  }
  const auto pieces = Pieces(batch);
  const std::string number = std::to_string(process);
  std::vector<const char*> values{number.c_str()};
  std::vector<int> lengths{static_cast<int>(number.size())};
  for (const std::string_view piece : pieces) {
    values.push_back(piece.data());
    lengths.push_back(static_cast<int>(piece.size()));
  }
  // The pieces go as bytes with their lengths, which the binary form of a text is, so that they need no
  // terminating zero; the number goes as digits.
  constexpr Oid kText = 25;
  std::vector<Oid> types(values.size(), kText);
  std::vector<int> formats(values.size(), 1);
  types.front() = 0;
  formats.front() = 0;
  if (PQsendQueryParams(connection, Statement(pieces.size(), true, false).c_str(),
                        static_cast<int>(values.size()), types.data(), values.data(), lengths.data(),
                        formats.data(), 0) == 0) {
    error = PQerrorMessage(connection);
    return false;
  }
  inFlight_ = true;
  // What the socket does not take at once goes as soon as it can; answers are read meanwhile, so that
  // neither side waits for the other.
  const auto until = std::chrono::steady_clock::now() + kSendPatience;
  while (PQflush(connection) == 1) {
    pollfd socket{PQsocket(connection), POLLIN | POLLOUT, 0};
    poll(&socket, 1, 100);
    if ((socket.revents & POLLIN) != 0 && PQconsumeInput(connection) == 0) {
      error = PQerrorMessage(connection);
      return false;
    }
    if (std::chrono::steady_clock::now() > until) {
      error = "PostgreSQL takes nothing more";
      return false;
    }
  }
  return true;
}

bool Batches::Collect(pg_conn* connection, std::string& error) {
  while (inFlight_ && PQisBusy(connection) == 0) {
    Result result(PQgetResult(connection), PQclear);
    if (!result) {
      inFlight_ = false;
      break;
    }
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
      error = PQresultErrorMessage(result.get());
      return false;
    }
    if (PQntuples(result.get()) != 1) {
      error = "the order has no place for this process";
      return false;
    }
  }
  return true;
}

std::optional<Placed> Batches::Take(std::string_view payload, std::string& error) {
  const auto number = [&](auto& value, char end) {
    const auto [at, failed] = std::from_chars(payload.data(), payload.data() + payload.size(), value);
    if (failed != std::errc() || at == payload.data() + payload.size() || *at != end) return false;
    payload.remove_prefix(static_cast<std::size_t>(at - payload.data()) + 1);
    return true;
  };
  std::int64_t place = 0;
  std::size_t index = 0;
  std::size_t count = 0;
  if (!number(place, ' ') || !number(index, ' ') || !number(count, '|') || index >= count) {
    error = fmt::format("A notification that is not a change: {:.40}", payload);
    return std::nullopt;
  }
  if (index == 0) {
    partial_ = {place, {}};
  } else if (partial_.place != place || pieces_ != index) {
    error = fmt::format("The changes at {} came in pieces that do not fit", place);
    return std::nullopt;
  }
  partial_.text += payload;
  pieces_ = index + 1;
  if (pieces_ < count) return std::nullopt;
  pieces_ = 0;
  return std::exchange(partial_, {});
}

void Batches::Reset() {
  queued_.clear();
  inFlight_ = false;
  partial_ = {};
  pieces_ = 0;
}

}  // namespace tavomi::server
