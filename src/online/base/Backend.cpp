/*
 * Gives the backend client its database, a logger for failed writes, and checks for text from
 * other players.
 */
#include "online/base/Backend.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/text/Markup.h"
#include "platform/Platform.h"

namespace tavomi::backend {

Database& Db() { return Platform::Get().online.GetDatabase(); }

ServiceDone LogFailure(std::string what) {
  return [what = std::move(what)](ServiceError error) {
    if (error != ServiceError::None) log::Warning("Could not {}: {}", what, Describe(error));
  };
}

bool IsKey(std::string_view text) { return !text.empty() && text.find('/') == std::string_view::npos; }

std::string ShownName(std::string_view name) {
  constexpr std::size_t kMaxCharacters = 25;
  // Cutting decoded text keeps characters whole, and treating the markup after the cut keeps the
  // cut from splitting what `Literal` adds.
  return markup::Literal(utf8::Encode(utf8::Decode(name).substr(0, kMaxCharacters)));
}

}  // namespace tavomi::backend
