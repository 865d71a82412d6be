#include <cstdlib>

#include "core/profile/ProfileFormat.h"
#include "platform/nrbf/Value.h"

using namespace tavomi;

/// Any bytes, as a save file or a cloud copy, either give a profile within its limits or throw
/// `nrbf::Error`, and the profile read is the one read back after writing it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const TavomiData profile = ReadProfile({reinterpret_cast<const char*>(data), size});
    TavomiData clamped = profile;
    clamped.Clamp();
    if (clamped != profile || ReadProfile(WriteProfile(profile)) != profile) std::abort();
  } catch (const nrbf::Error&) {
    // A refusal is a sound answer.
  }
  return 0;
}
