/*
 * Files caught errors as JSON lines, together with the notes that led up to them. Breadcrumbs
 * gather in a bounded list that Notify copies into a report without clearing, so later reports
 * repeat them. The free functions in crash forward to the current platform's reporter.
 */
#include "platform/CrashReporter.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/Platform.h"

namespace tavomi {

nlohmann::json ToJson(const CrashReport& report) {
  return {{"message", report.message}, {"breadcrumbs", report.breadcrumbs}};
}

CrashReporter::CrashReporter(const std::filesystem::path& dataDir, const Device& device, bool record)
    : file_(dataDir / "crash-reports.jsonl"), device_(device), record_(record) {}

void CrashReporter::Notify(std::string_view message) {
  auto filed = filed_.find(message);
  if (filed == filed_.end()) filed = filed_.emplace(message, 0).first;
  // Counts are per exact message text: the first three are filed, the third with a warning that it
  // is the last, and the fourth returns here.
  if (++filed->second > kMaxRepeats) return;
  log::Error("{}", message);
  if (filed->second == kMaxRepeats) log::Warning("Further reports of this are left out until the next start");
  CrashReport report{std::string(message), breadcrumbs_};
  nlohmann::json line = ToJson(report);
  line["time"] = device_.UtcMilliseconds();
  file_.Append(line);
  if (record_) recorded_.push_back(std::move(report));
}

void CrashReporter::LeaveBreadcrumb(std::string_view note) {
  // At 25 notes the oldest goes, making room for the new one.
  if (breadcrumbs_.size() == kMaxBreadcrumbs) breadcrumbs_.erase(breadcrumbs_.begin());
  breadcrumbs_.emplace_back(note);
}

void crash::Notify(std::string_view message) { Platform::Get().crashReporter.Notify(message); }

void crash::LeaveBreadcrumb(std::string_view note) { Platform::Get().crashReporter.LeaveBreadcrumb(note); }

}  // namespace tavomi
