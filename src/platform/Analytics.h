#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/JsonLinesFile.h"

namespace tavomi {

class Device;
class MainQueue;

using AnalyticsValue = std::variant<bool, int, float, std::string, std::vector<std::string>>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

/// An event, or a change to a property of the user.
struct AnalyticsRecord {
  enum class Kind { Event, Set, Add, Append };

  Kind kind = Kind::Event;
  std::string name;
  AnalyticsProperties properties;  ///< Of an event.
  AnalyticsValue value;            ///< Of a change.
};

nlohmann::json ToJson(const AnalyticsRecord& record);

/// The analytics client. It writes to "analytics.jsonl"; nothing leaves the machine.
class Analytics {
 public:
  Analytics(const std::filesystem::path& dataDir, const Device& device, bool record);

  /// Begins a session, under the device identity stored before unless there is none or a new one is asked
  /// for.
  void Start(std::string_view apiKey, const AnalyticsProperties& trackingOptions, bool newIdentity);
  /// 32 hexadecimal digits, from the start of the session on.
  const std::string& DeviceId() const { return deviceId_; }

  void LogEvent(std::string_view name, AnalyticsProperties properties = {});
  void SetUserProperty(std::string_view name, AnalyticsValue value);
  void AddToUserProperty(std::string_view name, int increment);
  void AppendToUserProperty(std::string_view name, AnalyticsValue value);

  /// The address, or else why there is none.
  using PageAnswer = std::function<void(std::optional<std::string> address, std::string error)>;
  /// The page where the player sees and can delete what analytics holds of this device: `page` with the
  /// device's identity. It answers through the queue, with an error before the session has begun or when the
  /// device has no network.
  void FetchPersonalDataPage(const std::string& page, MainQueue& queue, PageAnswer answer) const;

  /// Everything sent since the start, when it is recorded.
  const std::vector<AnalyticsRecord>& Recorded() const { return recorded_; }

 private:
  void Send(AnalyticsRecord record);
  void Write(nlohmann::json line) const;

  JsonLinesFile file_;
  std::filesystem::path identityFile_;
  const Device& device_;
  bool record_;
  std::string deviceId_;
  std::vector<AnalyticsRecord> recorded_;
};

}  // namespace tavomi
