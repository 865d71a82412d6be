#pragma once

#include <string>
#include <string_view>

#include "core/Language.h"

namespace tavomi {

/// The text with the no-break spaces that the language's typesetting asks for: a number holds to the word or
/// "%" after it ("90 secondes"), and in Russian a word of one letter holds to the next ("в рейтинге",
/// "советы, а вы"), and in French the space before "?", "!", ":", ";" and "»" and after "«" holds too. A text
/// that has them already comes back as it was.
std::string Typeset(std::string_view text, LangCode lang);

}  // namespace tavomi
