#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/MainQueue.h"
#include "platform/Analytics.h"
#include "platform/CrashReporter.h"
#include "platform/DataFolder.h"
#include "platform/HttpClient.h"
#include "platform/base/Device.h"
#include "platform/base/PrefStore.h"
#include "platform/base/Settings.h"
#include "platform/commerce/LocalAds.h"
#include "platform/commerce/LocalConsent.h"
#include "platform/commerce/LocalPurchases.h"
#include "platform/online/remote/OnlineServices.h"

namespace tavomi {

struct PlatformOptions {
  /// The player's files. Empty for DefaultDataDir(); made when it does not exist.
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  /// Takes the place of the setting "server". The empty text means that there is no service.
  std::optional<std::string> server;

  // For the driver and for tests.
  DeviceOverrides device;
  /// With a stand-in nothing reaches the network: the online services have no server either.
  HttpClient::StandIn http;
  /// Keep every crash report and analytics record in memory too, and only note addresses, never open them.
  bool record = false;
};

/// Everything outside the program that the game relies on. One exists at a time; it is made before
/// the first scene and outlives the last. Answers arrive through the queue, which must outlive it.
class Platform {
 public:
  /// Throws std::runtime_error with a message for the player when the data folder cannot be used or
  /// the settings file is malformed.
  Platform(const PlatformOptions& options, MainQueue& mainQueue);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// Makes the platform of the running engine, to be called right after the engine is made. It then lasts
  /// until the engine's objects and later globals are gone, which may use it to the last.
  static Platform& StartWithEngine(const PlatformOptions& options);
  static Platform& Get();

  MainQueue& queue;
  const std::filesystem::path dataDir;
  const std::filesystem::path assetsDir;

 private:
  // Taken before anything reads the folder, and released after everything has been written.
  DataFolderLock lock_;

 public:
  Settings settings;
  Device device;
  CrashReporter crashReporter;
  Analytics analytics;
  PrefStore prefs;
  HttpClient http;
  OnlineServices online;
  LocalAds ads;
  LocalConsent consent;
  LocalPurchases purchases;
};

}  // namespace tavomi
