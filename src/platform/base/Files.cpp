/*
 * Reads, replaces, extends and sets aside whole files. The system calls may be interrupted or
 * handle only part of the bytes, so the loops go on until the rest is done. Replacing goes through
 * a second file and a rename, while appending writes straight to the file.
 */
#include "platform/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "engine/base/Log.h"
#include "platform/base/FileDescriptor.h"

namespace tavomi::files {
namespace {

namespace fs = std::filesystem;

// Call it straight after the failure, since it reads errno; the copy is made before building the
// message can change it.
[[noreturn]] void Fail(const char* what, const fs::path& file) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), what + file.string());
}

void WriteAll(const FileDescriptor& out, const fs::path& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t count = write(out.Get(), content.data(), content.size());
    if (count >= 0)
      content.remove_prefix(static_cast<std::size_t>(count));
    else if (errno != EINTR)
      Fail("Cannot write ", file);
  }
}

void WriteToDisk(const fs::path& file, std::string_view content) {
  const FileDescriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
  WriteAll(out, file, content);
  // The data must be on disk before WriteAtomically renames the file, or a power cut could leave
  // the new name with missing content.
  if (fdatasync(out.Get()) != 0) Fail("Cannot write ", file);
}

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

}  // namespace

std::string ReadText(const fs::path& file) {
  const FileDescriptor in(file, O_RDONLY);
  std::string content(fs::file_size(file), 0);
  std::size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t count = read(in.Get(), content.data() + filled, content.size() - filled);
    // The file has shrunk since its size was taken; the resize below cuts off the unfilled zeros.
    if (count == 0) break;
    if (count > 0)
      filled += static_cast<std::size_t>(count);
    else if (errno != EINTR)
      Fail("Cannot read ", file);
  }
  content.resize(filled);
  return content;
}

void WriteAtomically(const fs::path& file, std::string_view content) {
  const fs::path temporary = file.string() + ".tmp";
  try {
    WriteToDisk(temporary, content);
    fs::rename(temporary, file);
  } catch (const std::system_error&) {
    // A failed rename ends here too, as filesystem_error is a system_error.
    unlink(temporary.c_str());
    throw;
  }
}

void Append(const fs::path& file, std::string_view content) {
  // The mode given to open counts only for a file it creates, so an old one needs the fchmod.
  const FileDescriptor out(file, O_WRONLY | O_CREAT | O_APPEND);
  // A log of an earlier version may have been readable by all.
  if (fchmod(out.Get(), static_cast<mode_t>(kOwnerOnly)) != 0) Fail("Cannot protect ", file);
  WriteAll(out, file, content);
}

void KeepToOwner(const fs::path& file, std::error_code& error) { fs::permissions(file, kOwnerOnly, error); }

void MoveAside(const fs::path& file) {
  const std::string stem = file.string() + ".damaged";
  std::error_code error;
  std::string aside = stem;
  // Tries prefs.json.damaged, then prefs.json.damaged2, prefs.json.damaged3 and so on.
  for (int number = 2; fs::exists(aside, error); ++number) aside = stem + std::to_string(number);
  fs::rename(file, aside, error);
  // What was put there by hand may have been readable by all; the copy holds the player's data all the same.
  if (!error) KeepToOwner(aside, error);
  if (error) log::Error("Cannot move {} aside: {}", file.string(), error.message());
}

}  // namespace tavomi::files
