#include "platform/base/Files.h"

#include <gtest/gtest.h>

#include "support/Folders.h"

namespace tavomi {

TEST(Files, AFailedWriteLeavesTheOldContent) {
  const test::TempDir dir;
  const auto file = dir.Path() / "save";
  files::WriteAtomically(file, "old");
  std::filesystem::create_directory(dir.Path() / "save.tmp");

  EXPECT_THROW(files::WriteAtomically(file, "new"), std::system_error);
  EXPECT_EQ(files::ReadText(file), "old");
}

TEST(Files, MovingAsideKeepsEveryDamagedCopy) {
  const test::TempDir dir;
  const auto file = dir.Path() / "save";
  for (const char* content : {"first", "second"}) {
    files::WriteAtomically(file, content);
    files::MoveAside(file);
  }

  EXPECT_THROW(files::ReadText(file), std::system_error);
  EXPECT_EQ(files::ReadText(dir.Path() / "save.damaged"), "first");
  EXPECT_EQ(files::ReadText(dir.Path() / "save.damaged2"), "second");
}

}  // namespace tavomi
