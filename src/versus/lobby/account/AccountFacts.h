#pragma once

#include <string>

namespace tavomi {

class AccountSession;
class Label;

AccountSession& MyAccount();

// These shorten in the middle what the label has no room for.
void ShowMyName(Label& label);
/// An account of the game services has no address, and names them instead.
void ShowMyMail(Label& label);

/// Empty until the number is known.
std::string ShownNumber();

}  // namespace tavomi
