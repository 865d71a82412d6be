#include "core/words/CommonWords.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "platform/base/Files.h"

namespace tavomi {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view PopLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

int RandomIndex(size_t count) { return Rng().Int(0, static_cast<int>(count)); }

}  // namespace

bool MeetsCondition(std::string_view word, ChallengeType condition, char32_t letter) {
  const std::string bytes = utf8::Encode(letter);
  switch (condition) {
    case ChallengeType::StartsWith: return word.starts_with(bytes);
    case ChallengeType::EndsWith: return word.ends_with(bytes);
    case ChallengeType::HasLetter: return word.find(bytes) != word.npos;
    case ChallengeType::CantStartWith: return !word.starts_with(bytes);
    case ChallengeType::CantEndWith: return !word.ends_with(bytes);
    case ChallengeType::CantHaveLetter: return word.find(bytes) == word.npos;
    default: return true;
  }
}

CommonWords::CommonWords(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  for (std::string_view word; !(word = PopLine(text)).empty();) {
    const int length = utf8::Length(word);
    if (length == ClampLength(length)) commonWordsByLength_[length - kMinLength].emplace_back(word);
  }
}

CommonWords CommonWords::Load(const std::filesystem::path& file) {
  try {
    if (std::filesystem::is_regular_file(file)) return CommonWords(files::ReadText(file));
  } catch (const std::system_error&) {
    log::Error("Could not retrieve the file at {}", file.string());
  }
  return {};
}

std::optional<std::string> CommonWords::GetAnyCommonWord(int maxLength, bool fixedLength) const {
  maxLength = ClampLength(maxLength);
  std::optional<int> length = fixedLength ? std::nullopt : RandomLengthInUse(maxLength);
  if (!length) length = NearestLengthInUse(maxLength);
  if (!length) return std::nullopt;
  return Rng().Pick(OfLength(*length));
}

std::optional<std::string> CommonWords::GetAnyCommonWord(int maxLength, ChallengeType condition,
                                                         char32_t letter,
                                                         std::span<const std::string> avoidWords) const {
  const int lengths = ClampLength(maxLength) - kMinLength + 1;
  const int firstSlot = RandomIndex(lengths);
  const std::string shownLetter = utf8::Encode(letter);
  const std::string* fallback = nullptr;
  for (int i = 0; i < lengths; ++i) {
    const int length = kMinLength + (firstSlot + i) % lengths;
    const auto& words = OfLength(length);
    const int firstWord = RandomIndex(words.size());
    for (size_t j = 0; j < words.size(); ++j) {
      const std::string& word = words[(firstWord + j) % words.size()];
      if (!MeetsCondition(word, condition, letter)) continue;
      if (std::ranges::find(avoidWords, word) == avoidWords.end()) return word;
      fallback = &word;
    }
    log::Warning("No new word of {} letters meets condition {} with letter {}", length, NameOf(condition),
                 shownLetter);
  }
  log::Warning("Couldnt find any new word that meets condition {} and with letter {}", NameOf(condition),
               shownLetter);
  if (fallback) return *fallback;
  log::Error("Could not find any word that meets condition {} {}", NameOf(condition), shownLetter);
  return std::nullopt;
}

std::optional<int> CommonWords::RandomLengthInUse(int maxLength) const {
  std::array<int, kMaxLength> inUse{};
  size_t count = 0;
  for (int length = kMinLength; length <= maxLength; ++length) {
    if (!OfLength(length).empty()) inUse[count++] = length;
  }
  if (count == 0) return std::nullopt;
  return inUse[RandomIndex(count)];
}

std::optional<int> CommonWords::NearestLengthInUse(int length) const {
  for (int distance = 0; distance <= kMaxLength - kMinLength; ++distance) {
    // The shorter first: it is the one that is sure to fit the caller's board.
    for (const int candidate : {ClampLength(length - distance), ClampLength(length + distance)}) {
      if (!OfLength(candidate).empty()) return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace tavomi
