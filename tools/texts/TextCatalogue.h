#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"

namespace tavomi {

/// All of the game's texts, gathered from files that hold each key with its seven translations.
class TextCatalogue {
 public:
  /// Takes the texts of one file. What is wrong with them goes to `Problems`.
  void Add(const std::string& fileName, std::string_view json);
  /// Notes every key that this C++ source asks for by a literal and that no file has given.
  void CheckKeysIn(const std::string& fileName, const std::string& source);

  const std::vector<std::string>& Problems() const { return problems_; }
  /// The JSON object of key to text that the game reads.
  std::string TableOf(LangCode lang) const;

 private:
  struct Entry {
    std::string fileName;
    std::array<std::string, kLanguageCount> texts;
  };

  void AddEntry(const std::string& fileName, const std::string& key,
                std::map<std::string, std::string> byLanguage);
  void Complain(std::string_view fileName, std::string_view key, std::string_view problem);

  std::map<std::string, Entry> entries_;
  std::vector<std::string> problems_;
};

}  // namespace tavomi
