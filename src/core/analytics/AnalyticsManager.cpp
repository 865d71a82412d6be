/*
 * Passes events and user properties to the platform's analytics client, with enumeration members
 * turned into their names on the way. One shared Session decides what happens to a call: before
 * Init it is dropped, in debug mode it is written to the log, and otherwise it is sent. Events
 * check this in LogEvent itself, while all changes to user properties go through Admit.
 */
#include "core/analytics/AnalyticsManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"

namespace tavomi::AnalyticsManager {
namespace {

struct Session {
  bool isInit = false;
  // Read once, when Init starts the client, so WillCreateID has an effect only if it is called
  // before that.
  bool willCreateId = false;
  bool debugMode = false;
};

Analytics& Client() { return Platform::Get().analytics; }

// Formats whichever alternative the variant holds. The list of strings that the multiple append
// passes needs fmt/ranges.h.
std::string Describe(const AnalyticsValue& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void DebugPrintEvent(Event event, const std::vector<Property>& properties) {
  std::string line = fmt::format("<color=cyan>Debug Event: {}</color>", NameOf(event));
  if (!properties.empty()) line += "\nWith Properties:";
  for (const auto& [key, value] : properties)
    line += fmt::format("\n{}: {}", NameOf(key), Describe(value.data));
  log::Debug("{}", line);
}

/// Whether a change to a user property goes to the service. In debug mode it is logged here instead.
bool Admit(std::string_view operation, UserProperty property, const AnalyticsValue& value) {
  const Session& session = Global<Session>();
  // This comes before the debug check, so calls made before Init, or for None, are not logged
  // either.
  if (!session.isInit || property == UserProperty::None) return false;
  if (!session.debugMode) return true;
  log::Debug("<color=cyan>Operation: {}, Property: {}, Value: {}</color>", operation, NameOf(property),
             Describe(value));
  return false;
}

}  // namespace

void Init() {
  Session& session = Global<Session>();
  if (session.isInit) return;
  // The service learns the country, and nothing that points at a place or a person.
  const AnalyticsProperties trackingOptions{{"disableCity", true},     {"disableIPAddress", true},
                                            {"disableIDFV", true},     {"disableIDFA", true},
                                            {"disableCountry", false}, {"disableADID", true}};
  // Debug mode does not keep the client from starting; it only diverts the calls that follow.
  Client().Start(Platform::Get().settings.analyticsKey, trackingOptions, session.willCreateId);
  log::Debug("Analytics started");
  session.isInit = true;
}

void WillCreateID() { Global<Session>().willCreateId = true; }

void SetDebugMode(bool on) { Global<Session>().debugMode = on; }

void LogEvent(Event event, const std::vector<Property>& properties) {
  const Session& session = Global<Session>();
  if (!session.isInit) return;
  if (session.debugMode) return DebugPrintEvent(event, properties);

  AnalyticsProperties named;
  // The values are copied, because the caller's list is const.
  for (const auto& [key, value] : properties) named.emplace(NameOf(key), value.data);
  Client().LogEvent(NameOf(event), std::move(named));
}

void SetUserProperty(UserProperty property, Value value) {
  // Admit only reads the value, so it can still be moved from afterwards.
  if (Admit("Set", property, value.data)) Client().SetUserProperty(NameOf(property), std::move(value.data));
}

void AddToUserProperty(UserProperty property, int increment) {
  if (Admit("Add", property, increment)) Client().AddToUserProperty(NameOf(property), increment);
}

void AppendToUserProperty(UserProperty property, Value value) {
  if (Admit("Append", property, value.data))
    Client().AppendToUserProperty(NameOf(property), std::move(value.data));
}

void AppendToUserProperty(UserProperty property, std::vector<std::string> values) {
  if (Admit("Append Multiple", property, values))
    Client().AppendToUserProperty(NameOf(property), std::move(values));
}

Taxonomy::Language GetLangFromVal(LangCode code) {
  using enum Taxonomy::Language;
  // Ordered by LanguageIndex, which is not the order of Taxonomy::Language: index 3 is Portuguese
  // here, while the fourth language there is Italian. A cast between the two would report wrong
  // languages, so a new language needs its entry at the matching index.
  constexpr std::array kByLangCode{English, Spanish, Russian, Portuguese, French, German, Italian};
  return IsLanguage(code) ? kByLangCode[LanguageIndex(code)] : None;
}

Taxonomy::AdPlacement AdIntegerToAdPlacement(int ad) {
  using enum Taxonomy::AdPlacement;
  // The index is the ad's source number. Source 5 gives Boost_Badges and 7 gives
  // Second_Chance_Panel; 2 to 4 have no placement and give None, as does any number outside the
  // table.
  constexpr std::array kBySource{
      None,       Game_Over_Panel,  None, None, None, Boost_Badges, Daily_Reward_Panel, Second_Chance_Panel,
      Gift_Badge, Versus_Extra_Life};
  return ad >= 0 && ad < std::ssize(kBySource) ? kBySource[ad] : None;
}

}  // namespace tavomi::AnalyticsManager
