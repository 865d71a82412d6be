#pragma once

#include <string_view>

namespace tavomi::server {

/// What the mails and the pages behind their links say, in one of the game's languages. `{0}` stands for
/// the link in a mail's body, and for the least length of a password in the texts that speak of it.
struct Wording {
  /// Two letters, as at the start of a locale's name.
  std::string_view language;
  /// Sets the game's name apart from a page's own in its title, as the language's typesetters do.
  std::string_view dash;

  std::string_view confirmSubject;
  std::string_view confirmBody;
  std::string_view resetSubject;
  std::string_view resetBody;

  std::string_view confirmed;
  std::string_view confirmedNext;
  std::string_view choosePassword;
  std::string_view passwordHint;
  std::string_view savePassword;
  std::string_view passwordTooShort;
  std::string_view passwordChanged;
  std::string_view passwordChangedNext;
  std::string_view deadLink;
  std::string_view deadLinkNext;
  std::string_view failure;
  std::string_view failureNext;
  std::string_view noSuchPage;
};

/// The wording in `language`, or in English when the game has no such language.
const Wording& WordingIn(std::string_view language);

}  // namespace tavomi::server
