/*
 * Counts the pixels that differ between two cairo image surfaces, read as 32-bit ARGB32 words. The
 * count can cover the whole image under a bit mask, a box cut to both images, or single rows to
 * list which rows differ. All three paths go through one counting loop over a half-open pixel
 * range.
 */
#include "testing/SurfaceDifference.h"

#include <algorithm>
#include <cmath>

namespace keyloom::testing {

namespace {

// Counts over x0 ≤ x < x1 and y0 ≤ y < y1. Both surfaces are flushed so pending drawing lands
// before their raw data is read.
int differingPixels(cairo_surface_t* a, cairo_surface_t* b, std::uint32_t mask, int x0, int y0, int x1,
                    int y1) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    const auto* rowA = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) +
                                                              y * cairo_image_surface_get_stride(a));
    const auto* rowB = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) +
                                                              y * cairo_image_surface_get_stride(b));
    // Only bits set in mask are compared: 0x00FFFFFF ignores alpha, and 0xFFFFFFFF compares whole
    // pixels.
    for (int x = x0; x < x1; ++x) count += (rowA[x] & mask) != (rowB[x] & mask);
  }
  return count;
}

}  // namespace

// Returns -1 rather than a count when the sizes differ.
int differingPixels(cairo_surface_t* a, cairo_surface_t* b, std::uint32_t mask) {
  const int width = cairo_image_surface_get_width(a);
  const int height = cairo_image_surface_get_height(a);
  if (width != cairo_image_surface_get_width(b) || height != cairo_image_surface_get_height(b)) return -1;
  return differingPixels(a, b, mask, 0, 0, width, height);
}

// Compares whole pixels in the box, widened outward to whole pixels and cut to the area both
// images share.
int differingPixelsIn(cairo_surface_t* a, cairo_surface_t* b, platform::Rect box) {
  const int width = std::min(cairo_image_surface_get_width(a), cairo_image_surface_get_width(b));
  const int height = std::min(cairo_image_surface_get_height(a), cairo_image_surface_get_height(b));
  const int x0 = std::max(0, static_cast<int>(std::floor(box.minX())));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.minY())));
  const int x1 = std::min(width, static_cast<int>(std::ceil(box.maxX())));
  const int y1 = std::min(height, static_cast<int>(std::ceil(box.maxY())));
  return differingPixels(a, b, 0xFFFFFFFF, x0, y0, x1, y1);
}

// Compares over the area both images share, one row at a time, and returns the indices of rows
// with any difference in ascending order.
std::vector<int> differingRows(cairo_surface_t* a, cairo_surface_t* b, std::uint32_t mask) {
  const int width = std::min(cairo_image_surface_get_width(a), cairo_image_surface_get_width(b));
  const int height = std::min(cairo_image_surface_get_height(a), cairo_image_surface_get_height(b));
  std::vector<int> rows;
  for (int y = 0; y < height; ++y) {
    if (differingPixels(a, b, mask, 0, y, width, y + 1) > 0) rows.push_back(y);
  }
  return rows;
}

}  // namespace keyloom::testing
