#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files. Reading and writing throw std::system_error, whose message names the file.
namespace tavomi::files {

/// Its bytes as they are, so binary files too.
std::string ReadText(const std::filesystem::path& file);

/// Replaces the file so that a crash or a power cut at any moment leaves the old or the new one, whole.
void WriteAtomically(const std::filesystem::path& file, std::string_view content);

/// Adds to the end of the file, which only this user may read, as every file that the game writes.
void Append(const std::filesystem::path& file, std::string_view content);

/// Lets only this user read and write the file.
void KeepToOwner(const std::filesystem::path& file, std::error_code& error);

/// Renames a damaged file to "<name>.damaged" (numbered when that is taken), so that nothing
/// overwrites what might still be rescued. Only this user may read the copy.
void MoveAside(const std::filesystem::path& file);

}  // namespace tavomi::files
