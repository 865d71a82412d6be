/*
 * Declares the command line of the program and parses it into Options; only the data folder has to
 * be given.
 */
#include "drive/Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "app/Game.h"

namespace tavomi::drive {

std::optional<Options> ParseOptions(std::vector<std::string> arguments) {
  // The parser writes only to the options that are named on the command line, so the values set
  // here and in the struct are the defaults.
  Options options{.assetsDir = DefaultAssetsDir()};

  CLI::App app("Plays Tavomi without a window: one command a line in, one line of JSON out. Try \"help\".",
               "tavomi-drive");
  app.add_option("--data-dir", options.dataDir, "The player's data folder")->required();
  app.add_option("--seed", options.seed, "The seed of the game's random numbers");
  app.add_option("--server", options.server, "The server, as http://HOST:PORT (default: none)");
  app.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = WindowSize::Parse(text); },
      "The screen in pixels (default: 540x960)");
  app.add_option("--assets", options.assetsDir, "The built assets (default: beside this program)");
  app.add_option("--locale", options.locale, "The device's language, such as de_DE (default: the machine's)");
  app.add_option("--clock-ahead", options.clockAhead, "Seconds that the device's clocks start ahead");
  app.add_flag("--veteran", options.veteran,
               "Start an empty data folder past the age gate, consent and tutorials");
  app.add_flag("--realtime", options.realtime, "Pace the frames by the wall clock");

  try {
    // CLI11 takes arguments from the back of the vector: "--seed 7" has to arrive as "7",
    // "--seed".
    std::ranges::reverse(arguments);  // As the parser wants them.
    app.parse(arguments);
  } catch (const CLI::CallForHelp&) {
    // Only the call for help is caught. CLI11's other errors derive from std::runtime_error and
    // pass on to the caller.
    std::cout << app.help();
    return std::nullopt;
  }
  return options;
}

}  // namespace tavomi::drive
