#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavomi {

inline constexpr std::int64_t kMillisecondsPerSecond = 1000;

/// A decimal number with any white space around it. None for anything else, and for a number so far from
/// zero that it is no date in milliseconds; sums and differences of stamps therefore cannot overflow.
std::optional<std::int64_t> ParseStamp(std::string_view text);

/// No earlier than the sources of this program, in milliseconds since 1970: a server's time before it is
/// false.
std::int64_t BuiltAtMilliseconds();
/// From the build; 0 when it was not known.
std::int64_t SourcesChangedAtSeconds();

/// Time stamps lie in the preferences as decimal texts. Storing one saves the preferences.
std::optional<std::int64_t> StoredStamp(std::string_view key);
void StoreStamp(std::string_view key, std::int64_t stamp);

/// Milliseconds since 1970 as a UTC date and time, for logs.
std::string TimestampToDateString(std::int64_t milliseconds);

/// A countdown's text: "0", "05", "1:05", "60:00", and hours only above one: "01:00:01".
std::string SecsToClockFormat(std::int64_t secs);

/// A clock that the player cannot set.
std::int64_t SecondsSinceBoot();

}  // namespace tavomi
