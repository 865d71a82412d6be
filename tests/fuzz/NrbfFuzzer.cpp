#include <cstdlib>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

using namespace tavomi::nrbf;

/// Any bytes either read or throw `Error`, and what has been read is written the same way ever after.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const std::string written = Write(Read({reinterpret_cast<const char*>(data), size}).AsObject());
    if (Write(Read(written).AsObject()) != written) std::abort();
  } catch (const Error&) {
    // A refusal is a sound answer.
  }
  return 0;
}
