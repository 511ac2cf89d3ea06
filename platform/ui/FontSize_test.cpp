#include "platform/ui/FontSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace platform::ui {
namespace {

// Sizes up to the largest that draws are drawn as given, so that frames come
// out as before; larger ones at 8192 device pixels, or less where the
// transformation stretches so far that FreeType's limit on points × scale²
// comes first; sizes that are no size, or too small, not at all. Measuring
// is drawing at one pixel a point.
TEST(FontSize, DrawnSizes) {
  const double infinite = std::numeric_limits<double>::infinity();
  const std::optional<double> nothing;
  struct Case {
    double points;
    double scale;
    double turn;
    std::optional<double> drawn;
  };
  for (const Case& c : {Case{17, 1, 0, 17}, Case{17, 3, 0, 17}, Case{0.5, 1, 0, 0.5}, Case{5000, 1, 0, 5000},
                        Case{8192, 1, 0, 8192}, Case{2730, 3, 0, 2730}, Case{17, 0.01, 0, 17},
                        Case{50000, 1, 0, 8192}, Case{1e30, 2, 0, 4096}, Case{5000, 3, 0, 8192.0 / 3},
                        Case{50000, 12, 0, 49152.0 / 144}, Case{1e9, 1e-3, 0, 1 << 20},
                        Case{50000, 3, std::numbers::pi / 4, 8192 / (3 * std::sqrt(2.0))},
                        Case{0, 1, 0, nothing}, Case{-5, 1, 0, nothing}, Case{1e-9, 3, 0, nothing},
                        Case{std::nan(""), 1, 0, nothing}, Case{infinite, 1, 0, nothing},
                        Case{-infinite, 1, 0, nothing}, Case{17, 5e-6, 0, nothing}, Case{1e6, 1e-6, 0, nothing}}) {
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, c.scale, c.scale);
    cairo_matrix_rotate(&matrix, c.turn);
    const std::optional<double> drawn = drawnFontSize(c.points, matrix);
    ASSERT_EQ(drawn.has_value(), c.drawn.has_value()) << c.points << " at " << c.scale;
    if (drawn) {
      EXPECT_NEAR(*drawn, *c.drawn, 1e-9 * *c.drawn) << c.points << " at " << c.scale;
    }
    if (c.scale == 1 && c.turn == 0) {
      EXPECT_EQ(measuredFontSize(c.points), drawn) << c.points;
    }
  }
  // Squashed flat in one direction.
  cairo_matrix_t flat;
  cairo_matrix_init_scale(&flat, 3, 1e-5);
  EXPECT_EQ(drawnFontSize(17, flat), nothing);
}

}  // namespace
}  // namespace platform::ui
