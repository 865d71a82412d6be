#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/Bitmap.h"

namespace tavomi {

/// Packs rasterised art and glyphs into pages, which the renderer keeps as textures. It can rasterise
/// pictures on a thread of its own, so that a frame never waits for a large one.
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

  /// What makes a raster away from the frame; it must own all that it uses.
  using Job = std::function<Raster()>;

  Atlas();
  Atlas(Atlas&&) noexcept;
  Atlas& operator=(Atlas&&) noexcept;
  ~Atlas();

  /// Calls `rasterise` for a `Raster` only when the key is new.
  template <class Rasterise>
  const Entry& Get(Key key, Rasterise rasterise) {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : Add(key, rasterise());
  }

  /// Like `Get`, but in the background once that is on, except in a frame that makes everything at once.
  /// `makeJob` is called only when the key is new. Until its raster is in, this gives the raster of the
  /// same source that is nearest to `pixels` in size, or null when there is none.
  template <class MakeJob>
  const Entry* GetSoon(Key key, Vec2 pixels, MakeJob makeJob) {
    const auto found = entries_.find(key);
    if (found != entries_.end()) return &found->second;
    if (!worker_ || allNow_) return &Add(key, makeJob()());
    if (pending_.insert(key).second) Post(key, makeJob());
    return Nearest(key.source, pixels);
  }

  /// From now on `GetSoon` rasterises on a thread of its own.
  void RasteriseInBackground();
  /// Between frames, before the next one is built: takes in what the thread has finished. When `allNow`,
  /// that frame makes every raster that it lacks at once.
  void BeginFrame(bool allNow);
  /// Waits until the thread has nothing left to do.
  void Finish();

  /// Between frames: starts afresh once more pages than the budget are in use.
  void Trim();
  int PageCount() const { return static_cast<int>(pageHeights_.size()); }
  /// Changes whenever what the pages hold, or where, changes.
  std::uint64_t Generation() const { return generation_; }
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

  class Worker;
  /// A raster with its clear margin, ready for a page.
  struct Padded {
    Bitmap bitmap;
    Vec2 size{0}, offset{0};
  };

  static Padded Pad(const Raster& raster);
  const Entry& Add(Key key, const Raster& raster) { return Place(key, Pad(raster)); }
  const Entry& Place(Key key, Padded padded);
  void Post(Key key, Job job);
  const Entry* Nearest(const void* source, Vec2 pixels) const;
  Shelf& ShelfFor(int width, int height);

  std::unordered_map<Key, Entry, Hash> entries_;
  /// Every entry of each source; the map's entries stay where they are.
  std::unordered_multimap<const void*, const Entry*> bySource_;
  std::unordered_set<Key, Hash> pending_;
  std::unique_ptr<Worker> worker_;
  bool allNow_ = false;
  std::vector<Shelf> shelves_;
  /// How far down each page is taken.
  std::vector<int> pageHeights_;
  std::vector<Upload> uploads_;
  std::uint64_t generation_ = 0;
};

}  // namespace tavomi
