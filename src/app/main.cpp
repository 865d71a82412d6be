#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/Game.h"
#include "engine/base/Version.h"
#include "engine/window/Window.h"

int main(int argc, char** argv) try {
  using namespace tavomi;

  Game::Options options{.platform = {.assetsDir = DefaultAssetsDir()}, .seed = std::random_device()()};
  std::optional<WindowSize> size;

  CLI::App app("Tavomi, a word game with falling letters. The mouse is your finger; Escape goes back.",
               "tavomi");
  app.set_version_flag("--version", "Tavomi " + std::string(Version()));
  app.add_option("--data-dir", options.platform.dataDir,
                 "Where progress and settings are kept (default: ~/.local/share/tavomi)")
      ->type_name("DIR");
  app.add_option("--server", options.platform.server,
                 "The server for online play, as https://HOST:PORT (http:// for this machine only)")
      ->type_name("URL");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { size = WindowSize::Parse(text); },
         "The window's size, from 9:16 to 9:20 (default: 9:16, to fit the display)")
      ->type_name("WxH");
  CLI11_PARSE(app, argc, argv);

  if (size) options.screen = *size;
  Game game(options);
  Window(game.engine, "Tavomi", size).Run();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "tavomi: " << error.what() << '\n';
  return 1;
}
