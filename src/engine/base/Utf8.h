#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 in std::string; single letters are char32_t. Malformed bytes read as U+FFFD.
namespace tavomi::utf8 {

/// Takes the first character off a text that is not empty.
char32_t Pop(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);

/// The length in UTF-16 units, which is what stored files and peers count.
int Length(std::string_view text);

/// Case changes for Latin-1 and Cyrillic, one character for one: ß stays ß.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace tavomi::utf8
