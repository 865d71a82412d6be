/*
 * Turns events and changes of user properties into JSON lines in a local file. The public logging
 * methods build an AnalyticsRecord and hand it to Send, which writes it and, if asked to at
 * construction, also keeps it in memory. Write stamps the lines with the time and the device
 * identity. Start has to come first, because it sets that identity; lines written earlier carry an
 * empty one.
 */
#include "platform/Analytics.h"

#include <array>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "platform/base/Device.h"
#include "platform/base/Files.h"

namespace tavomi {
namespace {

using nlohmann::json;

// NewIdentity prints four random 32-bit numbers at eight digits each, 4 * 8 = 32.
constexpr std::size_t kIdentityDigits = 32;
// Indexed by the value of AnalyticsRecord::Kind, so the order has to match the enum. A kind
// without a name here makes at() throw in ToJson.
constexpr std::array kKindNames{"event", "set", "add", "append"};

json ValueToJson(const AnalyticsValue& value) {
  return std::visit([](const auto& held) { return json(held); }, value);
}

json PropertiesToJson(const AnalyticsProperties& properties) {
  // Starting from an explicit object makes an empty set of properties "{}" and not null.
  json object = json::object();
  for (const auto& [key, value] : properties) object[key] = ValueToJson(value);
  return object;
}

// An unreadable file gives an empty identity, whose length makes Start create a new one.
std::string StoredIdentity(const std::filesystem::path& file) {
  try {
    return files::ReadText(file);
  } catch (const std::system_error&) {
    return {};
  }
}

std::string NewIdentity(const std::filesystem::path& file) {
  std::random_device random;
  std::string identity = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  // Failing to store the identity is only logged: this session still uses it, but a later one
  // cannot find it.
  try {
    files::WriteAtomically(file, identity);
  } catch (const std::system_error& error) {
    log::Warning("{}", error.what());
  }
  return identity;
}

}  // namespace

json ToJson(const AnalyticsRecord& record) {
  json object{{"type", kKindNames.at(static_cast<std::size_t>(record.kind))}, {"name", record.name}};
  if (record.kind == AnalyticsRecord::Kind::Event)
    object["properties"] = PropertiesToJson(record.properties);
  else
    object["value"] = ValueToJson(record.value);
  return object;
}

Analytics::Analytics(const std::filesystem::path& dataDir, const Device& device, bool record)
    : file_(dataDir / "analytics.jsonl"),
      identityFile_(dataDir / "analytics-id"),
      device_(device),
      record_(record) {}

void Analytics::Start(std::string_view apiKey, const AnalyticsProperties& trackingOptions, bool newIdentity) {
  deviceId_ = newIdentity ? "" : StoredIdentity(identityFile_);
  // One test covers a requested new identity, a missing file and a cut-off one, since none of them
  // has 32 characters. This must precede Write, which puts deviceId_ in the session line.
  if (deviceId_.size() != kIdentityDigits) deviceId_ = NewIdentity(identityFile_);
  // Goes past Send, so the session line does not appear in Recorded().
  Write({{"type", "session"}, {"project", apiKey}, {"tracking", PropertiesToJson(trackingOptions)}});
}

void Analytics::FetchPersonalDataPage(const std::string& page, MainQueue& queue, PageAnswer answer) const {
  std::optional<std::string> address;
  std::string error;
  if (deviceId_.empty()) {
    error = "analytics has not started";
  } else if (device_.NetworkReachability() == Reachability::NotReachable) {
    error = "no network";
  } else {
    // A page that already has a query gets the device as a further parameter: "page?lang=en"
    // continues with "&device=", plain "page" with "?device=".
    address = fmt::format("{}{}device={}", page, page.find('?') == std::string::npos ? '?' : '&', deviceId_);
  }
  queue.Post([answer = std::move(answer), address = std::move(address), error = std::move(error)] {
    answer(address, error);
  });
}

void Analytics::LogEvent(std::string_view name, AnalyticsProperties properties) {
  Send(
      {.kind = AnalyticsRecord::Kind::Event, .name = std::string(name), .properties = std::move(properties)});
}

void Analytics::SetUserProperty(std::string_view name, AnalyticsValue value) {
  Send({.kind = AnalyticsRecord::Kind::Set, .name = std::string(name), .value = std::move(value)});
}

void Analytics::AddToUserProperty(std::string_view name, int increment) {
  Send({.kind = AnalyticsRecord::Kind::Add, .name = std::string(name), .value = increment});
}

void Analytics::AppendToUserProperty(std::string_view name, AnalyticsValue value) {
  Send({.kind = AnalyticsRecord::Kind::Append, .name = std::string(name), .value = std::move(value)});
}

void Analytics::Send(AnalyticsRecord record) {
  // Written before the record is moved away below.
  Write(ToJson(record));
  if (record_) recorded_.push_back(std::move(record));
}

void Analytics::Write(json line) const {
  line["time"] = device_.UtcMilliseconds();
  line["device"] = deviceId_;
  file_.Append(line);
}

}  // namespace tavomi
