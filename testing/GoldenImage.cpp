/*
 * Compares a rendered PNG with a golden PNG and either passes, explains the mismatch, or
 * overwrites the golden. goldenMismatch loads both images with cairo and rejects them if either is
 * unreadable or they differ in size or format. Otherwise differingPixels marks every pixel with a
 * channel off by more than the tolerance, and largestCluster flood-fills that mask to find the
 * biggest touching patch. The images match while that patch is under kClusterPixels and the marked
 * total stays within kStrayPixels. expectMatchesGoldenFile first notes the golden in the list
 * named by KEYLOOM_GOLDENS_USED, then either updates the golden or reports a gtest failure.
 */
#include "testing/GoldenImage.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace keyloom::testing {
namespace {

// A pixel counts as different only when some byte of it is off by more than this, so edge
// smoothing of up to about 23 levels never marks it.
constexpr int kChannelTolerance = 32;
constexpr long kClusterPixels = 4;  // touching differing pixels that fail
constexpr long kStrayPixels = 8;    // differing pixels allowed in all

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The handle destroys the surface even when cairo could not read the file, so callers check
// cairo_surface_status before using the pixels.
Surface load(const std::filesystem::path& path) {
  return Surface(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
}

// Only the exact value "1" switches to update mode; an unset variable or any other value means
// compare.
bool updating() {
  const char* update = std::getenv("KEYLOOM_UPDATE_GOLDENS");
  return update && std::string(update) == "1";
}

// Adds the golden's path to the list KEYLOOM_GOLDENS_USED names, so that
// scripts/update-goldens can name a committed golden no test compares.
void noteUse(const std::filesystem::path& golden) {
  // An unset or empty variable turns the note off. Writing the absolute, normalized path makes
  // notes appended from different working directories name one golden the same way.
  const char* list = std::getenv("KEYLOOM_GOLDENS_USED");
  if (!list || !*list) return;
  std::ofstream(list, std::ios::app) << std::filesystem::absolute(golden).lexically_normal().string() << "\n";
}

// The pixels of two images of one size that differ by more than the
// tolerance in a channel, as a mask row by row.
struct DifferingPixels {
  int width = 0;
  int height = 0;
  std::vector<bool> mask;
  long count = 0;
  int largestChannelDifference = 0;
};

// Expects two images of one size and pixel layout, as goldenMismatch checks first. Each image is
// indexed by its own stride, since the two strides may differ.
DifferingPixels differingPixels(cairo_surface_t* actual, cairo_surface_t* expected) {
  // Flushing makes cairo finish any pending drawing before the raw bytes are read.
  cairo_surface_flush(actual);
  cairo_surface_flush(expected);
  DifferingPixels result;
  result.width = cairo_image_surface_get_width(actual);
  result.height = cairo_image_surface_get_height(actual);
  result.mask.assign(static_cast<size_t>(result.width) * result.height, false);
  const unsigned char* a = cairo_image_surface_get_data(actual);
  const unsigned char* e = cairo_image_surface_get_data(expected);
  const int strideA = cairo_image_surface_get_stride(actual);
  const int strideE = cairo_image_surface_get_stride(expected);
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) {
      int difference = 0;
      // A pixel's difference is its largest byte difference, alpha included: bytes 200,100,50,255
      // against 170,100,50,255 give 30, which is not marked.
      for (int channel = 0; channel < 4; ++channel) {
        difference = std::max(difference,
                              std::abs(a[y * strideA + 4 * x + channel] - e[y * strideE + 4 * x + channel]));
      }
      if (difference > kChannelTolerance) {
        result.mask[static_cast<size_t>(y) * result.width + x] = true;
        ++result.count;
        result.largestChannelDifference = std::max(result.largestChannelDifference, difference);
      }
    }
  }
  return result;
}

// The largest group of differing pixels that touch across a side or a
// corner, with the rectangle around it.
struct Cluster {
  long pixels = 0;
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
};

Cluster largestCluster(const DifferingPixels& differing) {
  // A pixel is marked seen when it is pushed, not when it is popped, so it enters the explicit
  // stack once and is counted once.
  std::vector<bool> seen(differing.mask.size(), false);
  std::vector<std::pair<int, int>> pending;
  Cluster largest;
  for (int y0 = 0; y0 < differing.height; ++y0) {
    for (int x0 = 0; x0 < differing.width; ++x0) {
      const size_t start = static_cast<size_t>(y0) * differing.width + x0;
      if (!differing.mask[start] || seen[start]) continue;
      Cluster cluster{0, x0, y0, x0, y0};
      seen[start] = true;
      pending.assign(1, {x0, y0});
      while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        ++cluster.pixels;
        cluster.minX = std::min(cluster.minX, x);
        cluster.maxX = std::max(cluster.maxX, x);
        cluster.minY = std::min(cluster.minY, y);
        cluster.maxY = std::max(cluster.maxY, y);
        // Visits the up to 8 neighbours, clamped at the image's edges, so corner contact joins a
        // cluster; the centre pixel is already seen and is skipped.
        for (int ny = std::max(0, y - 1); ny <= std::min(differing.height - 1, y + 1); ++ny) {
          for (int nx = std::max(0, x - 1); nx <= std::min(differing.width - 1, x + 1); ++nx) {
            const size_t next = static_cast<size_t>(ny) * differing.width + nx;
            if (differing.mask[next] && !seen[next]) {
              seen[next] = true;
              pending.emplace_back(nx, ny);
            }
          }
        }
      }
      // The strict comparison keeps the first of equal clusters in row order. With no marked
      // pixels the result stays at 0 pixels with a zero rectangle.
      if (cluster.pixels > largest.pixels) largest = cluster;
    }
  }
  return largest;
}

}  // namespace

std::optional<std::string> goldenMismatch(const std::filesystem::path& rendered,
                                          const std::filesystem::path& golden) {
  // The golden is checked first, so a missing golden is reported with both paths.
  const Surface expected = load(golden);
  const Surface actual = load(rendered);
  std::ostringstream why;
  if (cairo_surface_status(expected.get()) != CAIRO_STATUS_SUCCESS) {
    why << "no readable golden " << golden << " (rendered " << rendered << ")";
    return why.str();
  }
  if (cairo_surface_status(actual.get()) != CAIRO_STATUS_SUCCESS) {
    why << "no readable rendering " << rendered;
    return why.str();
  }
  const int width = cairo_image_surface_get_width(actual.get());
  const int height = cairo_image_surface_get_height(actual.get());
  // The format must match too, since pixels are compared byte by byte.
  if (width != cairo_image_surface_get_width(expected.get()) ||
      height != cairo_image_surface_get_height(expected.get()) ||
      cairo_image_surface_get_format(actual.get()) != cairo_image_surface_get_format(expected.get())) {
    why << rendered << " is " << width << "x" << height << ", the golden " << golden << " is "
        << cairo_image_surface_get_width(expected.get()) << "x"
        << cairo_image_surface_get_height(expected.get());
    return why.str();
  }
  const DifferingPixels differing = differingPixels(actual.get(), expected.get());
  const Cluster cluster = largestCluster(differing);
  // Six scattered pixels pass (largest cluster 1, total 6). Three touching ones plus six scattered
  // fail, because the total of 9 exceeds 8.
  if (cluster.pixels < kClusterPixels && differing.count <= kStrayPixels) return std::nullopt;
  why << differing.count << " pixels differ by more than " << kChannelTolerance << " levels (up to "
      << differing.largestChannelDifference << "), " << cluster.pixels << " of them touching in the "
      << cluster.maxX - cluster.minX + 1 << "x" << cluster.maxY - cluster.minY + 1 << " pixels at ("
      << cluster.minX << ", " << cluster.minY << "); rendered " << rendered << " against " << golden;
  return why.str();
}

void expectMatchesGoldenFile(const std::filesystem::path& rendered, const std::filesystem::path& golden) {
  namespace fs = std::filesystem;
  noteUse(golden);
  // Update mode copies the rendering over the golden and skips the comparison, so the test cannot
  // fail on the image. noteUse has already listed the golden.
  if (updating()) {
    fs::create_directories(golden.parent_path());
    fs::copy_file(rendered, golden, fs::copy_options::overwrite_existing);
    return;
  }
  if (const auto mismatch = goldenMismatch(rendered, golden)) ADD_FAILURE() << *mismatch;
}

}  // namespace keyloom::testing
