#include "platform/online/remote/Credentials.h"

#include <system_error>

#include "engine/base/Log.h"
#include "platform/base/Files.h"

namespace tavomi {

using Json = nlohmann::json;

Credentials::Credentials(const std::filesystem::path& dataDir, std::string host)
    : file_(dataDir / "credentials.json"), host_(std::move(host)) {
  std::error_code unknown;
  if (!std::filesystem::exists(file_, unknown)) return;
  Json stored;
  try {
    stored = Json::parse(files::ReadText(file_), nullptr, false);
  } catch (const std::system_error& error) {
    log::Error("{}", error.what());
  }
  if (stored.is_object()) {
    hosts_ = std::move(stored);
  } else {
    log::Error("{} is damaged; you will have to sign in again", file_.string());
    files::MoveAside(file_);
  }
}

Json Credentials::Get(const char* name) const {
  return hosts_.contains(host_) && hosts_[host_].contains(name) ? hosts_[host_][name] : Json();
}

std::string Credentials::TextAt(const char* name) const {
  const Json value = Get(name);
  return value.is_string() ? value.get<std::string>() : std::string();
}

void Credentials::Change(const Json& changes) {
  const Json before = hosts_[host_];
  hosts_[host_].merge_patch(changes);
  if (hosts_[host_] == before) return;
  try {
    files::WriteAtomically(file_, hosts_.dump(2, ' ', false, Json::error_handler_t::replace));
  } catch (const std::system_error& error) {
    log::Error("{}", error.what());
  }
}

}  // namespace tavomi
