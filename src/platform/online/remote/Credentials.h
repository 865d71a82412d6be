#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace tavomi {

/// What this device remembers of its sign-ins, in a file that only its owner can read. Each host has
/// entries of its own, so that no server is ever sent another's secrets.
class Credentials {
 public:
  Credentials(const std::filesystem::path& dataDir, std::string host);

  /// Null when there is none.
  nlohmann::json Get(const char* name) const;
  /// The empty text when there is none.
  std::string TextAt(const char* name) const;
  /// Sets the members of `changes`; null removes one. A file that cannot be written is logged.
  void Change(const nlohmann::json& changes);

 private:
  std::filesystem::path file_;
  std::string host_;
  nlohmann::json hosts_ = nlohmann::json::object();
};

}  // namespace tavomi
