#include "server/Copy.h"

#include <fmt/format.h>
#include <sodium.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "server/base/Storage.h"

namespace tavomi::server {
namespace {

using Json = nlohmann::json;

/// A table, its columns in the order of SELECT *, and which of them hold numbers.
struct Table {
  const char* name;
  const char* read;
  const char* write;
  std::string_view numbers;
  /// For the tables whose first column numbers the rows, and never gives a number again: sets where the
  /// numbering goes on.
  const char* numberFrom = nullptr;
  /// How many of the first columns tell a row apart.
  int keys = 1;
  /// The sets of columns that no two rows may share, by number: "0|1,2" is the first column, and the second
  /// and third together.
  const char* unique = "0";
};

// Empty texts are NULL, which only the unique columns of accounts ever hold.
constexpr std::array kTables{
    Table{"accounts", "SELECT id, email, password_hash, player, name, verified FROM accounts",
          "INSERT INTO accounts VALUES ($1, NULLIF($2, ''), NULLIF($3, ''), NULLIF($4, ''), $5, $6)",
          "-----n", nullptr, 1, "0|1|3"},
    Table{"tokens", "SELECT hash, purpose, subject, expires FROM tokens",
          "INSERT INTO tokens VALUES ($1, $2, $3, $4)", "-n-n"},
    Table{"user_numbers", "SELECT number, account FROM user_numbers",
          "INSERT INTO user_numbers VALUES ($1, $2)", "n-",
          "SELECT setval(pg_get_serial_sequence('user_numbers', 'number'), $1, $2 <> 0)", 1, "0|1"},
    Table{"leaves", "SELECT path, json FROM leaves", "INSERT INTO leaves VALUES ($1, $2)", "--"},
    Table{"players", "SELECT id, name, code_hash FROM players", "INSERT INTO players VALUES ($1, $2, $3)",
          "---", nullptr, 1, "0|2"},
    Table{"scores", "SELECT sequence, player, board, score FROM scores",
          "INSERT INTO scores VALUES ($1, $2, $3, $4)", "n--n",
          "SELECT setval(pg_get_serial_sequence('scores', 'sequence'), $1, $2 <> 0)", 1, "0|1,2"},
    Table{"achievements", "SELECT player, id FROM achievements", "INSERT INTO achievements VALUES ($1, $2)",
          "--", nullptr, 2, "0,1"},
    Table{"saved_games", "SELECT revision, player, name, modified, description, base64 FROM saved_games",
          "INSERT INTO saved_games VALUES ($1, $2, $3, $4, $5, $6)", "n--n--",
          "SELECT setval(pg_get_serial_sequence('saved_games', 'revision'), $1, $2 <> 0)"},
};

/// The same for the same rows in any order.
class Checksum {
 public:
  void Add(const std::vector<std::string>& row) {
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, sizeof sum_);
    for (const std::string& column : row) {
      const std::uint64_t length = column.size();
      crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&length), sizeof length);
      crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(column.data()), column.size());
    }
    std::uint64_t hash = 0;
    crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(&hash), sizeof hash);
    sum_ += hash;
    ++rows_;
  }

  bool operator==(const Checksum&) const = default;
  std::int64_t Rows() const { return rows_; }
  std::string Text() const { return fmt::format("{:016x}", sum_); }

 private:
  std::uint64_t sum_ = 0;
  std::int64_t rows_ = 0;
};

/// The names of the columns that `table.read` selects.
std::vector<std::string> ColumnsOf(const Table& table) {
  std::string_view listed = table.read;
  listed.remove_prefix(std::string_view("SELECT ").size());
  listed = listed.substr(0, listed.find(" FROM "));
  std::vector<std::string> columns;
  for (std::size_t comma; (comma = listed.find(", ")) != std::string_view::npos;
       listed.remove_prefix(comma + 2))
    columns.emplace_back(listed.substr(0, comma));
  columns.emplace_back(listed);
  return columns;
}

/// A text as it reads in JSON, which shows U+0000 and any other control character.
std::string Shown(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// PostgreSQL keeps no U+0000 in a text, which SQLite keeps, and which a folder that an older server wrote
/// may hold. Each becomes U+FFFD, the character that stands for one that cannot be shown, and `told` says
/// where and how.
void Rewrite(const Table& table, std::vector<std::string>& row, std::vector<std::string>& told) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::vector<std::string> columns;
  for (std::size_t column = 0; column < row.size(); ++column) {
    if (table.numbers[column] == 'n' || row[column].find('\0') == std::string::npos) continue;
    if (columns.empty()) columns = ColumnsOf(table);
    std::string rewritten;
    for (const char c : row[column]) {
      if (c == '\0') {
        rewritten += kReplacement;
      } else {
        rewritten += c;
      }
    }
    std::string key;
    for (int i = 0; i < table.keys; ++i)
      key += fmt::format("{}{} {}", i == 0 ? "" : ", ", columns[i],
                         table.numbers[i] == 'n' ? row[i] : Shown(row[i]));
    told.push_back(fmt::format("{} ({}): {} {} held U+0000, copied as {}", table.name, key, columns[column],
                               Shown(row[column]), Shown(rewritten)));
    row[column] = std::move(rewritten);
  }
}

/// The column sets of `table.unique`.
std::vector<std::vector<int>> UniqueSets(const Table& table) {
  std::vector<std::vector<int>> sets(1);
  for (const char* c = table.unique; *c; ++c) {
    if (*c == '|') {
      sets.emplace_back();
    } else if (*c != ',') {
      sets.back().push_back(*c - '0');
    }
  }
  return sets;
}

std::vector<std::string> RowOf(const Sql::Rows& found, const Table& table);

/// Where U+0000 becomes U+FFFD, two rows may come to share what no two rows may: the copy stops before
/// PostgreSQL refuses it, naming both.
class Collisions {
 public:
  /// Makes the statements that look for a row, which the SQLite connection keeps prepared under their text:
  /// so they are made before the copy, and outlive it.
  Collisions() {
    for (const Table& table : kTables) {
      auto& statements = lookups_.emplace_back();
      const std::vector<std::string> columns = ColumnsOf(table);
      for (const std::vector<int>& set : UniqueSets(table)) {
        std::string where;
        for (std::size_t i = 0; i < set.size(); ++i)
          where += fmt::format("{}{} = ${}", i == 0 ? "" : " AND ", columns[set[i]], i + 1);
        statements.push_back(fmt::format("{} WHERE {}", table.read, where));
      }
    }
  }

  /// Throws when `row`, whose texts `original` held U+0000, now shares a unique set of columns with another
  /// row of `from`.
  void Check(Sql& from, std::size_t index, const std::vector<std::string>& original,
             const std::vector<std::string>& row) {
    const Table& table = kTables[index];
    const std::vector<std::string> columns = ColumnsOf(table);
    const auto sets = UniqueSets(table);
    for (std::size_t s = 0; s < sets.size(); ++s) {
      const std::vector<int>& set = sets[s];
      if (std::ranges::none_of(set, [&](int column) { return original[column] != row[column]; })) continue;
      const auto describe = [&](const std::vector<std::string>& values) {
        std::string text;
        for (const int column : set)
          text += fmt::format("{}{} {}", text.empty() ? "" : ", ", columns[column],
                              table.numbers[column] == 'n' ? values[column] : Shown(values[column]));
        return "(" + text + ")";
      };
      std::vector<Sql::Parameter> values;
      std::string key;
      for (const int column : set) {
        values.emplace_back(std::string_view(row[column]));
        key += row[column];
        key += '\0';
      }
      std::string other;
      if (const auto earlier = rewritten_.find({index, s, key}); earlier != rewritten_.end()) {
        other = earlier->second;
      } else if (auto found = from.Execute(lookups_[index][s].c_str(), values); found.Next()) {
        other = describe(RowOf(found, table));
      } else {
        rewritten_.emplace(std::tuple(index, s, key), describe(original));
        continue;
      }
      throw std::runtime_error(fmt::format(
          "in {}, the rows {} and {} would both be {} in PostgreSQL, which keeps no U+0000 and "
          "so copies it as U+FFFD. Change or delete one of them in tavomi.sqlite (with sqlite3, while no "
          "server runs on the folder), then copy again. Nothing was copied.",
          table.name, describe(original), other, describe(row)));
    }
  }

 private:
  std::vector<std::vector<std::string>> lookups_;
  std::map<std::tuple<std::size_t, std::size_t, std::string>, std::string> rewritten_;
};

std::vector<std::string> RowOf(const Sql::Rows& found, const Table& table) {
  std::vector<std::string> row;
  row.reserve(table.numbers.size());
  for (int column = 0; column < std::ssize(table.numbers); ++column) row.push_back(found.Text(column));
  return row;
}

void Write(Sql& sql, const Table& table, const std::vector<std::string>& row) {
  std::vector<Sql::Parameter> values(table.numbers.size());
  for (std::size_t column = 0; column < row.size(); ++column) {
    if (table.numbers[column] == 'n') {
      values[column] = std::stoll(row[column]);
    } else {
      values[column] = std::string_view(row[column]);
    }
  }
  sql.Execute(table.write, values);
}

}  // namespace

void CopyToPostgres(const std::filesystem::path& dataDir, const std::string& connection) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  if (!std::filesystem::exists(dataDir / "tavomi.sqlite"))
    throw std::runtime_error(fmt::format("There is no tavomi.sqlite in {}", dataDir.string()));
  struct NoWorkers final : Workers {
    void Run(Lane, std::function<void()> work, std::function<void()> done) override {
      work();
      done();
    }
  } workers;
  // A host who moves has much data, so rows go one at a time, and come back from PostgreSQL in batches. The
  // statements outlive the connection, which keeps them prepared.
  std::vector<std::string> statements;
  for (const Table& table : kTables) {
    statements.push_back(fmt::format("SELECT 1 FROM {} LIMIT 1", table.name));
    statements.push_back(fmt::format("DECLARE copied NO SCROLL CURSOR FOR {}", table.read));
  }
  Collisions collisions;
  // No server may write the folder meanwhile, and the copy reads it in one transaction.
  const auto from = OpenSqlite(dataDir, workers, SqliteUse::Copy);
  std::vector<std::string> made;
  const auto to = OpenPostgres(connection, &made);
  std::vector<std::string> moved, rewritten;
  try {
    from->Atomically([&] {
      to->Atomically([&] {
        for (std::size_t i = 0; i < kTables.size(); ++i) {
          if (to->Query(statements[2 * i].c_str()).Next())
            throw std::runtime_error(fmt::format("PostgreSQL's table {} is not empty", kTables[i].name));
        }
        for (std::size_t i = 0; i < kTables.size(); ++i) {
          const Table& table = kTables[i];
          Checksum read, copied;
          // SQLite's own count may be ahead of the rows that are left.
          std::int64_t given = from->Integer("SELECT seq FROM sqlite_sequence WHERE name = $1", table.name);
          for (auto found = from->Query(table.read); found.Next();) {
            std::vector<std::string> row = RowOf(found, table);
            const std::vector<std::string> original = row;
            const std::size_t told = rewritten.size();
            Rewrite(table, row, rewritten);
            if (rewritten.size() != told) collisions.Check(*from, i, original, row);
            read.Add(row);
            Write(*to, table, row);
            if (table.numberFrom) given = std::max<std::int64_t>(given, std::stoll(row[0]));
          }
          to->Run(statements[2 * i + 1].c_str());
          for (bool more = true; more;) {
            more = false;
            for (auto batch = to->Query("FETCH 1000 FROM copied"); batch.Next(); more = true) {
              copied.Add(RowOf(batch, table));
            }
          }
          to->Run("CLOSE copied");
          if (!(read == copied))
            throw std::runtime_error(fmt::format("The table {} differs after copying", table.name));
          moved.push_back(
              fmt::format("{:>14} {:>9} rows, checksum {}", table.name, read.Rows(), read.Text()));
          if (table.numberFrom) to->Run(table.numberFrom, std::max<std::int64_t>(given, 1), given);
        }
      });
    });
  } catch (...) {
    // The database is left as it was found: the tables that the copy made go with it.
    for (const std::string& table : made) {
      try {
        to->Run(fmt::format("DROP TABLE IF EXISTS {}", table).c_str());
      } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot drop the table {} that the copy made: {}\n", table, error.what());
      }
    }
    throw;
  }
  for (const std::string& line : rewritten) fmt::print("{}\n", line);
  for (const std::string& line : moved) fmt::print("{}\n", line);
  fmt::print("Copied {} into PostgreSQL\n", (dataDir / "tavomi.sqlite").string());
}

}  // namespace tavomi::server
