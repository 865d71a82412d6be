#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace tavomi {

/// Tells whether something still exists, without keeping it alive. Main thread only.
class Lifetime {
 public:
  /// A lifetime that is already over.
  Lifetime() = default;

  bool Alive() const;
  friend bool operator==(Lifetime, Lifetime) = default;

 private:
  friend class Tracked;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// Base (or member) of anything that handles point at, or that owns callbacks.
class Tracked {
 public:
  Tracked();
  ~Tracked() { Expire(); }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifetime Life() const { return life_; }
  bool Alive() const { return life_.Alive(); }

  /// Empties every handle now, ahead of the destructor.
  void Expire();
  /// Empties every handle given out so far and begins a new life, as for a reused entry of a pool.
  void Renew();

 private:
  Lifetime life_;
};

[[noreturn]] void AbortOnEmptyRef();

/// A handle that reads as empty from the moment its target is destroyed. Test it before use.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), life_(target.Life()) {}
  Ref(T* target) : target_(target), life_(target ? target->Life() : Lifetime()) {}
  /// A handle that lasts only for `life`, which must not outlast the target.
  Ref(T& target, Lifetime life) : target_(&target), life_(life) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()), life_(other.Life()) {}

  T* Get() const { return life_.Alive() ? target_ : nullptr; }
  Lifetime Life() const { return life_; }
  explicit operator bool() const { return life_.Alive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_.Alive()) AbortOnEmptyRef();
    return target_;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  Lifetime life_;
};

/// Wraps `callback` so that it does nothing once `owner` is gone. For answers that may come late.
template <class F>
auto Guarded(const Tracked& owner, F callback) {
  return [life = owner.Life(), callback = std::move(callback)](auto&&... args) mutable {
    if (life.Alive()) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace tavomi
