/*
 * Shows the player's profile and sets single members of it, saving after each change and renewing
 * the state derived from it.
 */
#include "core/profile/DataControl.h"
#include "core/profile/ProfileJson.h"
#include "drive/Commands.h"

namespace tavomi::drive {
namespace {

void Profile(Driver&, Arguments&, Json& answer) { answer["profile"] = ToJson(Data().profile); }

void Set(Driver&, Arguments& arguments, Json&) {
  const std::string member = arguments.Word();
  const Json value = Json::parse(arguments.Rest(), nullptr, /*allow_exceptions=*/false);
  // Thrown before the profile is touched, so a malformed value changes nothing.
  if (value.is_discarded()) throw std::runtime_error("the value is JSON; a text needs double quotes");

  DataControl& data = Data();
  // Taken before the change, since the selected tier is moved only when the tier differs
  // afterwards.
  const int oldTier = data.progress.GetTier();
  SetMember(data.profile, member, value);
  data.SaveData();
  // As if the game had started with this profile.
  if (data.progress.GetTier() != oldTier) data.progress.selectedTier = data.progress.GetTier();
  data.IsChicken = IsPermanentQuitter(data.profile);
}

}  // namespace

Commands ProfileCommands() { return {{"profile", Profile}, {"set MEMBER VALUE", Set}}; }

}  // namespace tavomi::drive
