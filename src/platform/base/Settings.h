#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tavomi {

/// Every address and identifier that a release may want to change; see docs/settings.md.
struct Settings {
  /// The game's own name for a thing, and the identifier that the service knows it by.
  using Identifiers = std::map<std::string, std::string, std::less<>>;

  /// With the defaults.
  Settings();

  /// http(s)://HOST:PORT of the time, database, account, storage and game services. Empty for none.
  std::string server;

  std::string privacyPage = "https://tavomi.example/privacy";
  std::string privacyPageSpanish = "https://tavomi.example/es/privacidad";
  std::string ageGatePrivacyPage = "https://tavomi.example/privacy/children";
  std::string permissionInfoPage = "https://tavomi.example/privacy/permissions";
  std::string personalDataPage = "https://tavomi.example/privacy/my-data";
  std::string termsPage = "https://tavomi.example/terms";
  std::string gameSocialPage = "https://social.example/tavomi";
  std::string gameMicroblogPage = "https://microblog.example/tavomi";
  std::string makerSocialPage = "https://social.example/krelvan";
  std::string makerBlogPage = "https://krelvan.example/blog";
  std::string supportEmail = "support@tavomi.example";
  std::string analyticsKey = "00000000000000000000000000000000";

  Identifiers leaderboards;  ///< By names such as "leaderboard_solo".
  Identifiers achievements;  ///< By names such as "achievement_word_beast".
  Identifiers products;      ///< By generic ids such as "BADGE_TANK".
  Identifiers prices;        ///< What the local store shows for each of the products.
  Identifiers adUnits;       ///< By placements such as "RewardedVideoShop".
};

/// The defaults, with what the file changes, if it exists. Throws std::runtime_error naming the file
/// and the key when it is malformed.
Settings LoadSettings(const std::filesystem::path& file);

}  // namespace tavomi
