#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Language.h"
#include "core/words/Dictionary.h"
#include "platform/base/Files.h"
#include "platform/nrbf/Reader.h"
#include "support/Folders.h"

namespace tavomi::BloomFilter {
namespace {

using namespace std::string_view_literals;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr const char* kSixWords[] = {"a", "ab", "abc", "año", "тарт", "größe"};

std::string SixWordsFile() { return files::ReadText(test::SourceDir() / "tests/fixtures/SixWords.bin"); }

/// The sample file with some bytes overwritten, `offset` bytes after the start of `landmark`.
std::string Damaged(std::string_view landmark, size_t offset, std::string_view bytes) {
  std::string file = SixWordsFile();
  return file.replace(file.find(landmark) + offset, bytes.size(), bytes);
}

TEST(BloomFilter, HashesBitForBit) {
  const struct {
    std::string_view text;
    int32_t primary, secondary;
    std::array<int32_t, 3> positions;
  } cases[] = {{"", 371857150, 0, {150, 150, 150}},
               {"a", 372029373, -902917054, {373, 681, 735}},
               {"ab", 1093630535, 1172708952, {535, 809, 857}},
               {"abc", 1099313834, -317513893, {834, 941, 48}}};
  const Dictionary filter(BitArray(1000), 3);
  for (const auto& [text, primary, secondary, positions] : cases) {
    EXPECT_EQ(primaryHash(text), primary);
    EXPECT_EQ(hashString(text), secondary);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(filter.computeHash(primary, secondary, i), positions[i]);
  }
  EXPECT_EQ(filter.computeHash(INT32_MIN, 0, 0), 648);
  EXPECT_EQ(primaryHash("a\0b"sv), primaryHash("a"));
  EXPECT_NE(hashString("a\0b"sv), hashString("a"));
}

TEST(BloomFilter, IsSizedForItsCapacity) {
  constexpr int32_t kBits[] = {3953837, 22385904, 37755545, 3982592, 9589851, 35440754, 43161518};
  for (size_t i = 0; i < kLanguageCount; ++i) {
    EXPECT_EQ(bestM(kLanguages[i].capacity, kDictionaryErrorRate), kBits[i]);
    EXPECT_EQ(bestK(kLanguages[i].capacity, kDictionaryErrorRate), 10);
  }

  Filter<int32_t> numbers(1000);
  for (int32_t n = 0; n < 1000; ++n) numbers.Add(n);
  int accepted = 0;
  for (int32_t n = 0; n < 11000; ++n) accepted += numbers.Contains(n);
  EXPECT_THAT(accepted, testing::AllOf(testing::Ge(1000), testing::Lt(1030)));
  EXPECT_NEAR(numbers.Truthiness(), 0.5, 0.02);
}

TEST(BloomFilter, RefusesASenselessSizing) {
  EXPECT_THAT([] { Dictionary(0); }, ThrowsMessage<std::out_of_range>(StartsWith("capacity must")));
  EXPECT_THAT([] { Dictionary(5, 1.0f); }, ThrowsMessage<std::out_of_range>(StartsWith("errorRate must")));
  EXPECT_THAT([] { Dictionary(INT32_MAX); }, ThrowsMessage<std::out_of_range>(StartsWith("The provided")));
  EXPECT_THROW(Filter<int16_t>(5), std::invalid_argument);
}

TEST(DictionaryFile, MatchesTheFileOfAnotherSerialiser) {
  const Dictionary theirs = ReadDictionary(SixWordsFile());
  Dictionary ours(BitArray(1000), 3);
  for (const char* word : kSixWords) {
    EXPECT_TRUE(theirs.Contains(word)) << word;
    ours.Add(word);
  }
  for (const char* word : {"A", "ano", "abc "}) EXPECT_FALSE(theirs.Contains(word)) << word;
  EXPECT_EQ(ours.trueBits(), 18);

  std::string written = WriteDictionary(ours);
  written[written.find("_version") + 23] = 18;  // Their count of changes, which means nothing.
  EXPECT_EQ(nrbf::Read(written), nrbf::Read(SixWordsFile()));
}

TEST(DictionaryFile, RefusesWhatIsNoWholeFilterOverText) {
  constexpr size_t kLength = 19;  // From the last member name of the bit array to its length.
  const std::string cases[] = {
      Damaged("_version", kLength, "\0\0\0\0"sv), Damaged("_version", kLength, "\x01\x04\0\0"sv),
      Damaged("hashString", 4, "Int32_"),         Damaged("System.String", 7, "Object"),
      Damaged("BloomFilter", 0, "Gloom"),         Damaged("", 1, "\0"sv),
  };
  for (const std::string& file : cases) EXPECT_THROW(ReadDictionary(file), std::exception) << &file - cases;
  EXPECT_NO_THROW(ReadDictionary(Damaged("_version", kLength, "\0\x04\0\0"sv)));
}

}  // namespace
}  // namespace tavomi::BloomFilter
