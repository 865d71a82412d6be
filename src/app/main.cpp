#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "app/Game.h"
#include "core/text/LangManager.h"
#include "engine/base/Version.h"
#include "engine/window/ErrorBox.h"
#include "engine/window/Window.h"
#include "platform/base/Device.h"
#include "platform/online/remote/ServerAddress.h"

namespace tavomi {
namespace {

/// On the terminal, and in a box for a player who started the game from the desktop's menu. The box begins in
/// the player's language once a game has read its texts; before that, as when they are what is missing, in
/// English. The desktop's plain box, which stands in where the game cannot draw its own, draws with the
/// display's fonts, which often have no Cyrillic, so a Russian player reads it in English too.
int RefuseToStart(const std::string& reason, bool textsLoaded, const std::filesystem::path& assetsDir) {
  std::cerr << "tavomi: " << reason << '\n';
  const bool translated = textsLoaded && LangManager::Lang() != LangCode::Russian;
  ShowErrorBox("Tavomi", (translated ? GetText("StartRefused") : "Tavomi cannot start.") + "\n\n" + reason,
               assetsDir);
  return 1;
}

}  // namespace
}  // namespace tavomi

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
  app.add_option_function<std::string>(
         "--server",
         [&](const std::string& url) {
           // A port that cannot be would be wrapped by the resolver, or a name taken as a service's.
           if (IsWebAddress(url) && !ServerAddress::Parse(url)) {
             throw std::runtime_error("--server wants https://HOST:PORT, with a port from 1 to 65535, not " +
                                      url);
           }
           options.platform.server = url;
         },
         "The server for online play, as https://HOST:PORT (http:// for this machine only)")
      ->type_name("URL");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { size = WindowSize::Parse(text); },
         "The window's size, from 9:16 to 9:20 (default: 9:16, to fit the display)")
      ->type_name("WxH");
  CLI11_PARSE(app, argc, argv);

  if (size) options.screen = *size;
  std::optional<Game> game;
  std::optional<Window> window;
  try {
    game.emplace(options);
    window.emplace(game->engine, "Tavomi", size);
  } catch (const std::exception& refusal) {
    return RefuseToStart(refusal.what(), game.has_value(), options.platform.assetsDir);
  }
  window->Run();
  return 0;
} catch (const std::exception& error) {
  // Mistyped options, which only a terminal can give.
  std::cerr << "tavomi: " << error.what() << '\n';
  return 1;
}
