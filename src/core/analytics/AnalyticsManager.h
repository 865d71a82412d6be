#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Language.h"
#include "core/analytics/Taxonomy.h"
#include "platform/Analytics.h"

namespace tavomi {

using Taxonomy::ActionType;
using Taxonomy::Event;
using Taxonomy::EventProperty;
using Taxonomy::UserProperty;

/// What the game tells the analytics service. Everything sent before `Init` is dropped.
///
///     AnalyticsManager::LogEvent(Event::Match_Ended, {{EventProperty::Match_Type, Taxonomy::MatchType::Zen},
///                                                     {EventProperty::Score, score}});
namespace AnalyticsManager {

/// A flag, a number, a text, or a member of any enumeration with a `NameOf`, which goes out as its name.
struct Value {
  Value(bool flag) : data(flag) {}
  Value(int number) : data(number) {}
  Value(float number) : data(number) {}
  Value(const char* text) : data(std::string(text)) {}
  Value(std::string_view text) : data(std::string(text)) {}
  Value(std::string text) : data(std::move(text)) {}
  template <class Enum>
  requires std::is_enum_v<Enum> Value(Enum member) : data(std::string(NameOf(member))) {}

  AnalyticsValue data;
};

struct Property {
  EventProperty key;
  Value value;
};

/// Starts the client, once the player's consent is settled. Later calls do nothing.
void Init();
/// Has `Init` make a new device identity.
void WillCreateID();
/// Writes everything to the development log in place of sending it.
void SetDebugMode(bool on);

void LogEvent(Event event, const std::vector<Property>& properties = {});

// These send nothing for UserProperty::None.
void SetUserProperty(UserProperty property, Value value);
void AddToUserProperty(UserProperty property, int increment = 1);
void AppendToUserProperty(UserProperty property, Value value);
void AppendToUserProperty(UserProperty property, std::vector<std::string> values);

Taxonomy::Language GetLangFromVal(LangCode code);
/// The placement that an ad view's source number stands for.
Taxonomy::AdPlacement AdIntegerToAdPlacement(int ad);

}  // namespace AnalyticsManager
}  // namespace tavomi
