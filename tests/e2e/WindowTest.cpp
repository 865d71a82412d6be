#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "engine/Engine.h"
#include "engine/base/Global.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Shapes.h"
#include "engine/input/Clipboard.h"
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

/// Where the caret before that character of the field's text is, in the window's points, while the
/// picture lies between bars from x = 210 to 390.
std::string CaretInWindow(const TextField& field, int index, int shift = 0) {
  const Label& text = field.TextLabel();
  const Vec2 world = text.GetObject().WorldTransform().Point(text.Layout().Caret(index).Centre());
  const Vec2 screen = Camera::Main().WorldToScreen(world);
  return fmt::format("{} {}", RoundToInt(210 + screen.x) + shift, RoundToInt(320 - screen.y));
}

Routine ResizeClickAndType(std::string window, TextField& field, TextField& wide) {
  Xdotool(fmt::format("windowsize {0} 600 320 windowfocus --sync {0}", window));
  co_await Until([] { return Screen::Size().y == 320; });
  // A drag selects from where the button went down to where it is let go, a double click a word, and
  // Ctrl takes the keys by words.
  wide.SetText("дед да баба");
  Xdotool(fmt::format("mousemove --window {0} {1} mousedown 1 mousemove --window {0} {2} mouseup 1", window,
                      CaretInWindow(wide, 0, 1), CaretInWindow(wide, 6, -2)));
  co_await Until([&] { return wide.Highlight().IsLive(); });
  Xdotool("key ctrl+c Escape");
  co_await Until([&] { return !wide.Highlight().IsLive(); });
  EXPECT_EQ(Clipboard::Text(), "дед да");
  Xdotool(
      fmt::format("mousemove --window {} {} click --repeat 2 --delay 50 1", window, CaretInWindow(wide, 9)));
  co_await Until([&] { return wide.Highlight().IsLive(); });
  Xdotool("key ctrl+c ctrl+Left ctrl+BackSpace ctrl+shift+Right x Home ctrl+Delete Escape");
  co_await Until([&] { return !wide.HasFocus(); });
  EXPECT_EQ(Clipboard::Text(), "баба");
  EXPECT_EQ(wide.Text(), " x");

  // The picture now lies between bars, from x = 210 to 390.
  Xdotool(fmt::format("mousemove --window {} 350 60 click 1", window));
  co_await Until([&] { return field.HasFocus(); });
  // What is copied goes through the desktop's clipboard.
  Xdotool("key h i x BackSpace ctrl+a ctrl+c Delete ctrl+v ctrl+v shift+Left BackSpace Escape");
  co_await Until([&] { return !field.HasFocus(); });
  EXPECT_EQ(Clipboard::Text(), "hi");
  EXPECT_EQ(Global<Clipboard>().kept, "") << "Not on the desktop's";
  EXPECT_EQ(field.Text(), "hih");

  // On a layout without Latin letters the shortcuts are the keys at their places, ф for A and м for V.
  EXPECT_EQ(Process("setxkbmap", {"ru"}).Finish(), 0);
  Xdotool(fmt::format("mousemove --window {} 350 60 click 1", window));
  co_await Until([&] { return field.HasFocus(); });
  Xdotool("key Cyrillic_ef ctrl+Cyrillic_ef ctrl+Cyrillic_em Escape");
  co_await Until([&] { return !field.HasFocus(); });
  Engine::Get().RequestQuit();
}

TEST_F(WindowTest, AnswersARealClickRealKeysAndTheClipboardAfterBeingResized) {
  Engine engine({.assetsDir = AssetsDir()});
  Window window(engine, "Tavomi", std::nullopt);
  EXPECT_EQ(Screen::Size(), Vec2(405, 720));

  Object& canvas = Canvas::Create("Canvas");
  TextField& field = canvas.AddChild("Field", {300, 600}, {120, 60}).Add<TextField>(40);
  TextField& wide = canvas.AddChild("Wide", {0, 0}, {1000, 160}).Add<TextField>(120);
  field.Run(ResizeClickAndType(FindWindow(), field, wide));
  window.Run();
  EXPECT_EQ(Screen::Size(), Vec2(180, 320));
  EXPECT_EQ(field.Text(), "hi");
}

Routine RestThenUncover(std::string window, const Window& shown, std::vector<int>& presents) {
  co_await Seconds(1);
  presents.push_back(shown.Presents());
  co_await Seconds(1);
  presents.push_back(shown.Presents());
  // The desktop drops what a hidden window showed, and it must draw itself again.
  Xdotool(fmt::format("windowunmap --sync {0} windowmap --sync {0}", window));
  co_await Until([&] { return shown.Presents() > presents.back(); });
  presents.push_back(shown.Presents());
  Engine::Get().RequestQuit();
}

TEST_F(WindowTest, AStillPictureIsDrawnOnceAndAgainWhenTheWindowIsUncovered) {
  Engine engine({.assetsDir = AssetsDir()});
  Window window(engine, "Tavomi", WindowSize{270, 480});
  RoundedRect& panel =
      Canvas::Create("Canvas").AddChild("Panel", {}, {600, 300}).Add<RoundedRect>(kWhite, 40);
  std::vector<int> presents;
  panel.Run(RestThenUncover(FindWindow(), window, presents));
  window.Run();
  ASSERT_EQ(presents.size(), 3u);
  EXPECT_EQ(presents[0], presents[1]) << "A second of rest draws nothing";
  EXPECT_GT(presents[2], presents[1]);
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

/// A data folder that cannot be made, as its parent is a file.
std::filesystem::path UnwritableFolder(const TempDir& folder) {
  std::ofstream(folder.Path() / "file") << "";
  return folder.Path() / "file" / "tavomi";
}

/// The player's program with those arguments, its errors mixed into its output.
Process Tavomi(const std::string& arguments, const std::string& environment = "") {
  return Process("sh", {"-c", fmt::format("exec {} '{}' {} 2>&1", environment,
                                          (BuildDir() / "tavomi").string(), arguments)});
}

std::string AllOf(Process& program) {
  std::string told;
  while (const auto line = program.ReadLine()) told += *line;
  return told;
}

TEST_F(WindowTest, ARefusalWaitsInABoxUntilThePlayerClosesIt) {
  const TempDir data;
  Process game = Tavomi("--data-dir '" + UnwritableFolder(data).string() + "'");
  // As "     0x200002 "Tavomi": ()  595x199+102+133  +102+133": unlike the game's window, it has no class.
  const std::string box =
      Process("timeout", {"120", "sh", "-c", R"(until xwininfo -root -tree | grep '"Tavomi": ()'; do
                                                  sleep 0.1; done)"})
          .ReadLine()
          .value();
  std::smatch found;
  ASSERT_TRUE(std::regex_search(box, found, std::regex(R"((0x[0-9a-f]+) .* (\d+)x\d+\+)"))) << box;
  EXPECT_LE(std::stoi(found[2]), 800) << "Its long line is broken into several";

  Xdotool(fmt::format("windowfocus --sync {} key Return", found[1].str()));
  EXPECT_THAT(AllOf(game), ::testing::HasSubstr("Cannot write to the data folder"));
  EXPECT_EQ(game.Finish(), 1);
}

// Under the video that tests and the driver use, even with a display at hand, nobody would close it.
TEST_F(WindowTest, NoRefusalWaitsForABoxUnderTheDummyVideo) {
  const TempDir data;
  Process game =
      Tavomi("--data-dir '" + UnwritableFolder(data).string() + "'", "env SDL_VIDEODRIVER=dummy timeout 60");
  EXPECT_THAT(AllOf(game), ::testing::HasSubstr("Cannot write to the data folder"));
  EXPECT_EQ(game.Finish(), 1) << "Not ended by the time-out";
}

// Without a display, where the box cannot show and must not hold the program.
TEST(ProgramTest, SaysWhyItCannotStart) {
  const TempDir data, unwritable;
  const std::string folder = "--data-dir '" + data.Path().string() + "' ";
  const std::pair<std::string, std::string> cases[] = {
      {folder + "--size 960x540", "must be portrait"},
      {folder + "--size 540x960px", "written like 540x960"},
      {folder + "--server ftp://host", "must start with http"},
      {folder, "no display"},
      {"--data-dir '" + UnwritableFolder(unwritable).string() + "'", "Cannot write to the data folder"},
  };
  for (const auto& [arguments, reason] : cases) {
    Process game = Tavomi(arguments, "env -i");
    EXPECT_THAT(AllOf(game), ::testing::HasSubstr(reason)) << arguments;
    EXPECT_EQ(game.Finish(), 1);
  }
}

}  // namespace
}  // namespace tavomi::test
