#pragma once

#include <filesystem>
#include <string>

#include "support/Folders.h"

namespace tavomi::test {

/// A self-signed certificate for `localhost`, made by openssl into a folder that goes with this object.
class Certificate {
 public:
  /// `key` as openssl's `-newkey` takes it: "ed25519", "rsa:2048", "ec -pkeyopt ec_paramgen_curve:P-256".
  explicit Certificate(const std::string& key = "ed25519");

  std::filesystem::path Chain() const { return folder_.Path() / "cert.pem"; }
  std::filesystem::path Key() const { return folder_.Path() / "key.pem"; }

 private:
  TempDir folder_;
};

}  // namespace tavomi::test
