// tavomi-texts build TEXTS OUT     merges the files in TEXTS into the seven tables in OUT
// tavomi-texts check TEXTS SOURCE  fails when the code in SOURCE asks for a key that TEXTS lacks

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "TextCatalogue.h"

namespace tavomi {
namespace {

namespace fs = std::filesystem;

/// In a fixed order, so that the same sources give the same complaints.
std::set<fs::path> FilesIn(const fs::path& folder, const std::set<fs::path>& extensions) {
  std::set<fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (extensions.contains(file.extension())) files.insert(file);
  }
  return files;
}

std::string Read(const fs::path& file) { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

void WriteTables(const TextCatalogue& catalogue, const fs::path& folder) {
  fs::create_directories(folder);
  for (const LanguageInfo& language : kLanguages) {
    std::ofstream table(folder / language.textFile);
    table << catalogue.TableOf(language.code) << std::flush;
    if (!table) throw std::runtime_error("Could not write " + (folder / language.textFile).string());
  }
}

int Run(std::string_view command, const fs::path& texts, const fs::path& folder) {
  TextCatalogue catalogue;
  for (const fs::path& file : FilesIn(texts, {".json"})) catalogue.Add(file, Read(file));
  if (command == "check") {
    for (const fs::path& file : FilesIn(folder, {".cpp", ".h"})) catalogue.CheckKeysIn(file, Read(file));
  }
  for (const std::string& problem : catalogue.Problems()) fmt::print(stderr, "{}\n", problem);
  if (!catalogue.Problems().empty()) return 1;
  if (command == "build") WriteTables(catalogue, folder);
  return 0;
}

}  // namespace
}  // namespace tavomi

int main(int argc, char** argv) try {
  const std::string_view command = argc == 4 ? argv[1] : "";
  if (command == "build" || command == "check") return tavomi::Run(command, argv[2], argv[3]);
  fmt::print(stderr, "Usage: tavomi-texts build TEXTS OUT | check TEXTS SOURCE\n");
  return 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
