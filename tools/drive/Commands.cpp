/*
 * Joins the groups of commands into one table, with help in front, and lets help list the usages
 * from that same table.
 */
#include "drive/Commands.h"

namespace tavomi::drive {
namespace {

void Help(Driver&, Arguments&, Json& answer) {
  for (const Command& command : AllCommands()) answer["commands"].push_back(command.usage);
}

Commands Gather() {
  const Commands groups[] = {
      InputCommands(), ScreenCommands(), PlatformCommands(), ProfileCommands(),
      StoreCommands(), MatchCommands(),  VersusCommands(),
  };
  Commands all = {{"help", Help}};
  for (const Commands& group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

}  // namespace

const Commands& AllCommands() {
  // Built at the first call and kept, so iterators into it stay valid between calls.
  static const Commands all = Gather();
  return all;
}

}  // namespace tavomi::drive
