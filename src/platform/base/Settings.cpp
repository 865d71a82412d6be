/*
 * Builds the game's settings from built-in defaults and lets a JSON file change them. The
 * constructor fills the tables of identifiers, then LoadSettings hands each entry of the file to
 * Apply, which finds the field through two lists of member pointers and checks the value's form
 * before storing it. The file can change values but add no names. The first unfit entry ends the
 * load with an exception, so a caller gets all of the file's changes or none.
 */
#include "platform/base/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Utf8.h"
#include "platform/base/Device.h"
#include "platform/base/Files.h"

namespace tavomi {
namespace {

using nlohmann::json;

// Settings() joins each ending to both modes: the empty one gives leaderboard_solo and
// leaderboard_versus, _german gives leaderboard_solo_german and leaderboard_versus_german.
constexpr std::array kLeaderboardEndings{"",        "_espaol", "_russian", "_portuguese",
                                         "_french", "_german", "_italian", "_classic"};
// Stored with a prefix, so overkill becomes achievement_overkill, both as the name in the table
// and as its first value.
constexpr std::array kAchievements{
    "tile_clearer", "clever_monkey", "nurses_joy",        "word_beast",        "getting_started",
    "trap_sender",  "you_dont_say",  "outstanding_chimp", "fairy_in_a_bottle", "nom_nom_nom",
    "bang_bang",    "overkill",      "score_800",         "the_survivor",      "homo_habilis",
    "bullseye",     "texas_holdem",  "no_friends_no_life"};
/// With their prices.
constexpr auto kProducts = std::to_array<std::pair<const char*, const char*>>({
    {"BADGE_WILDCARD", "$0.99"},
    {"BADGE_DOUBLE", "$0.99"},
    {"BADGE_FIRSTAID", "$0.99"},
    {"BADGE_CHOMP", "$0.99"},
    {"BADGE_TANK", "$0.99"},
    {"BADGE_GETLUCKY", "$1.99"},
    {"BADGE_QUAD", "$1.99"},
    {"BADGE_HEALINGSHIELD", "$1.99"},
    {"BADGE_GOODBOY", "$1.99"},
    {"BADGE_BASKETBALL", "$0.99"},
    {"BADGE_CREDITCARD", "$1.99"},
    {"BADGE_STACKBONUS", "$0.99"},
    {"BADGE_LIFESAVER", "$1.99"},
    {"BADGE_CUTTER", "$0.99"},
    {"BADGE_PINBALL", "$1.99"},
    {"BADGE_BIGBOOM", "$1.99"},
    {"TAVOCOINS_TIER1", "$0.99"},
    {"TAVOCOINS_TIER2", "$1.99"},
    {"TAVOCOINS_TIER3", "$2.99"},
    {"TAVOCOINS_TIER4", "$9.99"},
    {"SPECIAL_REMOVEADS", "$3.99"},
    {"SUBSCRIPTION_MONTH", "$1.99"},
    {"SUBSCRIPTION_UNLIMITED", "$7.99"},
});
constexpr std::array kAdPlacements{
    "RewardedVideoDailyReward",     "RewardedVideoShop",         "RewardedVideoDeadlyChallengeOver",
    "RewardedVideoSoloEquipBadges", "RewardedVideoSoloGameOver", "RewardedVideoVersus",
    "InterstitialDeadlyChallenges", "InterstitialZen",           "InterstitialSoloGameOver"};

/// What a value must look like.
struct Form {
  // A plain function pointer, so the constants below can hold IsWebAddress or a lambda without
  // captures.
  bool (*fits)(std::string_view);
  std::string_view description;
};

constexpr Form kPage{IsWebAddress, "an http or https address"};
constexpr Form kPageOrNone{[](std::string_view text) { return text.empty() || IsWebAddress(text); },
                           "an http or https address, or empty"};
// Looks only for an @ anywhere in the text.
constexpr Form kEmail{[](std::string_view text) { return text.find('@') != std::string_view::npos; },
                      "an e-mail address"};
// Exactly 32 characters, each of them 0-9 or a-f; one capital letter is enough to be refused.
constexpr Form kHexKey{[](std::string_view text) {
                         return text.size() == 32 &&
                                text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
                       },
                       "32 lower-case hexadecimal digits"};
constexpr Form kIdentifier{[](std::string_view text) { return !text.empty(); }, "a text that is not empty"};

// Ties a key of the file to the field it sets and the form it must have, so Apply needs no branch
// for each setting.
struct TextSetting {
  std::string_view key;
  std::string Settings::*member;
  Form form;
};

// The count must match the rows: a slot left over would have an empty key and a null member
// pointer.
constexpr std::array<TextSetting, 13> kTextSettings{{
    {"server", &Settings::server, kPageOrNone},
    {"privacyPage", &Settings::privacyPage, kPage},
    {"privacyPageSpanish", &Settings::privacyPageSpanish, kPage},
    {"ageGatePrivacyPage", &Settings::ageGatePrivacyPage, kPage},
    {"permissionInfoPage", &Settings::permissionInfoPage, kPage},
    {"personalDataPage", &Settings::personalDataPage, kPage},
    {"termsPage", &Settings::termsPage, kPage},
    {"gameSocialPage", &Settings::gameSocialPage, kPage},
    {"gameMicroblogPage", &Settings::gameMicroblogPage, kPage},
    {"makerSocialPage", &Settings::makerSocialPage, kPage},
    {"makerBlogPage", &Settings::makerBlogPage, kPage},
    {"supportEmail", &Settings::supportEmail, kEmail},
    {"analyticsKey", &Settings::analyticsKey, kHexKey},
}};

// Like TextSetting, for fields that hold a whole table; their values share kIdentifier, so there
// is no form here.
struct TableSetting {
  std::string_view key;
  Settings::Identifiers Settings::*member;
};

constexpr std::array<TableSetting, 5> kTableSettings{{
    {"leaderboards", &Settings::leaderboards},
    {"achievements", &Settings::achievements},
    {"products", &Settings::products},
    {"prices", &Settings::prices},
    {"adUnits", &Settings::adUnits},
}};

[[noreturn]] void Reject(std::string_view key, std::string_view complaint) {
  throw std::runtime_error(fmt::format("\"{}\" {}", key, complaint));
}

std::string TextOf(std::string_view key, const json& value, const Form& form) {
  // The type is tested first, as asking a number or null for its text would throw the JSON
  // library's own error instead of this message.
  if (!value.is_string() || !form.fits(value.get<std::string>()))
    Reject(key, fmt::format("must be {}", form.description));
  return value;
}

// Only the names in the file change; the others keep their defaults. A bad TAVOCOINS_TIER1 under
// prices is reported as prices.TAVOCOINS_TIER1.
void ApplyTable(Settings::Identifiers& table, const std::string& key, const json& changes) {
  if (!changes.is_object()) Reject(key, "must be an object");
  for (const auto& [name, value] : changes.items()) {
    const std::string path = fmt::format("{}.{}", key, name);
    // Must come before the assignment, which would add an unknown name to the table.
    if (!table.contains(name)) Reject(path, "is no setting");
    table[name] = TextOf(path, value, kIdentifier);
  }
}

// An unknown key is an error, so a misspelt setting does not go unnoticed.
void Apply(Settings& settings, const std::string& key, const json& value) {
  const auto text = std::ranges::find(kTextSettings, key, &TextSetting::key);
  const auto table = std::ranges::find(kTableSettings, key, &TableSetting::key);
  if (text != kTextSettings.end())
    settings.*text->member = TextOf(key, value, text->form);
  else if (table != kTableSettings.end())
    ApplyTable(settings.*table->member, key, value);
  else
    Reject(key, "is no setting");
}

// BADGE_FIRSTAID becomes org.tavomi.badge.firstaid.
std::string ReverseDomainName(std::string_view product) {
  std::string name = "org.tavomi." + utf8::ToLower(product);
  std::ranges::replace(name, '_', '.');
  return name;
}

}  // namespace

Settings::Settings() {
  const auto addAsItself = [](Identifiers& table, const std::string& name) { table[name] = name; };
  for (const char* ending : kLeaderboardEndings) {
    for (const char* mode : {"solo", "versus"})
      addAsItself(leaderboards, fmt::format("leaderboard_{}{}", mode, ending));
  }
  addAsItself(leaderboards, "leaderboard_beta");
  for (const char* name : kAchievements) addAsItself(achievements, fmt::format("achievement_{}", name));
  for (const char* placement : kAdPlacements) addAsItself(adUnits, placement);
  // Both tables get the same names, so each product has a price.
  for (const auto& [product, price] : kProducts) {
    products[product] = ReverseDomainName(product);
    prices[product] = price;
  }
}

Settings LoadSettings(const std::filesystem::path& file) {
  Settings settings;
  if (!std::filesystem::exists(file)) return settings;
  try {
    const json changes = json::parse(files::ReadText(file));
    if (!changes.is_object()) throw std::runtime_error("the file must hold one JSON object");
    for (const auto& [key, value] : changes.items()) Apply(settings, key, value);
  } catch (const std::exception& error) {
    // Puts the file's path before the complaint. It also turns the JSON library's errors, which
    // are no std::runtime_error, into the type that Platform's constructor promises.
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
  return settings;
}

}  // namespace tavomi
