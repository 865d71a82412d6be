#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/SystemTypes.h"
#include "platform/nrbf/Writer.h"
#include "support/Folders.h"

namespace tavomi::nrbf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Fixture(const char* name) {
  std::ostringstream bytes;
  bytes << std::ifstream(test::SourceDir() / "tests/fixtures" / name, std::ios::binary).rdbuf();
  return bytes.str();
}

std::string Byte(int value) { return {static_cast<char>(value)}; }
std::string Int(int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
std::string Reference(int id) { return Byte(9) + Int(id); }
std::string ObjectArray(int id, int length) { return Byte(16) + Int(id) + Int(length); }
std::string Message(const std::string& records) {
  return Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0) + records + Byte(11);
}

TEST(Nrbf, ReadsASaveOfAnotherSerialiser) {
  const Value root = Read(Fixture("TavomiData.dat"));
  const Object& save = root.AsObject("TavomiData");
  EXPECT_EQ(save.members.size(), 67u);
  EXPECT_EQ(save["UnlockedTags"].AsBools().size(), 18u);

  const auto languages = ListItems(save["LangData"]);
  ASSERT_EQ(languages.size(), 5u);
  EXPECT_EQ(languages.back().AsObject("LangScoreData").members.size(), 33u);
  EXPECT_TRUE(IsEnum(ListItems(save["OwnedBadges"]).front().AsObject("StoreItemCode")));
}

TEST(Nrbf, ReadsWhatItWrites) {
  const Object sample{"Sample",
                      {{"flag", true},
                       {"skill", 0.25f},
                       {"long", std::string(20000, 'x')},
                       {"absent", Null{kStringType}},
                       {"mixed", MakeList(kObjectType, {"тарт", 7, Null{}})},
                       {"codes", MakeList("Code", {MakeEnum("Code", 3), MakeEnum("Code", -1)})}}};
  for (const Value& root : {Value(sample), Read(Fixture("TavomiData.dat")), Read(Fixture("SixWords.bin"))}) {
    EXPECT_EQ(Read(Write(root.AsObject())), root);
  }
}

TEST(Nrbf, DescribesClassesAsAnotherSerialiserDoes) {
  const std::string theirs = Fixture("SixWords.bin");
  const size_t upToTheBits = theirs.find("_version") + 14;
  EXPECT_EQ(Write(Read(theirs).AsObject()).substr(0, upToTheBits), theirs.substr(0, upToTheBits));
}

TEST(Nrbf, RefusesEveryTruncatedStream) {
  const std::string save = Fixture("TavomiData.dat");
  for (size_t size = 0; size < save.size(); ++size) EXPECT_THROW(Read(save.substr(0, size)), Error) << size;
}

TEST(Nrbf, RefusesHostileStreams) {
  std::string nested, doubling;
  for (int id = 1; id < 10000; ++id) nested += ObjectArray(id, 1);
  for (int id = 1; id < 30; ++id) doubling += ObjectArray(id, 2) + Reference(id + 1) + Reference(id + 1);

  const std::pair<std::string, const char*> cases[] = {
      {ObjectArray(1, -1), "negative"},
      {ObjectArray(1, INT32_MAX) + Byte(14) + Int(INT32_MAX), "far more than its size"},
      {doubling + ObjectArray(30, 0), "far more than its size"},
      {ObjectArray(1, 2) + Byte(13) + Byte(3), "passes the end"},
      {Byte(15) + Int(1) + Int(INT32_MAX) + Byte(8), "ends too early"},
      {Byte(6) + Int(1) + std::string(5, '\xFF'), "length is malformed"},
      {ObjectArray(1, 1) + Reference(5), "leads nowhere"},
      {ObjectArray(1, 1) + Reference(1), "in a circle"},
      {nested, "too deeply"},
      {ObjectArray(1, 0) + ObjectArray(1, 0), "used twice"},
      {Byte(1) + Int(1) + Int(2), "not described"},
      {Byte(21) + Int(1), "Unexpected record"},
  };
  for (const auto& [records, message] : cases) {
    EXPECT_THAT([stream = Message(records)] { Read(stream); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
}

TEST(Nrbf, ChecksWhatAReaderExpects) {
  Object list = MakeList(kObjectType, {"one"}).AsObject();
  EXPECT_THROW(Value(list).AsObject("Other"), Error);
  EXPECT_THROW(list["missing"], Error);
  EXPECT_THROW(list["_size"].AsText(), Error);
  for (const int size : {-1, 2}) {
    list.members[1].value = size;
    EXPECT_THROW(ListItems(list), Error);
  }
  EXPECT_TRUE(ListItems(Null{}).empty());
}

}  // namespace
}  // namespace tavomi::nrbf
