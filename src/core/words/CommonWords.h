#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ChallengeType.h"

namespace tavomi {

/// Whether a word meets one of the six conditions on a letter. Every word meets any other ChallengeType.
bool MeetsCondition(std::string_view word, ChallengeType condition, char32_t letter);

/// The everyday words of one language, by length, from which the challenges draw. A `maxLength` outside the
/// lengths below counts as the nearest of them. A caller that asks again after "none" must bound its retries.
class CommonWords {
 public:
  static constexpr int kMinLength = 3;
  static constexpr int kMaxLength = 12;
  /// The nearest length that a list holds.
  static constexpr int ClampLength(int length) { return std::clamp(length, kMinLength, kMaxLength); }

  CommonWords() = default;
  /// One word to a line, up to the first empty line. Lines of other lengths are skipped.
  explicit CommonWords(std::string_view text);
  /// A missing or unreadable file gives an empty list.
  static CommonWords Load(const std::filesystem::path& file);

  /// A word of exactly that length, or of any length up to it, each length as likely as the next. When there
  /// is no such word it is one of the nearest length; none only when the list is empty.
  std::optional<std::string> GetAnyCommonWord(int maxLength = kMaxLength, bool fixedLength = false) const;
  /// A word that meets the condition: one of `avoidWords` only when there is no other, else none.
  std::optional<std::string> GetAnyCommonWord(int maxLength, ChallengeType condition, char32_t letter,
                                              std::span<const std::string> avoidWords) const;
  std::optional<std::string> GetRareWord(int maxLength, ChallengeType condition, char32_t letter) const {
    return GetAnyCommonWord(maxLength, condition, letter, {});
  }

  /// The words of a length from kMinLength to kMaxLength, in the order of the file.
  const std::vector<std::string>& OfLength(int length) const {
    return commonWordsByLength_.at(length - kMinLength);
  }

 private:
  std::optional<int> RandomLengthInUse(int maxLength) const;
  std::optional<int> NearestLengthInUse(int length) const;

  std::array<std::vector<std::string>, kMaxLength - kMinLength + 1> commonWordsByLength_;
};

}  // namespace tavomi
