#include "platform/ui/FontSize.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// What Pango, Cairo and FreeType make of a size, found by drawing DejaVu
// Sans, Symbola and Noto Color Emoji at `p` points through a transformation
// that stretches by `s`:
// - FreeType makes no face of 65536 pixels or more, and the size it is asked
//   for grows with the square of the scale: text fails from p × s² ≥ 65535.5
//   on (at 1, 2 and 3 times alike). The face that failed then draws no text
//   at any size for the rest of the process.
// - Cairo keeps no glyph picture of more than 10240 pixels (p × s): it fills
//   an outline glyph as a path instead, but a colour glyph (an emoji) draws
//   nothing, and only after Cairo has painted its whole picture, gigabytes
//   at a few thousand pixels more.
// - Pango keeps a size in an int of 1/1024 points, which overflows past 2^21
//   points; a size under one such unit, or under half of one in device
//   pixels, makes it fail on emoji.
// - Under a transformation that shrinks by a few millionths, emoji fail at
//   any size.
// Each limit below keeps a margin from the one it stands for.
constexpr double maximumPixels = 8192;
constexpr double maximumFacePixels = 49152;
constexpr double maximumPoints = 1 << 20;
constexpr double minimumSize = 1.0 / 256;
constexpr double minimumStretch = 1e-4;

// Bounds on how far `matrix` stretches a length: `largest` is at least the
// most, `smallest` at most the least; both are exact for a plain scale.
struct Stretch {
  double largest;
  double smallest;
};

Stretch stretchOf(const cairo_matrix_t& m) {
  const double largest = std::max({std::abs(m.xx) + std::abs(m.xy), std::abs(m.yx) + std::abs(m.yy),
                                   std::abs(m.xx) + std::abs(m.yx), std::abs(m.xy) + std::abs(m.yy)});
  // The two stretches multiply to the determinant.
  const double smallest = largest > 0 ? std::abs(m.xx * m.yy - m.xy * m.yx) / largest : 0;
  return {largest, smallest};
}

}  // namespace

// A size out of range draws as well as it can: one that is not a finite
// size above zero draws no text, nor does one that would come out under
// 1/256 of a point or of a device pixel; one above the largest the library
// can draw under the transformation is drawn at that largest size (8192
// device pixels at the usual scales), then shrunk or cut to its frame as
// any text. Sizes within the limits, all a keyboard uses, draw as given.
std::optional<double> drawnFontSize(double points, const cairo_matrix_t& matrix) {
  if (!std::isfinite(points) || points <= 0) return std::nullopt;
  const Stretch stretch = stretchOf(matrix);
  if (!(stretch.smallest >= minimumStretch)) return std::nullopt;
  const double size = std::min({points, maximumPoints, maximumPixels / stretch.largest,
                                maximumFacePixels / (stretch.largest * stretch.largest)});
  if (size < minimumSize || size * stretch.smallest < minimumSize) return std::nullopt;
  return size;
}

std::optional<double> measuredFontSize(double points) {
  static constexpr cairo_matrix_t identity{1, 0, 0, 1, 0, 0};
  return drawnFontSize(points, identity);
}

double largestDrawnFontSize(double points) {
  if (!std::isfinite(points) || points <= 0) return 0;
  return std::min(points, maximumPoints);
}

}  // namespace platform::ui
