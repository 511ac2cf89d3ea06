#pragma once

#include <optional>

#include <cairo.h>

namespace platform::ui {

// The size, in points, that text of `points` is drawn at through `matrix`
// (from points to device pixels, as it stands when the text is laid out):
// `points` itself when the drawing library can draw that size there; the
// largest size it can when `points` is larger; nothing when `points` is not
// a finite size above zero, or the text would come out too small to draw.
std::optional<double> drawnFontSize(double points, const cairo_matrix_t& matrix);

// The size text of `points` is measured at for layout: as it is drawn at one
// pixel a point. Nothing measures as an empty size.
std::optional<double> measuredFontSize(double points);

// At least the size text of `points` is drawn at under any transformation,
// for bounds on where its ink may go: 0 where it draws nothing.
double largestDrawnFontSize(double points);

}  // namespace platform::ui
