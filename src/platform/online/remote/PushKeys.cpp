#include "platform/online/remote/PushKeys.h"

#include <string_view>

namespace tavomi {
namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kTimeDigits = 8;
constexpr int kTailDigits = 11;

std::string Encode(std::uint64_t number, int digits) {
  std::string text(digits, '0');
  for (; digits > 0; number /= kDigits.size()) text[--digits] = kDigits[number % kDigits.size()];
  return text;
}

}  // namespace

std::string PushKeys::Next(std::int64_t timeMs) {
  if (timeMs > timeMs_) {
    timeMs_ = timeMs;
    // The top bit stays free for counting up.
    tail_ = std::uniform_int_distribution<std::int64_t>()(random_);
  }
  // The letter keeps a key from ever reading as an integer.
  return 'k' + Encode(timeMs_, kTimeDigits) + Encode(++tail_, kTailDigits);
}

}  // namespace tavomi
