#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/time/Routine.h"
#include "engine/ui/TextField.h"
#include "engine/window/Window.h"
#include "support/Folders.h"
#include "support/Process.h"

namespace tavomi::test {
namespace {

/// Runs each test on a display of its own, without a sound device.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    setenv("DISPLAY", (":" + server_.ReadLine().value()).c_str(), true);
    setenv("SDL_AUDIODRIVER", "none", true);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }
  ~WindowTest() override { server_.Terminate(); }

  static std::string FindWindow() {
    return Process("timeout", {"120", "xdotool", "search", "--sync", "--onlyvisible", "--name", "Tavomi"})
        .ReadLine()
        .value();
  }

 private:
  Process server_{"Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"}};
};

void Xdotool(const std::string& command) {
  EXPECT_EQ(Process("sh", {"-c", "xdotool " + command}).Finish(), 0);
}

/// Gives up after a time that no loaded machine needs.
Routine Until(std::function<bool()> done) {
  for (int glance = 0; glance < 600 && !done(); ++glance) co_await Seconds(0.1f);
}

Routine ResizeClickAndType(std::string window, TextField& field) {
  Xdotool(fmt::format("windowsize {0} 600 320 windowfocus --sync {0}", window));
  co_await Until([] { return Screen::Size().y == 320; });
  // The picture now lies between bars, from x = 210 to 390.
  Xdotool(fmt::format("mousemove --window {} 350 60 click 1", window));
  co_await Until([&] { return field.HasFocus(); });
  Xdotool("key h i x BackSpace Escape");
  co_await Until([&] { return !field.HasFocus(); });
  Engine::Get().RequestQuit();
}

TEST_F(WindowTest, AnswersARealClickAndRealKeysAfterBeingResized) {
  Engine engine({.assetsDir = AssetsDir()});
  Window window(engine, "Tavomi", std::nullopt);
  EXPECT_EQ(Screen::Size(), Vec2(405, 720));

  TextField& field = Canvas::Create("Canvas").AddChild("Field", {300, 600}, {120, 60}).Add<TextField>(40);
  field.Run(ResizeClickAndType(FindWindow(), field));
  window.Run();
  EXPECT_EQ(Screen::Size(), Vec2(180, 320));
  EXPECT_EQ(field.Text(), "hi");
}

TEST_F(WindowTest, TheGameOpensAndClosesCleanly) {
  const TempDir data;
  Process game(BuildDir() / "tavomi", {"--data-dir", data.Path(), "--size", "270x600"});
  Process geometry("xdotool", {"getwindowgeometry", FindWindow()});
  std::string told;
  while (const auto line = geometry.ReadLine()) told += *line;
  EXPECT_THAT(told, ::testing::HasSubstr("270x600"));
  EXPECT_EQ(game.Terminate(), 0);
}

TEST(ProgramTest, SaysWhyItCannotStart) {
  const TempDir data;
  const std::pair<std::string, std::string> cases[] = {
      {"--size 960x540", "must be portrait"},
      {"--size 540x960px", "written like 540x960"},
      {"--server ftp://host", "must start with http"},
      {"", "no display"},
  };
  for (const auto& [arguments, reason] : cases) {
    Process game(
        "sh", {"-c", fmt::format("exec env -i '{}' --data-dir '{}' {} 2>&1", (BuildDir() / "tavomi").string(),
                                 data.Path().string(), arguments)});
    std::string told;
    while (const auto line = game.ReadLine()) told += *line;
    EXPECT_THAT(told, ::testing::HasSubstr(reason));
    EXPECT_EQ(game.Finish(), 1);
  }
}

}  // namespace
}  // namespace tavomi::test
