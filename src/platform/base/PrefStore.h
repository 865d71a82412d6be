#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Lifetime.h"
#include "engine/base/Signal.h"

namespace tavomi {

class MainQueue;

/// The file behind Prefs: one JSON object of integers and texts. A change reaches the disk at the
/// start of the next frame, at Save(), or when the store is destroyed.
class PrefStore : private Tracked {
 public:
  static constexpr char kFileName[] = "prefs.json";

  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// A file that cannot be read is moved aside, and the store starts empty.
  PrefStore(std::filesystem::path file, MainQueue& queue);
  ~PrefStore();

  /// Whether the start found no file, or a damaged one.
  bool StartedBlank() const { return startedBlank_; }

  const Values& All() const { return values_; }
  /// Null when the key is absent.
  const Value* Find(std::string_view key) const;

  void Set(std::string_view key, Value value);
  void Delete(std::string_view key);
  void Save();
  /// After each write that Save() or a change makes: whether it reached the disk. A failed write keeps the
  /// file as it was, and the next change tries again.
  Signal<bool> Written;

 private:
  void SaveSoon();
  /// Whether the file now holds the values. Logs a failure.
  bool Write();

  std::filesystem::path file_;
  MainQueue& queue_;
  Values values_;
  bool startedBlank_ = true;
  bool changed_ = false;
};

}  // namespace tavomi
