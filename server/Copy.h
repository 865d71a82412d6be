#pragma once

#include <filesystem>
#include <string>

namespace tavomi::server {

/// Copies the SQLite database of `dataDir` into the empty PostgreSQL database that `connection` names, checks
/// that each table arrived whole, and prints what it moved. Keeps nothing in PostgreSQL when it fails.
/// Throws std::runtime_error, which says why.
void CopyToPostgres(const std::filesystem::path& dataDir, const std::string& connection);

}  // namespace tavomi::server
