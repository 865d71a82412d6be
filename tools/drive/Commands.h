#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "drive/Arguments.h"
#include "drive/Driver.h"

namespace tavomi::drive {

using Json = nlohmann::json;

struct Command {
  /// The name and then the arguments, as in "tap X Y".
  std::string_view usage;
  /// Adds its findings to the answer, or throws with a message for the script's author.
  void (*run)(Driver& driver, Arguments& arguments, Json& answer);

  std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

using Commands = std::vector<Command>;

// One file for each group. A new group is declared here and listed in AllCommands.
Commands InputCommands();
Commands ScreenCommands();
Commands PlatformCommands();
Commands ProfileCommands();
Commands StoreCommands();
Commands MatchCommands();
Commands VersusCommands();

/// Adds the tiles, the word and the score to the answer of `look`, in a match.
void LookAtMatch(Json& answer);

const Commands& AllCommands();

}  // namespace tavomi::drive
