/*
 * Holds drawn Cairo surfaces under string keys in a vector, each stamped with a counter on every
 * find or store. Store drops the entries with the oldest stamps until the new picture's bytes fit
 * the budget, and the destructor destroys every surface still held. findRuns stands apart: it
 * reads a flushed surface's pixels into runs, row by row.
 */
#include "platform/ui/PictureCache.h"

#include <algorithm>

namespace platform::ui {

PictureCache::~PictureCache() {
  for (auto& entry : entries_) cairo_surface_destroy(entry.picture.surface);
}

const PictureCache::Picture* PictureCache::find(const std::string& key) {
  for (auto& entry : entries_) {
    if (entry.key == key) {
      entry.lastUse = ++clock_;
      return &entry.picture;
    }
  }
  return nullptr;
}

// rowStarts gets a leading 0 and one entry per row, height + 1 in all. A row of clear, opaque,
// opaque, half-clear and clear pixels gives the runs {1, 2, opaque} and {3, 1, not opaque}.
void PictureCache::findRuns(Picture& picture) {
  const int width = cairo_image_surface_get_width(picture.surface);
  const int height = cairo_image_surface_get_height(picture.surface);
  const int stride = cairo_image_surface_get_stride(picture.surface);
  const unsigned char* data = cairo_image_surface_get_data(picture.surface);
  picture.runs.clear();
  picture.rowStarts.assign(1, 0);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width;) {
      // Premultiplied: a clear pixel is all zero.
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const bool opaque = row[x] >> 24 == 0xff;
      const int start = x;
      while (x < width && row[x] != 0 && (row[x] >> 24 == 0xff) == opaque) ++x;
      picture.runs.push_back({start, x - start, opaque});
    }
    picture.rowStarts.push_back(static_cast<std::uint32_t>(picture.runs.size()));
  }
}

namespace {
std::size_t bytesOf(cairo_surface_t* surface) {
  return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
         static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}
}  // namespace

const PictureCache::Picture* PictureCache::store(std::string key, Picture picture) {
  const std::size_t bytes = bytesOf(picture.surface);
  // A picture larger than the whole budget empties the cache and is still kept. Erasing and
  // appending can move entries, so pointers from earlier calls do not survive a store.
  while (!entries_.empty() && bytes_ + bytes > budgetBytes_) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    bytes_ -= bytesOf(oldest->picture.surface);
    cairo_surface_destroy(oldest->picture.surface);
    entries_.erase(oldest);
  }
  bytes_ += bytes;
  entries_.push_back({std::move(key), picture, ++clock_});
  return &entries_.back().picture;
}

}  // namespace platform::ui
