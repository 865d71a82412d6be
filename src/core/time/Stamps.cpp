#include "core/time/Stamps.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <charconv>

#include "platform/Platform.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

constexpr std::int64_t kEndOfYear9999 = 253'402'300'799'999;
constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

}  // namespace

std::optional<std::int64_t> ParseStamp(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return std::nullopt;
  const char* const last = text.data() + text.find_last_not_of(kWhiteSpace) + 1;

  std::int64_t stamp = 0;
  const auto [end, error] = std::from_chars(text.data() + first, last, stamp);
  if (error != std::errc() || end != last || stamp > kEndOfYear9999 || stamp < -kEndOfYear9999)
    return std::nullopt;
  return stamp;
}

std::int64_t BuiltAtMilliseconds() {
  // 2026-12-28 00:00 UTC, for a build from sources without their history.
  constexpr std::int64_t kWrittenAtSeconds = 1'798'416'000;
  return std::max(SourcesChangedAtSeconds(), kWrittenAtSeconds) * kMillisecondsPerSecond;
}

std::optional<std::int64_t> StoredStamp(std::string_view key) { return ParseStamp(Prefs::GetString(key)); }

void StoreStamp(std::string_view key, std::int64_t stamp) {
  Prefs::SetString(key, std::to_string(stamp));
  Prefs::Save();
}

std::string TimestampToDateString(std::int64_t milliseconds) {
  return fmt::format("{:%F %T}",
                     fmt::gmtime(static_cast<std::time_t>(milliseconds / kMillisecondsPerSecond)));
}

std::string SecsToClockFormat(std::int64_t secs) {
  if (secs <= 0) return "0";
  if (secs < 60) return fmt::format("{:02}", secs);
  if (secs <= 3600) return fmt::format("{}:{:02}", secs / 60, secs % 60);
  return fmt::format("{:02}:{:02}:{:02}", secs / 3600, secs / 60 % 60, secs % 60);
}

std::int64_t SecondsSinceBoot() {
  return Platform::Get().device.MillisecondsSinceBoot() / kMillisecondsPerSecond;
}

}  // namespace tavomi
