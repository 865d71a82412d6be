#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"

namespace tavomi {

/// An announcement with any number of listeners, each of which lasts as long as its owner.
/// Listeners may connect, disconnect and destroy things while it is being emitted.
template <class... Args>
class Signal {
 public:
  void Connect(const Tracked& owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const Listener& old) { return !old.life.Alive(); });
    listeners_.push_back({owner.Life(), std::move(listener)});
  }

  void Disconnect(const Tracked& owner) {
    std::erase_if(listeners_, [&](const Listener& old) { return old.life == owner.Life(); });
  }

  bool HasListeners() const {
    return std::ranges::any_of(listeners_, [](const Listener& listener) { return listener.life.Alive(); });
  }

  /// Calls those who were listening when the call began and whose owner still exists.
  void Emit(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) {
      if (listener.life.Alive()) listener.call(args...);
    }
  }

 private:
  struct Listener {
    Lifetime life;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

template <class Signature>
class Callback;

/// One stored callback that lasts as long as its owner: a pending answer, or a question put to a
/// folder above. While it is empty, calling it does nothing and gives a default result.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(const Tracked& owner, std::function<R(Args...)> call)
      : life_(owner.Life()), call_(std::move(call)) {}

  explicit operator bool() const { return call_ && life_.Alive(); }
  void Clear() { *this = {}; }

  /// Calls a copy, so the callback may replace or clear itself.
  R operator()(Args... args) const {
    if (!*this) return R();
    return std::function(call_)(std::forward<Args>(args)...);
  }

  /// Empties the slot and then calls what it held.
  R CallOnce(Args... args) { return std::exchange(*this, {})(std::forward<Args>(args)...); }

 private:
  Lifetime life_;
  std::function<R(Args...)> call_;
};

}  // namespace tavomi
