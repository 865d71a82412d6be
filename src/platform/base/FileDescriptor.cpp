/*
 * Opens a file for as long as the object lives; a file made here gives rights to its owner alone,
 * and programs started later do not inherit the descriptor.
 */
#include "platform/base/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace tavomi {

FileDescriptor::FileDescriptor(const std::filesystem::path& file, int flags)
    : descriptor_(open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (descriptor_ < 0) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "Cannot open " + file.string());
  }
}

FileDescriptor::~FileDescriptor() { close(descriptor_); }

}  // namespace tavomi
