#include "versus/lobby/account/AccountFacts.h"

#include "engine/base/Utf8.h"
#include "engine/text/Markup.h"
#include "online/BackendManager.h"

namespace tavomi {
namespace {

constexpr std::size_t kLongestMail = 32;

}  // namespace

AccountSession& MyAccount() { return BackendManager::Instance().account; }

std::string ShownName() { return markup::Literal(MyAccount().myDisplayname); }

std::string ShownMail() {
  std::u32string mail = utf8::Decode(MyAccount().GetCurrentUserMail());
  if (mail.size() > kLongestMail) mail.replace(kLongestMail / 2, mail.size() - kLongestMail + 1, U"…");
  return markup::Literal(utf8::Encode(mail));
}

std::string ShownNumber() {
  const std::int64_t number = BackendManager::Instance().record.myUserNumber;
  return number > 0 ? std::to_string(number) : "";
}

}  // namespace tavomi
