/*
 * Maps the whole file into memory for the lifetime of the object; an empty one leaves a null
 * pointer and no bytes.
 */
#include "platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <system_error>

#include "platform/base/FileDescriptor.h"

namespace tavomi {

MappedFile::MappedFile(const std::filesystem::path& file) {
  const FileDescriptor in(file, O_RDONLY);
  size_ = std::filesystem::file_size(file);
  if (size_ == 0) return;  // An empty file cannot be mapped.
  // The mapping stays valid after the descriptor closes at the end of the constructor.
  data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, in.Get(), 0);
  if (data_ == MAP_FAILED) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "Cannot read " + file.string());
  }
}

MappedFile::~MappedFile() {
  if (data_) munmap(data_, size_);
}

}  // namespace tavomi
