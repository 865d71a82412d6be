/*
 * Reports what the game's platform services and the driver have recorded, and changes preferences
 * and the device's clocks. Most handlers only copy a record into the answer; "pref" and "clock"
 * are the ones that alter something. None of them runs a frame.
 */
#include "core/profile/DataControl.h"
#include "drive/Commands.h"

namespace tavomi::drive {
namespace {

// Starts from an explicit array, so that no records give [] and not null.
template <class Records>
Json ListOf(const Records& records) {
  Json list = Json::array();
  for (const auto& record : records) list.push_back(ToJson(record));
  return list;
}

void AllPrefs(Driver& driver, Arguments&, Json& answer) {
  // A reference into the answer, so the loop fills the answer directly; an empty store gives {}.
  Json& prefs = answer["prefs"] = Json::object();
  for (const auto& [key, value] : driver.game.platform.prefs.All()) {
    prefs[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
}

void SetPref(Driver& driver, Arguments& arguments, Json&) {
  PrefStore& prefs = driver.game.platform.prefs;
  const std::string key = arguments.Word();
  // Text that is not JSON comes back as a discarded value, which is neither null, string nor
  // integer, and so reaches the throw at the end.
  const Json value = Json::parse(arguments.Rest(), nullptr, /*allow_exceptions=*/false);
  if (value.is_null()) return prefs.Delete(key);
  if (value.is_string()) return prefs.Set(key, value.get<std::string>());
  // Comparing with the narrowed value keeps out what an int cannot hold: 5000000000 narrows to
  // 705032704, which differs, so it is refused. A number such as 1.5 is not an integer to begin
  // with.
  if (value.is_number_integer() && value == value.get<int>()) {
    prefs.Set(key, value.get<int>());
    // The traps met are otherwise read only at the start.
    return Data().traps.GetTrapSeenData();
  }
  throw std::runtime_error("a preference is a 32-bit integer, a text in double quotes, or null for none");
}

void Reports(Driver& driver, Arguments&, Json& answer) {
  answer["reports"] = ListOf(driver.game.platform.crashReporter.Recorded());
}

void Events(Driver& driver, Arguments&, Json& answer) {
  answer["events"] = ListOf(driver.game.platform.analytics.Recorded());
}

void Urls(Driver& driver, Arguments&, Json& answer) {
  answer["urls"] = driver.game.platform.device.OpenedUrls();
}

void Sounds(Driver& driver, Arguments&, Json& answer) { answer["sounds"] = driver.Sounds(); }

void Vibrations(Driver& driver, Arguments&, Json& answer) { answer["vibrations"] = driver.Vibrations(); }

void AdvanceClocks(Driver& driver, Arguments& arguments, Json& answer) {
  const double seconds = arguments.Number();
  arguments.End();
  // The clocks are only moved forward; 0 is accepted and serves to ask how far ahead they are.
  if (seconds < 0) throw UsageError();
  driver.clocks.Advance(seconds);
  answer["ahead"] = driver.clocks.SecondsAhead();
}

}  // namespace

Commands PlatformCommands() {
  return {
      {"prefs", AllPrefs},        {"pref KEY VALUE", SetPref},
      {"reports", Reports},       {"events", Events},
      {"sounds", Sounds},         {"urls", Urls},
      {"vibrations", Vibrations}, {"clock SECONDS", AdvanceClocks},
  };
}

}  // namespace tavomi::drive
