#include "server/base/Sql.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tavomi::server {
namespace {

void Check(int status) {
  if (status != SQLITE_OK) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errstr(status));
}

}  // namespace

Sql::Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

bool Sql::Rows::Next() {
  const int status = sqlite3_step(statement_.get());
  if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
  return status == SQLITE_ROW;
}

std::string Sql::Rows::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

std::int64_t Sql::Rows::Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

void Sql::Rows::Bind(int index, std::string_view text) {
  // A null pointer would bind NULL, not the empty text.
  const char* bytes = text.empty() ? "" : text.data();
  Check(sqlite3_bind_text64(statement_.get(), index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Sql::Rows::Bind(int index, std::int64_t number) {
  Check(sqlite3_bind_int64(statement_.get(), index, number));
}

Sql::Sql(const std::string& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(file.c_str(), &connection);
  connection_.reset(connection);
  Check(status);
}

void Sql::RunScript(const char* script) {
  Check(sqlite3_exec(connection_.get(), script, nullptr, nullptr, nullptr));
}

std::int64_t Sql::Changes() const { return sqlite3_total_changes64(connection_.get()); }

sqlite3_stmt* Sql::Prepare(const char* statement) {
  if (const auto known = prepared_.find(statement); known != prepared_.end()) return known->second.get();
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v3(connection_.get(), statement, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
  prepared_.try_emplace(statement, prepared, sqlite3_finalize);
  return prepared;
}

void Sql::RollBack() {
  // Some failures have rolled back already, so the result says nothing.
  sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace tavomi::server
