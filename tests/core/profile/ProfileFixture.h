#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/MatchMode.h"
#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "core/profile/ProfileFormat.h"
#include "platform/Prefs.h"
#include "platform/base/Files.h"
#include "support/TestPlatform.h"

namespace tavomi::test {

/// A fresh installation, which starts at the first use of Data().
struct ProfileFixture : testing::Test, TestEngine {
  ProfileFixture() { AnalyticsManager::Init(); }

  std::filesystem::path SavePath() const { return dataDir.Path() / "TavomiData.dat"; }
  TavomiData OnDisk() const { return ReadProfile(files::ReadText(SavePath())); }

  static const std::vector<CrashReport>& Reports() { return Platform::Get().crashReporter.Recorded(); }

  /// The properties of each event, or the value of each change to a user property, with this name.
  static nlohmann::json Sent(std::string_view name) {
    nlohmann::json sent = nlohmann::json::array();
    for (const AnalyticsRecord& record : Platform::Get().analytics.Recorded()) {
      const bool isEvent = record.kind == AnalyticsRecord::Kind::Event;
      if (record.name == name) sent.push_back(ToJson(record)[isEvent ? "properties" : "value"]);
    }
    return sent;
  }

  Tracked listener;
};

}  // namespace tavomi::test
