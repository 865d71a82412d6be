/*
 * Packs bitmaps side by side on shelves, and stacks the shelves down square pages. A new raster
 * gets its margin in `Pad` and a spot in `Place`, then waits in `uploads_` until `TakeUploads`.
 * With the worker on, jobs go through `Post` to its thread, which pads the results, and
 * `BeginFrame` places them. The worker's queues are shared under its mutex; entries, shelves and
 * pages have no lock and belong to the calling thread.
 */
#include "engine/draw/Atlas.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tavomi {
namespace {

constexpr int kWhiteSize = 2;
/// Shelves come in steps of this height, so that entries of nearly one height share them.
constexpr int kShelfStep = 8;

/// Gives the clear pixels beside visible ones their colour: filtering would darken the edges otherwise.
Bitmap WithMargin(const Bitmap& source) {
  Bitmap padded(source.width + 2, source.height + 2);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const Pixel pixel = source.At(x, y);
      if (pixel.a == 0) continue;
      padded.At(x + 1, y + 1) = pixel;
      // Walks the 3 by 3 block around the pixel's place in `padded`. Neighbours keep alpha 0, so a
      // visible one that comes later still overwrites them.
      for (int i = 0; i < 9; ++i) {
        Pixel& near = padded.At(x + i % 3, y + i / 3);
        if (near.a == 0) near = {pixel.r, pixel.g, pixel.b, 0};
      }
    }
  }
  return padded;
}

}  // namespace

/// Runs the jobs one after the other, in the order they came.
class Atlas::Worker {
 public:
  struct Done {
    Key key;
    Padded padded;
  };

  Worker() : thread_([this] { Run(); }) {}

  ~Worker() {
    {
      const std::scoped_lock lock(mutex_);
      stop_ = true;
      todo_.clear();
    }
    wake_.notify_one();
    thread_.join();
  }

  void Post(Key key, Job job) {
    {
      const std::scoped_lock lock(mutex_);
      todo_.push_back({key, std::move(job)});
    }
    wake_.notify_one();
  }

  std::vector<Done> TakeDone() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(done_, {});
  }

  void Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return todo_.empty() && !busy_; });
  }

  /// Forgets what has not begun, and what will be finished from now on until `Drop` again.
  void Drop() {
    const std::scoped_lock lock(mutex_);
    todo_.clear();
    done_.clear();
    // A running job can't be stopped, so `Run` throws its result away and resets the flag; jobs
    // posted later are kept.
    dropRunning_ = busy_;
  }

 private:
  struct Todo {
    Key key;
    Job job;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stop_ || !todo_.empty(); });
      if (stop_) return;
      Todo todo = std::move(todo_.front());
      todo_.pop_front();
      // Set under the same lock as the removal, so `Wait` can't see an empty queue while this job
      // is still to run.
      busy_ = true;
      lock.unlock();
      Padded padded = Pad(todo.job());
      lock.lock();
      if (!std::exchange(dropRunning_, false)) done_.push_back({todo.key, std::move(padded)});
      busy_ = false;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Todo> todo_;
  std::vector<Done> done_;
  bool stop_ = false, busy_ = false, dropRunning_ = false;
  // Declared last, so the thread starts once the members it uses exist.
  std::thread thread_;
};

// Defaulted here because `Worker` is incomplete in the header, and `unique_ptr` needs the whole
// type to delete it.
Atlas::Atlas() = default;
Atlas::Atlas(Atlas&&) noexcept = default;
Atlas& Atlas::operator=(Atlas&&) noexcept = default;
Atlas::~Atlas() = default;

void Atlas::RasteriseInBackground() {
  if (!worker_) worker_ = std::make_unique<Worker>();
}

void Atlas::BeginFrame(bool allNow) {
  allNow_ = allNow;
  if (!worker_) return;
  for (Worker::Done& done : worker_->TakeDone()) {
    pending_.erase(done.key);
    // `Get`, or a frame that makes everything at once, may have added the key in the meantime.
    if (!entries_.contains(done.key)) Place(done.key, std::move(done.padded));
  }
}

void Atlas::Finish() {
  if (!worker_) return;
  // The results still have to be placed by the next `BeginFrame`.
  worker_->Wait();
}

void Atlas::Trim() {
  if (PageCount() <= kPageBudget) return;
  if (worker_) worker_->Drop();
  // `bySource_` points into `entries_`, so both are emptied together; references to entries handed
  // out earlier end here.
  entries_.clear();
  bySource_.clear();
  pending_.clear();
  shelves_.clear();
  pageHeights_.clear();
  uploads_.clear();
  ++generation_;
}

Atlas::Padded Atlas::Pad(const Raster& raster) {
  return {WithMargin(raster.bitmap), {raster.bitmap.width, raster.bitmap.height}, raster.offset};
}

const Atlas::Entry& Atlas::Place(Key key, Padded padded) {
  Shelf& shelf = ShelfFor(padded.bitmap.width, padded.bitmap.height);
  const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + padded.bitmap.width);
  ++generation_;
  uploads_.push_back({shelf.page, x, shelf.y, std::move(padded.bitmap)});
  // The position skips the margin: a 30 by 20 bitmap takes 32 by 22 on the shelf and starts one
  // pixel in and down.
  const Entry& entry = entries_[key] = {shelf.page, {x + 1, shelf.y + 1}, padded.size, padded.offset};
  bySource_.emplace(key.source, &entry);
  return entry;
}

void Atlas::Post(Key key, Job job) { worker_->Post(key, std::move(job)); }

// The smallest that is at least as large, or else the largest.
const Atlas::Entry* Atlas::Nearest(const void* source, Vec2 pixels) const {
  const Entry* nearest = nullptr;
  const float wanted = std::max(pixels.x, pixels.y);
  const auto size = [](const Entry* entry) { return std::max(entry->size.x, entry->size.y); };
  const auto [begin, end] = bySource_.equal_range(source);
  for (auto it = begin; it != end; ++it) {
    const Entry* entry = it->second;
    // Wanting 50 out of 30, 60 and 100 gives 60; wanting 200 gives 100.
    if (!nearest || (size(nearest) < wanted ? size(entry) > size(nearest)
                                            : size(entry) >= wanted && size(entry) < size(nearest))) {
      nearest = entry;
    }
  }
  return nearest;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  // Rounds up to whole steps, 22 to 24. The cap leaves room for the white rows: the largest entry
  // pads to 2042, which rounds to 2048 but is held to 2046.
  height = std::min((height + kShelfStep - 1) / kShelfStep * kShelfStep, kPageSize - kWhiteSize);
  for (Shelf& shelf : shelves_) {
    // A shelf may be up to half as tall again, so 24 accepts 24 to 36, which limits wasted height.
    const bool snug = shelf.height >= height && shelf.height <= height + height / 2;
    if (snug && shelf.usedWidth + width <= kPageSize) return shelf;
  }

  int page = 0;
  while (page < PageCount() && pageHeights_[page] + height > kPageSize) ++page;
  if (page == PageCount()) {
    // `kWhiteUv` is the middle of these four pixels, so smooth sampling there meets only white.
    Bitmap white(kWhiteSize, kWhiteSize);
    std::ranges::fill(white.pixels, Pixel::Of(kWhite));
    uploads_.push_back({page, 0, 0, std::move(white)});
    pageHeights_.push_back(kWhiteSize);
  }
  const int y = std::exchange(pageHeights_[page], pageHeights_[page] + height);
  return shelves_.emplace_back(Shelf{page, y, height, 0});
}

}  // namespace tavomi
