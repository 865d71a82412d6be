/*
 * Reads the player's name, address and number from the online account and makes them ready to
 * show.
 */
#include "versus/lobby/account/AccountFacts.h"

#include "core/text/LangManager.h"
#include "engine/base/Utf8.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "online/BackendManager.h"

namespace tavomi {
namespace {

// Keeps equal ends around an ellipsis and drops a character from each until the label fits:
// "abcdefgh" becomes "abcd…efgh", then "abc…fgh". Decoding first keeps characters whole. The loop
// ends at one per side, even if that still overflows.
void ShowFitted(Label& label, std::string_view text) {
  const std::u32string whole = utf8::Decode(text);
  label.text = markup::Literal(text);
  for (std::size_t kept = whole.size() / 2; kept > 0 && label.Overflows(); --kept) {
    label.text =
        markup::Literal(utf8::Encode(whole.substr(0, kept) + U"…" + whole.substr(whole.size() - kept)));
  }
}

}  // namespace

AccountSession& MyAccount() { return BackendManager::Instance().account; }

void ShowMyName(Label& label) { ShowFitted(label, MyAccount().myDisplayname); }

void ShowMyMail(Label& label) {
  const bool byMail = MyAccount().GetCurrentUserProvider() == LoginProviderCode::Backend;
  ShowFitted(label, byMail ? MyAccount().GetCurrentUserMail() : GetText("GameServicesLoginTxt"));
}

std::string ShownNumber() {
  const std::int64_t number = BackendManager::Instance().record.myUserNumber;
  return number > 0 ? std::to_string(number) : "";
}

}  // namespace tavomi
