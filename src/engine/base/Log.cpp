/*
 * Passes messages to one spdlog logger, made on first use, that writes to standard error.
 * `TAVOMI_LOG` wins over both the starting level and any level set later.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

namespace tavomi::log {
namespace {

spdlog::level::level_enum Native(Level level) {
  // In the order of `Level`, whose value is the index.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

spdlog::level::level_enum Threshold(Level wanted) {
  const char* forced = std::getenv("TAVOMI_LOG");
  // spdlog reads an unknown name as `off`, so a misspelt level silences the log.
  return forced ? spdlog::level::from_str(forced) : Native(wanted);
}

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("tavomi", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%T.%e %^%l%$: %v");
    made.set_level(Threshold(Level::Warning));
    return made;
  }();
  return logger;
}

}  // namespace

void SetLevel(Level level) { Logger().set_level(Threshold(level)); }

void Write(Level level, std::string_view message) { Logger().log(Native(level), message); }

}  // namespace tavomi::log
