/*
 * Builds the services one after another from the options and publishes the finished object through
 * one pointer, which Get() hands out. The settings are read from the data folder, with the
 * options' server laid over them, before any service is built.
 */
#include "platform/Platform.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/base/Global.h"

namespace tavomi {
namespace {

Platform* current = nullptr;

Settings SettingsOf(const std::filesystem::path& dataDir, const std::optional<std::string>& server) {
  Settings settings = LoadSettings(dataDir / "settings.json");
  if (server) settings.server = *server;
  // LoadSettings checks only a value from the file, so an override meets its first check here. The
  // empty text passes.
  if (!settings.server.empty() && !IsWebAddress(settings.server)) {
    throw std::runtime_error("The server's address must start with http:// or https://, not " +
                             settings.server);
  }
  while (settings.server.ends_with('/')) settings.server.pop_back();
  return settings;
}

}  // namespace

// Members are built in the order of their declaration, so `device` is there before the services
// that use it and goes after them.
Platform::Platform(const PlatformOptions& options, MainQueue& mainQueue)
    : queue(mainQueue),
      dataDir(options.dataDir.empty() ? DefaultDataDir() : options.dataDir),
      assetsDir(options.assetsDir),
      lock_(dataDir),
      settings(SettingsOf(dataDir, options.server)),
      device(options.device, options.record),
      crashReporter(dataDir, device, options.record),
      analytics(dataDir, device, options.record),
      prefs(dataDir / PrefStore::kFileName, queue),
      http(queue, options.http),
      online(queue, options.http ? "" : settings.server, dataDir,
             [this] { return device.MillisecondsSinceBoot(); }),
      ads(queue),
      consent(dataDir, queue),
      purchases(dataDir, queue, settings, device) {
  // A throw here skips the destructor, so `current` still points to the first Platform.
  if (current) throw std::logic_error("Only one Platform may exist at a time");
  current = this;
}

// The pointer is cleared before the members are destroyed, so Get() throws while they go.
Platform::~Platform() { current = nullptr; }

Platform& Platform::StartWithEngine(const PlatformOptions& options) {
  return Global<std::optional<Platform>>().emplace(options, Engine::Get().Queue());
}

Platform& Platform::Get() {
  if (!current) throw std::logic_error("There is no Platform yet");
  return *current;
}

}  // namespace tavomi
