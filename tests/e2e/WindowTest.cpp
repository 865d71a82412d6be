#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdio>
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

/// Runs each test on a display of its own, with no fonts but the X server's built-in ones, without a sound
/// device.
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
  Process server_{
      "Xvfb",
      {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset", "-fp", "built-ins"}};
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

/// What another program reads of the desktop's primary selection. `xsel` asks the game's window, which
/// answers between frames, so it runs beside the game until it is `Done`.
class SelectionReader {
 public:
  SelectionReader(const TempDir& folder, std::string_view name)
      : file_(folder.Path() / name),
        xsel_("sh", {"-c", fmt::format("xsel --primary --output -t 5000 > '{0}.part' && mv '{0}.part' '{0}'",
                                       file_.string())}) {}

  bool Done() const { return std::filesystem::exists(file_); }
  std::string Text() const {
    std::ifstream in(file_);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  std::filesystem::path file_;
  Process xsel_;
};

Routine SelectAndMiddleClick(std::string window, TextField& wide, TextField& password) {
  const TempDir folder;
  Xdotool(fmt::format("windowsize {0} 600 320 windowfocus --sync {0}", window));
  co_await Until([] { return Screen::Size().y == 320; });
  // A double click selects a word, which another program then reads as the primary selection.
  wide.SetText("дед да баба");
  Xdotool(
      fmt::format("mousemove --window {} {} click --repeat 2 --delay 50 1", window, CaretInWindow(wide, 9)));
  co_await Until([&] { return wide.Highlight().IsLive(); });
  const SelectionReader word(folder, "word");
  co_await Until([&] { return word.Done(); });
  EXPECT_EQ(word.Text(), "баба");

  // A password selected keeps what was there.
  password.SetText("секрет");
  Xdotool(fmt::format("mousemove --window {} 350 60 click 1", window));
  co_await Until([&] { return password.HasFocus(); });
  Xdotool("key ctrl+a");
  co_await Until([&] { return password.Highlight().IsLive(); });
  EXPECT_TRUE(password.Highlight().IsLive());
  const SelectionReader kept(folder, "kept");
  co_await Until([&] { return kept.Done(); });
  EXPECT_EQ(kept.Text(), "баба");

  // What another program selected, a middle click pastes where it clicks.
  EXPECT_EQ(Process("sh", {"-c", "printf 'снаружи ' | xsel --primary --input"}).Finish(), 0);
  Xdotool(fmt::format("mousemove --window {} {} click 2", window, CaretInWindow(wide, 4)));
  co_await Until([&] { return wide.Text() != "дед да баба"; });
  EXPECT_TRUE(wide.HasFocus());
  EXPECT_EQ(Global<Clipboard>().keptSelection, "") << "Not on the desktop's";
  Engine::Get().RequestQuit();
}

TEST_F(WindowTest, SelectedTextIsTheDesktopsPrimarySelectionAndAMiddleClickPastesIt) {
  Engine engine({.assetsDir = AssetsDir()});
  Window window(engine, "Tavomi", std::nullopt);
  Object& canvas = Canvas::Create("Canvas");
  TextField& password = canvas.AddChild("Password", {300, 600}, {120, 60}).Add<TextField>(40);
  password.SetMasked(true);
  TextField& wide = canvas.AddChild("Wide", {0, 0}, {1000, 160}).Add<TextField>(120);
  wide.Run(SelectAndMiddleClick(FindWindow(), wide, password));
  window.Run();
  EXPECT_EQ(wide.Text(), "дед снаружи да баба");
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
  const std::string window = FindWindow();
  Process geometry("xdotool", {"getwindowgeometry", window});
  std::string told;
  while (const auto line = geometry.ReadLine()) told += *line;
  EXPECT_THAT(told, ::testing::HasSubstr("270x600"));
  // Its own icon, for a taskbar or a switcher that does not look for the desktop entry's.
  Process icon("xprop", {"-id", window, "_NET_WM_ICON"});
  std::string shown;
  while (const auto line = icon.ReadLine()) shown += *line + "\n";
  EXPECT_THAT(shown, ::testing::HasSubstr("_NET_WM_ICON(CARDINAL) =")) << shown.substr(0, 200);
  EXPECT_THAT(shown, ::testing::HasSubstr("Icon (64 x 64)")) << shown.substr(0, 200);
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

/// The window's size, as "496x311".
std::string SizeOf(const std::string& window) {
  std::smatch found;
  std::string told;
  Process geometry("xdotool", {"getwindowgeometry", window});
  while (const auto line = geometry.ReadLine()) told += *line;
  return std::regex_search(told, found, std::regex(R"(Geometry: (\d+x\d+))")) ? found[1].str() : told;
}

// The display has only the server's built-in fonts, as a fresh desktop may, where the desktop's plain box
// cannot show: the game's own must.
TEST_F(WindowTest, ARefusalWaitsInABoxUntilThePlayerClosesIt) {
  // Its button lies in its lower right corner, 28 pixels in from each edge, 110 x 44.
  const std::pair<std::string, std::string> closes[] = {
      {"Enter", "key Return"},
      {"Escape", "key Escape"},
      {"its button", "mousemove --window {0} {1} {2} click 1"},
  };
  for (const auto& [how, keys] : closes) {
    const TempDir data;
    Process game = Tavomi("--data-dir '" + UnwritableFolder(data).string() + "'");
    const std::string box = FindWindow();
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(SizeOf(box).c_str(), "%dx%d", &width, &height), 2) << SizeOf(box);
    EXPECT_LE(width, 800) << "Its long line is broken into several";
    EXPECT_GE(height, 200) << "It holds the reason and a button";

    // A click beside the button leaves it open.
    Xdotool(fmt::format("windowfocus --sync {0} mousemove --window {0} 40 40 click 1", box));
    Xdotool(fmt::format("windowfocus --sync {} {}", box,
                        fmt::format(fmt::runtime(keys), box, width - 83, height - 50)));
    EXPECT_THAT(AllOf(game), ::testing::HasSubstr("Cannot write to the data folder")) << how;
    EXPECT_EQ(game.Finish(), 1) << how;
  }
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
      {folder + "--server http://127.0.0.1:87536", "--server wants"},
      {folder + "--server http://127.0.0.1:65536/", "--server wants"},
      {folder + "--server https://[::1]:0", "--server wants"},
      {folder + "--server http://127.0.0.1:http", "--server wants"},
      {folder + "--size 4294967836x960", "written like 540x960"},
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
