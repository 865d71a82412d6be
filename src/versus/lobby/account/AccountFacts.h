#pragma once

#include <string>

namespace tavomi {

class AccountSession;

AccountSession& MyAccount();

// About the signed-in account, ready for a label.
std::string ShownName();
/// Shortened in the middle where it would not fit a line.
std::string ShownMail();
/// Empty until the number is known.
std::string ShownNumber();

}  // namespace tavomi
