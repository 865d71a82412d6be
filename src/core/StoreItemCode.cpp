/*
 * Translates store codes to text and back through one constant table. NameOf looks a code up by
 * value, while StringCodeToEnum tries the names first and then reads the text as a decimal number.
 * Both fall back instead of failing: an unlisted value becomes its digits, and unusable text
 * becomes NONE.
 */
#include "core/StoreItemCode.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/Log.h"

namespace tavomi {
namespace {

struct NamedCode {
  StoreItemCode code;
  std::string_view name;
};

// Kept in step with the enumeration by hand. A member left out here would be named by its number,
// and StringCodeToEnum would return NONE for its name and its number alike. Order does not matter,
// since both lookups scan the whole table.
constexpr auto kCodes = std::to_array<NamedCode>({
    {StoreItemCode::USER_CANCELLED, "USER_CANCELLED"},
    {StoreItemCode::NONE, "NONE"},
    {StoreItemCode::BADGE_WILDCARD, "BADGE_WILDCARD"},
    {StoreItemCode::BADGE_DOUBLE, "BADGE_DOUBLE"},
    {StoreItemCode::BADGE_FIRSTAID, "BADGE_FIRSTAID"},
    {StoreItemCode::BADGE_CHOMP, "BADGE_CHOMP"},
    {StoreItemCode::BADGE_TANK, "BADGE_TANK"},
    {StoreItemCode::BADGE_GETLUCKY, "BADGE_GETLUCKY"},
    {StoreItemCode::BADGE_QUAD, "BADGE_QUAD"},
    {StoreItemCode::BADGE_HEALINGSHIELD, "BADGE_HEALINGSHIELD"},
    {StoreItemCode::BADGE_GOODBOY, "BADGE_GOODBOY"},
    {StoreItemCode::BADGE_BASKETBALL, "BADGE_BASKETBALL"},
    {StoreItemCode::BADGE_CREDITCARD, "BADGE_CREDITCARD"},
    {StoreItemCode::BADGE_STACKBONUS, "BADGE_STACKBONUS"},
    {StoreItemCode::BADGE_LIFESAVER, "BADGE_LIFESAVER"},
    {StoreItemCode::BADGE_CUTTER, "BADGE_CUTTER"},
    {StoreItemCode::BADGE_PINBALL, "BADGE_PINBALL"},
    {StoreItemCode::BADGE_BIGBOOM, "BADGE_BIGBOOM"},
    {StoreItemCode::BADGE_GLOVE, "BADGE_GLOVE"},
    {StoreItemCode::BADGE_KNUCKLES, "BADGE_KNUCKLES"},
    {StoreItemCode::TAVOCOINS_5K, "TAVOCOINS_5K"},
    {StoreItemCode::TAVOCOINS_10K, "TAVOCOINS_10K"},
    {StoreItemCode::TAVOCOINS_20K, "TAVOCOINS_20K"},
    {StoreItemCode::TAVOCOINS_50K, "TAVOCOINS_50K"},
    {StoreItemCode::TAVOCOINS_TIER1, "TAVOCOINS_TIER1"},
    {StoreItemCode::TAVOCOINS_TIER2, "TAVOCOINS_TIER2"},
    {StoreItemCode::TAVOCOINS_TIER3, "TAVOCOINS_TIER3"},
    {StoreItemCode::TAVOCOINS_TIER4, "TAVOCOINS_TIER4"},
    {StoreItemCode::SPECIAL_REMOVEADS, "SPECIAL_REMOVEADS"},
    {StoreItemCode::SUBSCRIPTION_MONTH, "SUBSCRIPTION_MONTH"},
    {StoreItemCode::SUBSCRIPTION_UNLIMITED, "SUBSCRIPTION_UNLIMITED"},
    {StoreItemCode::SUBSCRIPTION_MONTH_TEST, "SUBSCRIPTION_MONTH_TEST"},
});

}  // namespace

std::string NameOf(StoreItemCode code) {
  const auto found = std::ranges::find(kCodes, code, &NamedCode::code);
  // A value such as 12, which has no entry, comes back as "12".
  return found != kCodes.end() ? std::string(found->name) : std::to_string(static_cast<int>(code));
}

StoreItemCode StringCodeToEnum(std::string_view code) {
  if (const auto named = std::ranges::find(kCodes, code, &NamedCode::name); named != kCodes.end())
    return named->code;

  int number = 0;
  // Reads an optional minus sign and digits, with no leading space or plus sign. Empty text and
  // numbers too large for int set `error`; "1000x" parses as 1000 but stops short of the end, so
  // it is refused as well.
  const auto [end, error] = std::from_chars(code.begin(), code.end(), number);
  if (error != std::errc() || end != code.end()) {
    log::Warning("Could not convert the purchase code {} to enum!", code);
    return StoreItemCode::NONE;
  }
  // The enumeration has a fixed underlying type, so the conversion is defined for any int; the
  // table decides whether the value is a member. "1004" gives TAVOCOINS_TIER1 and "-1" gives
  // USER_CANCELLED, but "12" gives NONE. The texts "NONE" and "0" also give NONE, without a log
  // line, so the result alone does not tell a failure apart.
  if (std::ranges::count(kCodes, StoreItemCode{number}, &NamedCode::code) > 0) return StoreItemCode{number};
  log::Debug("Store code {} is not defined in the enum", code);
  return StoreItemCode::NONE;
}

}  // namespace tavomi
