#include "engine/base/Global.h"

#include <vector>

namespace tavomi::detail {
namespace {

struct Kept {
  std::size_t slot;
  std::shared_ptr<void> value;
};

std::vector<void*> bySlot;

// Globals that are still here when the process ends are left alone: what they use may be gone by then.
std::vector<Kept>& ByAge() {
  static auto* const byAge = new std::vector<Kept>;
  return *byAge;
}

}  // namespace

std::size_t NewGlobalSlot() {
  bySlot.push_back(nullptr);
  return bySlot.size() - 1;
}

void* FindGlobal(std::size_t slot) { return bySlot[slot]; }

void KeepGlobal(std::size_t slot, std::shared_ptr<void> value) {
  bySlot[slot] = value.get();
  ByAge().push_back({slot, std::move(value)});
}

void ClearGlobals() {
  while (!ByAge().empty()) {
    Kept newest = std::move(ByAge().back());
    ByAge().pop_back();
    newest.value.reset();
    bySlot[newest.slot] = nullptr;
  }
}

}  // namespace tavomi::detail
