/*
 * Dumps each value to one compact line and appends it, first renaming a file that has no room
 * left.
 */
#include "platform/JsonLinesFile.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/Log.h"
#include "platform/base/Files.h"

namespace tavomi {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t byteLimit)
    : file_(std::move(file)), byteLimit_(byteLimit) {}

void JsonLinesFile::Append(const nlohmann::json& value) const {
  // Bytes that are not UTF-8 are replaced, where the default handler would throw.
  const std::string line = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  // Without a file the size query fails and nothing is moved. With a limit of 100, a 90-byte file
  // still takes a 10-byte line, but 11 bytes make it move first.
  if (!error && size + line.size() > byteLimit_) {
    const std::filesystem::path old = file_.string() + ".old";
    std::filesystem::rename(file_, old, error);
    // A log that an earlier version filled may have been readable by all.
    if (!error) files::KeepToOwner(old, error);
  }

  try {
    files::Append(file_, line);
  } catch (const std::system_error& failure) {
    log::Warning("{}", failure.what());
  }
}

}  // namespace tavomi
