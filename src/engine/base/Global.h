#pragma once

#include <cstddef>
#include <memory>

namespace tavomi {
namespace detail {
std::size_t NewGlobalSlot();
void* FindGlobal(std::size_t slot);
void KeepGlobal(std::size_t slot, std::shared_ptr<void> value);
/// Destroys the globals, newest first.
void ClearGlobals();
}  // namespace detail

/// The one `T` of the running engine: made on first use, kept across scenes and destroyed with the
/// engine. Use it in place of a static variable, so that each test and each restart begins afresh.
/// The constructor of `T` may use other globals, but not `Global<T>()` itself.
template <class T>
T& Global() {
  static const std::size_t slot = detail::NewGlobalSlot();
  if (void* found = detail::FindGlobal(slot)) return *static_cast<T*>(found);
  const auto made = std::make_shared<T>();
  detail::KeepGlobal(slot, made);
  return *made;
}

}  // namespace tavomi
