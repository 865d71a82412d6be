#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"

namespace tavomi {

/// The engine's list of delayed and repeating calls. The game uses it through `Actor`.
class Timers {
 public:
  struct Call {
    Lifetime owner;
    std::string name;
    double due = 0;
    std::optional<float> period;
    std::function<void()> run;
  };

  void Add(Call call);
  /// Without a name, cancels all calls of the owner.
  void Cancel(Lifetime owner, std::optional<std::string_view> name);
  bool IsPending(Lifetime owner, std::string_view name) const;

  /// Runs the calls that are due, earliest first. Those added meanwhile wait for the next frame.
  void RunDue();

 private:
  std::vector<std::unique_ptr<Call>> calls_;
};

}  // namespace tavomi
