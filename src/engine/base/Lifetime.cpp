/*
 * A lifetime pairs a slot with the generation it was given, and is alive while the slot still has
 * that generation. Expiring raises the generation, which ends every copy at once without having to
 * find them, and frees the slot for reuse.
 */
#include "engine/base/Lifetime.h"

#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"

namespace tavomi {
namespace {

struct Slots {
  // Generations start at 1, so that a default lifetime (slot 0, generation 0) is never alive.
  std::vector<std::uint32_t> generations{1};
  std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

bool Lifetime::Alive() const { return TheSlots().generations[slot_] == generation_; }

Tracked::Tracked() { Renew(); }

void Tracked::Expire() {
  // Expiring twice would list the slot as free twice and hand it to two owners.
  if (!life_.Alive()) return;
  ++TheSlots().generations[life_.slot_];
  TheSlots().free.push_back(life_.slot_);
}

void Tracked::Renew() {
  Expire();
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
  }
  life_.slot_ = slots.free.back();
  life_.generation_ = slots.generations[life_.slot_];
  slots.free.pop_back();
}

void AbortOnEmptyRef() {
  log::Error("An empty handle was used");
  std::abort();
}

}  // namespace tavomi
