/*
 * Checks and applies a short sequence of translate, scale and rotate steps on a Cairo context.
 * fits replays the steps with Cairo's matrix functions on a copy of the context's current matrix.
 * It answers false at the first step whose arguments are not finite or whose result Cairo could
 * not draw through. apply then makes the same steps on the context itself, in the same order,
 * without checking them.
 */
#include "platform/ui/Transformation.h"

#include <cassert>
#include <cmath>

namespace platform::ui {

namespace {

bool isFinite(const cairo_matrix_t& m) {
  // All six entries must be finite, the translation parts included.
  return std::isfinite(m.xx) && std::isfinite(m.yx) && std::isfinite(m.xy) && std::isfinite(m.yy) &&
         std::isfinite(m.x0) && std::isfinite(m.y0);
}

}  // namespace

bool isDrawable(const cairo_matrix_t& matrix) {
  if (!isFinite(matrix)) return false;
  // As Cairo tells an invertible matrix, before it inverts one.
  const double determinant = matrix.xx * matrix.yy - matrix.yx * matrix.xy;
  if (!std::isfinite(determinant) || determinant == 0) return false;
  cairo_matrix_t inverse = matrix;
  // A nonzero determinant can still give an inverse with non-finite entries, so the inverse is
  // checked as well.
  return cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS && isFinite(inverse);
}

Transformation& Transformation::add(Kind kind, double x, double y) {
  // steps_ holds four steps.
  assert(count_ < steps_.size());
  steps_[count_++] = Step{kind, x, y};
  return *this;
}

bool Transformation::fits(cairo_t* cr) const {
  cairo_matrix_t matrix;
  // Starts from the context's current matrix, because what must stay drawable is where the change
  // leads from there.
  cairo_get_matrix(cr, &matrix);
  for (std::size_t i = 0; i < count_; ++i) {
    const Step& step = steps_[i];
    // Cairo checks each step as well as where it leads: a scale whose
    // factors multiply to nothing, or have no finite inverse, is refused.
    if (!std::isfinite(step.x) || !std::isfinite(step.y)) return false;
    switch (step.kind) {
      case Kind::translate:
        cairo_matrix_translate(&matrix, step.x, step.y);
        break;
      case Kind::scale:
        // scale(1e-200, 1e-200) is refused because the product underflows to 0, and scale(1e-310,
        // 1) is refused because 1 / 1e-310 is infinite.
        if (step.x * step.y == 0 || !std::isfinite(1 / step.x) || !std::isfinite(1 / step.y)) return false;
        cairo_matrix_scale(&matrix, step.x, step.y);
        break;
      case Kind::rotate:
        // A rotation keeps its angle in x; y is unused.
        cairo_matrix_rotate(&matrix, step.x);
        break;
    }
    if (!isDrawable(matrix)) return false;
  }
  return true;
}

void Transformation::apply(cairo_t* cr) const {
  // The same steps in the same order as fits, so the context ends on the matrix that was checked.
  for (std::size_t i = 0; i < count_; ++i) {
    const Step& step = steps_[i];
    switch (step.kind) {
      case Kind::translate:
        cairo_translate(cr, step.x, step.y);
        break;
      case Kind::scale:
        cairo_scale(cr, step.x, step.y);
        break;
      case Kind::rotate:
        cairo_rotate(cr, step.x);
        break;
    }
  }
}

}  // namespace platform::ui
