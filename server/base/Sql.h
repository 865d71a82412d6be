#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tavomi::server {

/// Thrown when a commit was sent and the connection was lost before its outcome came back, and the outcome
/// could not be found out afterwards either: what it wrote may or may not be there.
struct UnknownOutcome : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A connection to a database. Statements are literals in SQL that SQLite and PostgreSQL both take, with
/// $1, $2… for the values, which only ever go in as parameters. Failures throw std::runtime_error, after
/// which nothing of the statement or of its transaction is kept; or `UnknownOutcome`.
class Sql {
 public:
  using Parameter = std::variant<std::string_view, std::int64_t>;

  /// What a query has found, row by row.
  class Cursor {
   public:
    virtual ~Cursor() = default;
    virtual bool Next() = 0;
    virtual std::string Text(int column) const = 0;
    virtual std::int64_t Integer(int column) const = 0;
  };

  /// The rows of a query. Only one query of the same text can be open at a time.
  class Rows {
   public:
    explicit Rows(std::unique_ptr<Cursor> cursor) : cursor_(std::move(cursor)) {}

    bool Next() { return cursor_->Next(); }
    std::string Text(int column) const { return cursor_->Text(column); }
    std::int64_t Integer(int column) const { return cursor_->Integer(column); }

   private:
    std::unique_ptr<Cursor> cursor_;
  };

  virtual ~Sql() = default;

  template <class... Values>
  Rows Query(const char* statement, const Values&... values) {
    const Parameter parameters[sizeof...(values) + 1] = {ToParameter(values)..., std::int64_t{0}};
    return Execute(statement, std::span(parameters, sizeof...(values)));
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
    InTransaction(&Sql::Begin, steps);
  }

  /// Runs `reads` on one snapshot of the database, which sees every transaction committed before it began and
  /// none after.
  template <class Reads>
  void InOneSnapshot(const Reads& reads) {
    InTransaction(&Sql::BeginSnapshot, reads);
  }

  /// Holds until the end of the transaction under way any other that asks for the same key, on whichever
  /// process. A database that one process has to itself needs nothing of the kind.
  virtual void LockUntilCommit(std::string_view key) { (void)key; }

  /// Grows with every row that is written.
  virtual std::int64_t Changes() const = 0;

  /// Whether other processes may use the same database at the same time.
  virtual bool Shared() const { return false; }

  /// As `Query`, for a number of values that is known only when running.
  virtual Rows Execute(const char* statement, std::span<const Parameter> parameters) = 0;

 protected:
  virtual void Begin() = 0;
  /// Begins a transaction that only reads, on one snapshot.
  virtual void BeginSnapshot() { Begin(); }
  virtual void Commit() = 0;
  virtual void RollBack() = 0;

 private:
  template <class Steps>
  void InTransaction(void (Sql::*begin)(), const Steps& steps) {
    (this->*begin)();
    try {
      steps();
      Commit();
    } catch (...) {
      RollBack();
      throw;
    }
  }

  template <class Value>
  static Parameter ToParameter(const Value& value) {
    if constexpr (std::is_integral_v<Value>) {
      return std::int64_t{value};
    } else {
      return std::string_view(value);
    }
  }
};

}  // namespace tavomi::server
