#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Reading and writing throw std::system_error, whose message names the file.
namespace tavomi::files {

std::string ReadText(const std::filesystem::path& file);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);

/// Replaces the file so that a crash or a power cut at any moment leaves the old or the new one, whole.
void WriteAtomically(const std::filesystem::path& file, std::string_view content);
void WriteAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> content);

/// Renames a damaged file to "<name>.damaged" (numbered when that is taken), so that nothing
/// overwrites what might still be rescued. False when it could not be moved.
bool MoveAside(const std::filesystem::path& file);

}  // namespace tavomi::files
