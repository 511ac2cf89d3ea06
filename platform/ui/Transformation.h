#pragma once

#include <cairo.h>

#include <array>
#include <cstddef>

namespace platform::ui {

// Whether Cairo can draw through `matrix`: its numbers and those of its
// inverse are finite. A context given any other transformation is in an
// error state for good, and draws nothing more.
bool isDrawable(const cairo_matrix_t& matrix);

// A change of a context's transformation, made of the steps Cairo's calls of
// the same names take, in order, that is checked before it is made.
class Transformation {
 public:
  Transformation& translate(double x, double y) { return add(Kind::translate, x, y); }
  Transformation& scale(double x, double y) { return add(Kind::scale, x, y); }
  Transformation& rotate(double radians) { return add(Kind::rotate, radians, 0); }

  // Whether `cr` can take the change: each step leaves a transformation Cairo
  // can draw through (a scale of 0, NaN or infinity, or a move by an
  // infinite amount, does not).
  bool fits(cairo_t* cr) const;
  // Makes the change with Cairo's own calls, so that what is drawn after it
  // is as if they had been made directly.
  void apply(cairo_t* cr) const;

 private:
  enum class Kind { translate, scale, rotate };
  struct Step {
    Kind kind = Kind::translate;
    double x = 0;
    double y = 0;
  };

  Transformation& add(Kind kind, double x, double y);

  std::array<Step, 4> steps_{};
  std::size_t count_ = 0;
};

}  // namespace platform::ui
