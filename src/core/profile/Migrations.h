#pragma once

namespace tavomi {

class DataControl;

/// The value of the preference "CurVersion" once every migration has run.
inline constexpr int kDataVersion = 165;

/// Brings the data of an installation that an older version has left up to date. After the profile is loaded.
void MigrateData(DataControl& data);

/// Turns three achievements that old versions kept in the preferences into unlocked badges, once.
void ConvertOldAchievements(DataControl& data);

}  // namespace tavomi
