#pragma once

namespace tavomi {

// The values of the preference "VsTuto", which tell the versus tutorial where it was opened from.
inline constexpr int kVsTutoOpened = 1;
inline constexpr int kVsTutoSeen = 2;
inline constexpr int kVsTutoReplayed = 3;

}  // namespace tavomi
