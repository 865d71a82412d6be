#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace tavomi::server {

/// An SQLite connection. Statements are literals, prepared once; values only ever go in as parameters.
/// Failures throw std::runtime_error.
class Sql {
 public:
  /// The rows of a query. Only one query of the same text can be open at a time.
  class Rows {
   public:
    bool Next();
    std::string Text(int column) const;
    std::int64_t Integer(int column) const;

   private:
    friend class Sql;
    explicit Rows(sqlite3_stmt* statement);
    void Bind(int index, std::string_view text);
    void Bind(int index, std::int64_t number);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  };

  explicit Sql(const std::string& file);

  /// Runs several statements that have no parameters.
  void RunScript(const char* script);

  template <class... Values>
  Rows Query(const char* statement, const Values&... values) {
    Rows rows(Prepare(statement));
    [[maybe_unused]] int index = 0;
    (rows.Bind(++index, values), ...);
    return rows;
  }

  template <class... Values>
  void Run(const char* statement, const Values&... values) {
    Rows rows = Query(statement, values...);
    while (rows.Next()) {
    }
  }

  /// The first column of the first row; 0 or the empty text without one.
  template <class... Values>
  std::int64_t Integer(const char* statement, const Values&... values) {
    Rows rows = Query(statement, values...);
    return rows.Next() ? rows.Integer(0) : 0;
  }
  template <class... Values>
  std::string Text(const char* statement, const Values&... values) {
    Rows rows = Query(statement, values...);
    return rows.Next() ? rows.Text(0) : std::string();
  }

  /// Keeps all that `steps` writes or, when it throws, none of it.
  template <class Steps>
  void Atomically(const Steps& steps) {
    Run("BEGIN IMMEDIATE");
    try {
      steps();
      Run("COMMIT");
    } catch (...) {
      RollBack();
      throw;
    }
  }

  /// Grows with every row that is written.
  std::int64_t Changes() const;

 private:
  sqlite3_stmt* Prepare(const char* statement);
  void RollBack();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> prepared_;
};

}  // namespace tavomi::server
