#pragma once

#include <optional>
#include <string_view>

namespace tavomi {

// What the account forms test before anything is sent. Addresses and names arrive trimmed.

enum class FormPart { Mail, Name, Password, Repeat };

/// The first thing that is wrong.
struct FormFault {
  std::string_view textKey;
  FormPart part;
};

bool IsMailAddress(std::string_view mail);

std::optional<FormFault> CheckLogin(std::string_view mail, std::string_view password);
std::optional<FormFault> CheckSignUp(std::string_view mail, std::string_view name, std::string_view password,
                                     std::string_view repeat);
std::optional<FormFault> CheckNewName(std::string_view name, std::string_view current);

}  // namespace tavomi
