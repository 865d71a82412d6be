#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/Atlas.h"
#include "engine/draw/Font.h"

namespace tavomi {

/// One font file. Measures are in ems, and the same at every size.
class Typeface {
 public:
  /// Read on first use. Throws std::runtime_error when the assets lack the file.
  static const Typeface& Of(Font font);
  /// The font files, within the assets.
  static std::vector<std::filesystem::path> Files();

  explicit Typeface(const std::filesystem::path& file);
  ~Typeface();

  bool Has(char32_t character) const;
  /// From this character to the next, with kerning; `next` is 0 where none follows.
  float Advance(char32_t character, char32_t next) const;
  /// With an em of `pixels`, and the pen `shift` of a pixel to the right.
  Atlas::Raster Rasterise(char32_t character, float pixels, float shift, bool italic) const;

 private:
  struct Handles;

  float Shape(char32_t character, char32_t next) const;

  std::unique_ptr<Handles> handles_;
  mutable std::unordered_map<std::uint64_t, float> advances_;
};

}  // namespace tavomi
