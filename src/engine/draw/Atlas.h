#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/Bitmap.h"

namespace tavomi {

/// Packs rasterised art and glyphs into pages, which the renderer keeps as textures.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kPageBudget = 4;
  /// Each entry has a clear margin of one pixel, so that its edges can be sampled smoothly.
  static constexpr int kMaxEntrySize = kPageSize - 8;
  /// Each page is white here, so that flat shapes can share a batch with what is on it.
  static constexpr Vec2 kWhiteUv{1.f / kPageSize};

  /// What was rasterised, and in which variant.
  struct Key {
    const void* source;
    std::uint64_t variant;
    friend bool operator==(const Key&, const Key&) = default;
  };

  struct Raster {
    Bitmap bitmap;
    /// Of the bitmap's top left from the point that it is drawn at, in pixels with y up.
    Vec2 offset{0};
  };

  struct Entry {
    int page = 0;
    /// In pixels of the page, from its top left.
    Vec2 position{0}, size{0};
    Vec2 offset{0};
  };

  struct Upload {
    int page, x, y;
    Bitmap bitmap;
  };

  /// Calls `rasterise` for a `Raster` only when the key is new.
  template <class Rasterise>
  const Entry& Get(Key key, Rasterise rasterise) {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : entries_[key] = Insert(rasterise());
  }

  /// Between frames: starts afresh once more pages than the budget are in use.
  void Trim();
  int PageCount() const { return static_cast<int>(pageHeights_.size()); }
  /// What the textures still lack.
  std::vector<Upload> TakeUploads() { return std::exchange(uploads_, {}); }

 private:
  struct Hash {
    std::size_t operator()(const Key& key) const {
      return std::hash<const void*>()(key.source) ^ key.variant * 0x9e3779b97f4a7c15;
    }
  };
  struct Shelf {
    int page, y, height, usedWidth;
  };

  Entry Insert(const Raster& raster);
  Shelf& ShelfFor(int width, int height);

  std::unordered_map<Key, Entry, Hash> entries_;
  std::vector<Shelf> shelves_;
  /// How far down each page is taken.
  std::vector<int> pageHeights_;
  std::vector<Upload> uploads_;
};

}  // namespace tavomi
