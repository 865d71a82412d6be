/*
 * Tests what the account forms hold and returns the first fault, with its text key and the field
 * it belongs to, or nullopt if there is none. The three Check functions for the forms go through
 * their fields in a fixed order and stop at the first failure. Lengths are judged by Check against
 * a LengthRule, and addresses by HasMailShape.
 */
#include "versus/lobby/account/AccountChecks.h"

#include "core/text/LangManager.h"
#include "engine/base/Utf8.h"

namespace tavomi {
namespace {

// Both limits are inclusive. With min above 0, an empty text fails and gets emptyKey instead of
// shortKey.
struct LengthRule {
  FormPart part;
  int min, max;
  std::string_view emptyKey, shortKey, longKey;
};

constexpr LengthRule kName{FormPart::Name,
                           3,
                           25,
                           TextKey("StatusNoUsername"),
                           TextKey("StatusShortUsername"),
                           TextKey("StatusLongUsername")};
// Borrows the limits of kName, so that signing up and renaming accept the same lengths; only the
// texts differ.
constexpr LengthRule kNewName{FormPart::Name,
                              kName.min,
                              kName.max,
                              TextKey("StatusNoNewUsername"),
                              TextKey("StatusShortNewUsername"),
                              TextKey("StatusLongNewUsername")};
constexpr LengthRule kPassword{
    FormPart::Password,       6, 32, TextKey("StatusNoPass"), TextKey("StatusShortPass"),
    TextKey("StatusLongPass")};
constexpr FormFault kBadMail{TextKey("StatusInvalidMail"), FormPart::Mail};

std::optional<FormFault> Check(const LengthRule& rule, std::string_view text) {
  const int length = utf8::Length(text);
  if (length >= rule.min && length <= rule.max) return std::nullopt;
  return FormFault{length == 0 ? rule.emptyKey : length < rule.min ? rule.shortKey : rule.longKey, rule.part};
}

bool HasMailShape(std::string_view mail, std::size_t shortestDomain) {
  const std::size_t at = mail.rfind('@'), dot = mail.rfind('.');
  // Needed before the sums: npos + 1 wraps to 0, so "a.b", which has no @, would pass them with a
  // shortestDomain of 1.
  if (at == std::string_view::npos || dot == std::string_view::npos) return false;
  // In "a@.c" the @ is at 1 and the dot at 2: 1 + 0 < 2 holds, but 1 + 1 < 2 does not, so only the
  // sign-up test lets it through.
  return at > 0 && at + shortestDomain < dot && dot + 1 < mail.size();
}

}  // namespace

bool IsMailAddress(std::string_view mail) { return HasMailShape(mail, 1); }

std::optional<FormFault> CheckLogin(std::string_view mail, std::string_view password) {
  if (!IsMailAddress(mail)) return kBadMail;
  // Empty, short and long passwords share one text here, unlike at sign-up.
  if (Check(kPassword, password)) return FormFault{TextKey("StatusInvalidPass"), FormPart::Password};
  return std::nullopt;
}

std::optional<FormFault> CheckSignUp(std::string_view mail, std::string_view name, std::string_view password,
                                     std::string_view repeat) {
  // Laxer than the login's test; the server refuses the addresses between the two.
  if (!HasMailShape(mail, 0)) return kBadMail;
  if (const auto fault = Check(kName, name)) return fault;
  if (const auto fault = Check(kPassword, password)) return fault;
  if (repeat != password) return FormFault{TextKey("StatusPassMismatch"), FormPart::Repeat};
  return std::nullopt;
}

std::optional<FormFault> CheckNewName(std::string_view name, std::string_view current) {
  if (const auto fault = Check(kNewName, name)) return fault;
  // An exact comparison, so changing only the case of a letter counts as a new name.
  if (name == current) return FormFault{TextKey("StatusSameUsername"), FormPart::Name};
  return std::nullopt;
}

}  // namespace tavomi
