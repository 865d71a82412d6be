/*
 * Measures characters with HarfBuzz and rasterises them with FreeType, both from the same font
 * file. `Of` opens a typeface on first use and keeps it in a global array by weight. `Advance`
 * shapes a pair of characters once and then answers from its cache, while `Rasterise` sets the
 * face's size and transform anew each time. These const methods change the shared buffer, face and
 * cache, so calls on one typeface must not overlap between threads.
 */
#include "engine/draw/Typeface.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <array>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/base/Global.h"

namespace tavomi {
namespace {

/// By `Font::Weight`.
constexpr std::array kFiles{"Manrope-Regular.ttf", "Manrope-Medium.ttf", "Manrope-Bold.ttf",
                            "Manrope-ExtraBold.ttf"};
// How far a point moves right per unit of height: 100 pixels above the baseline, it moves 20.
constexpr float kItalicSlant = 0.2f;

// FreeType's two fixed-point formats.
constexpr float kPixelUnits = 64;
constexpr FT_Fixed kOne = 0x10000;

/// Every character keeps a glyph of its own, which carets and tags rely on.
constexpr std::array<hb_feature_t, 2> kNoLigatures{{
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

using Typefaces = std::array<std::unique_ptr<Typeface>, kFiles.size()>;

}  // namespace

struct Typeface::Handles {
  // FT_Done_FreeType closes the face too. This also runs when the constructor throws, with
  // `shaper` still null, which HarfBuzz accepts.
  ~Handles() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
};

bool Font::Has(char32_t character) const { return Typeface::Of(*this).Has(character); }

const Typeface& Typeface::Of(Font font) {
  const auto index = static_cast<std::size_t>(font.weight);
  auto& face = Global<Typefaces>()[index];
  // When the constructor throws, the slot stays empty and the next call tries again.
  if (!face) face = std::make_unique<Typeface>(Engine::Get().AssetsDir() / Files()[index]);
  return *face;
}

std::vector<std::filesystem::path> Typeface::Files() {
  std::vector<std::filesystem::path> files;
  files.reserve(kFiles.size());
  for (const char* name : kFiles) files.push_back(std::filesystem::path("fonts") / name);
  return files;
}

Typeface::Typeface(const std::filesystem::path& file) : handles_(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&handles_->library) ||
      FT_New_Face(handles_->library, file.c_str(), 0, &handles_->face)) {
    throw std::runtime_error("Can't read the font " + file.string());
  }
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  handles_->shaper = hb_font_create(face);
  // The font holds its own reference to the face, and the face to the blob, so both can be let go
  // here.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(handles_->face, character) != 0; }

float Typeface::Advance(char32_t character, char32_t next) const {
  // The character fills the upper 32 bits and `next` the lower, so no two pairs share a key. It is
  // widened first, or the shift would lose it.
  const auto [entry, isNew] = advances_.try_emplace(std::uint64_t{character} << 32 | next);
  if (isNew) entry->second = Shape(character, next);
  return entry->second;
}

float Typeface::Shape(char32_t character, char32_t next) const {
  const std::array<std::uint32_t, 2> pair{character, next};
  hb_buffer_t* buffer = handles_->buffer;
  hb_buffer_clear_contents(buffer);
  // A `next` of 0 is left out rather than shaped as a character.
  hb_buffer_add_utf32(buffer, pair.data(), next ? 2 : 1, 0, -1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(handles_->shaper, buffer, kNoLigatures.data(), kNoLigatures.size());
  unsigned count = 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  // A new HarfBuzz font is scaled to the face's units per em, so the division gives ems: 1200 of
  // 2000 units is 0.6. The kerning towards `next` is part of the first glyph's advance.
  return count == 0 ? 0 : static_cast<float>(positions[0].x_advance) / handles_->face->units_per_EM;
}

Atlas::Raster Typeface::Rasterise(char32_t character, float pixels, float shift, bool italic) const {
  FT_Face face = handles_->face;
  // The size goes into the matrix, because FreeType may round that of a face to whole pixels.
  constexpr int kFacePixels = 256;
  // For 32 pixels this is 32 / 256 * 65536 = 8192, an eighth in 16.16; the slant is then 1638.
  const float scale = pixels / kFacePixels * kOne;
  FT_Matrix matrix{std::lround(scale), italic ? std::lround(scale * kItalicSlant) : 0, 0, std::lround(scale)};
  FT_Vector pen{std::lround(shift * kPixelUnits), 0};
  FT_Set_Pixel_Sizes(face, 0, kFacePixels);
  // FreeType adds the pen's shift after the matrix, so it stays in final pixels: a `shift` of 0.5
  // is 32 units.
  FT_Set_Transform(face, &matrix, &pen);
  // Hinting would fit the outline to the grid of the 256-pixel face, not to the final size.
  if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};

  const FT_Bitmap& coverage = face->glyph->bitmap;
  Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows lie `pitch` bytes apart, which can be more than the width.
    for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, y).a = coverage.buffer[y * coverage.pitch + x];
  }
  return {std::move(bitmap), {face->glyph->bitmap_left, face->glyph->bitmap_top}};
}

}  // namespace tavomi
