#include "support/Certificate.h"

#include <cstdlib>
#include <stdexcept>

namespace tavomi::test {

Certificate::Certificate(const std::string& key) {
  const std::string command =
      "openssl req -x509 -newkey " + key +
      " -nodes -days 2 -subj /CN=localhost -addext subjectAltName=DNS:localhost -keyout " + Key().string() +
      " -out " + Chain().string() + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
}

}  // namespace tavomi::test
