#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/JsonLinesFile.h"

namespace tavomi {

class Device;

struct CrashReport {
  std::string message;
  /// What led up to it, oldest first.
  std::vector<std::string> breadcrumbs;
};

nlohmann::json ToJson(const CrashReport& report);

/// Collects the errors that the game has caught, in "crash-reports.jsonl". Nothing leaves the machine.
class CrashReporter {
 public:
  static constexpr std::size_t kMaxBreadcrumbs = 25;
  /// Of one message in one run, so that a flood of the same fault, such as a server's bad data, cannot push
  /// the other reports out of the file.
  static constexpr int kMaxRepeats = 3;

  CrashReporter(const std::filesystem::path& dataDir, const Device& device, bool record);

  void Notify(std::string_view message);
  /// A note that goes with the reports that follow.
  void LeaveBreadcrumb(std::string_view note);

  /// The reports since the start, when they are recorded.
  const std::vector<CrashReport>& Recorded() const { return recorded_; }

 private:
  JsonLinesFile file_;
  const Device& device_;
  bool record_;
  std::vector<std::string> breadcrumbs_;
  std::map<std::string, int, std::less<>> filed_;
  std::vector<CrashReport> recorded_;
};

/// The current platform's crash reporter.
namespace crash {
void Notify(std::string_view message);
void LeaveBreadcrumb(std::string_view note);
}  // namespace crash

}  // namespace tavomi
