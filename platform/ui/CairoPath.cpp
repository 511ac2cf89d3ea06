/*
 * Appends a user-space Path to a Cairo context's current path. Every point is first mapped through
 * the context's matrix and compared with cairoDeviceLimit. If all points are in range,
 * appendDirectly passes the elements to Cairo unchanged. Otherwise appendHeld builds a HeldPath in
 * device pixels, clamping each point to the limit and splitting arcs into short cubic pieces, then
 * appends it under the identity matrix. appendRectangleToCairo makes the same choice for a
 * rectangle, and pathContains uses appendToCairo on a scratch context to hit-test a point.
 */
#include "platform/ui/CairoPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::ui {

namespace {

// The comparisons are false for NaN and fail for infinity, so a point that is not finite in device
// space is out of range.
bool isWithinRange(const cairo_matrix_t& matrix, Point point) {
  double x = point.x, y = point.y;
  cairo_matrix_transform_point(&matrix, &x, &y);
  return std::abs(x) <= cairoDeviceLimit && std::abs(y) <= cairoDeviceLimit;  // not NaN either
}

// Whether Cairo takes every point of `path` as it is.
bool isWithinRange(const cairo_matrix_t& matrix, const Path& path) {
  for (const auto& element : path.elements()) {
    switch (element.kind) {
      // The fallthroughs check every point a kind has: a curve checks control2, control1 and to,
      // and a quadCurve checks control1 and to.
      case PathElement::Kind::curve:
        if (!isWithinRange(matrix, element.control2)) return false;
        [[fallthrough]];
      case PathElement::Kind::quadCurve:
        if (!isWithinRange(matrix, element.control1)) return false;
        [[fallthrough]];
      case PathElement::Kind::move:
      case PathElement::Kind::line:
        if (!isWithinRange(matrix, element.to)) return false;
        break;
      case PathElement::Kind::arc: {
        const Point c = element.center;
        const double r = element.radius;
        if (!std::isfinite(r) || !std::isfinite(element.startAngle.radians()) ||
            !std::isfinite(element.endAngle.radians())) {
          return false;
        }
        // The circle lies inside its bounding square, and an affine matrix keeps it inside the
        // square's image. That image is the convex hull of the four mapped corners, and the range
        // is a box. So corners in range prove the whole arc is in range. Example: a centre at
        // (0,0) with r 10 checks (±10, ±10).
        for (const Point corner : {Point{c.x - r, c.y - r}, Point{c.x + r, c.y - r}, Point{c.x - r, c.y + r},
                                   Point{c.x + r, c.y + r}}) {
          if (!isWithinRange(matrix, corner)) return false;
        }
        break;
      }
      case PathElement::Kind::close:
        break;
    }
  }
  return true;
}

Point onCircle(const PathElement& arc, double radians) {
  return Point{arc.center.x + arc.radius * std::cos(radians), arc.center.y + arc.radius * std::sin(radians)};
}

Point currentPoint(cairo_t* cr) {
  double x = 0;
  double y = 0;
  cairo_get_current_point(cr, &x, &y);
  return Point{x, y};
}

// A quadratic curve from `from` as the cubic with the same shape: its two
// control points.
std::pair<Point, Point> cubicControls(Point from, Point control, Point to) {
  // Degree elevation puts each control two thirds of the way from an end point toward the
  // quadratic control. Example: from (0,0), control (3,3) and to (6,0) give (2,2) and (4,2).
  return {Point{from.x + 2.0 / 3.0 * (control.x - from.x), from.y + 2.0 / 3.0 * (control.y - from.y)},
          Point{to.x + 2.0 / 3.0 * (control.x - to.x), to.y + 2.0 / 3.0 * (control.y - to.y)}};
}

// A path in device pixels, each point held within Cairo's range, built from
// one in user space.
class HeldPath {
 public:
  explicit HeldPath(const cairo_matrix_t& matrix) : matrix_(matrix) {}

  void move(Point to) { add(Step{Step::move, {device(to)}}); }
  void line(Point to) { add(Step{Step::line, {device(to)}}); }
  void curve(Point control1, Point control2, Point to) {
    add(Step{Step::curve, {device(control1), device(control2), device(to)}});
  }
  void close() { add(Step{Step::close, {}}); }

  // The arc as Cairo draws it, in cubic curves short enough that holding a
  // point within range moves it only where nothing is drawn.
  void arc(const PathElement& element, bool hasCurrent) {
    const double pi = std::numbers::pi;
    const Point c = element.center;
    const double r = element.radius;
    double from = element.startAngle.radians();
    double to = element.endAngle.radians();
    // The end angle is moved so the sweep runs the arc's way and spans less than one turn.
    // Example: counterclockwise from π to π/2 gives fmod −π/2, which becomes 3π/2, so to is 5π/2
    // and the sweep is 3π/2. A clockwise arc gets a negative sweep the same way.
    if (!element.clockwise && to < from) {
      to = std::fmod(to - from, 2 * pi);
      if (to < 0) to += 2 * pi;
      to += from;
    } else if (element.clockwise && to > from) {
      to = std::fmod(to - from, 2 * pi);
      if (to > 0) to -= 2 * pi;
      to += from;
    }
    const auto at = [&](double angle) { return onCircle(element, angle); };
    // The negated test also catches a NaN radius, which draws only a line to the centre.
    if (!(r > 0)) {
      line(c);
      return;
    }
    // As with cairo_arc, an existing current point is joined to the arc's start by a line.
    if (hasCurrent)
      line(at(from));
    else
      move(at(from));
    // Stretch is the larger length the matrix gives the unit x and y vectors, used as the
    // device-space scale of the radius.
    const double stretch = std::max(std::hypot(matrix_.xx, matrix_.yx), std::hypot(matrix_.xy, matrix_.yy));
    const double sweep = to - from;
    // There is at least one piece per quarter turn, and more so that each piece spans under 2^20
    // device units of arc length, capped at 4096. Example: a full turn with r 1e6 and stretch 1
    // needs 4 quarters, but 6.28e6 / 1048576 rounds up to 6 pieces.
    const double quarters = std::ceil(std::abs(sweep) / (pi / 2));
    const double pieces =
        std::clamp(std::max(quarters, std::ceil(std::abs(sweep) * r * stretch / (1 << 20))), 1.0, 4096.0);
    const double step = sweep / pieces;
    // Each piece is the usual cubic for a circular arc. Its controls lie along the tangents (−sin
    // a, cos a) at distance k·r from each end. A negative step makes k negative, which reverses
    // the tangents.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < static_cast<int>(pieces); ++i) {
      const double a0 = from + step * i, a1 = from + step * (i + 1);
      const Point p0 = at(a0), p1 = at(a1);
      curve(Point{p0.x - k * r * std::sin(a0), p0.y + k * r * std::cos(a0)},
            Point{p1.x + k * r * std::sin(a1), p1.y - k * r * std::cos(a1)}, p1);
    }
  }

  // Appends it to `cr`'s path, unless a point is not a number: such a shape
  // has no outline, and is not drawn.
  void appendTo(cairo_t* cr) const {
    if (!isNumber_) return;
    // The steps are already in device pixels, so they are emitted under the identity matrix.
    // Cairo's save and restore cover the matrix but not the path, so the appended steps stay after
    // the restore.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    for (const Step& step : steps_) {
      switch (step.kind) {
        case Step::move:
          cairo_move_to(cr, step.points[0].x, step.points[0].y);
          break;
        case Step::line:
          cairo_line_to(cr, step.points[0].x, step.points[0].y);
          break;
        case Step::curve:
          cairo_curve_to(cr, step.points[0].x, step.points[0].y, step.points[1].x, step.points[1].y,
                         step.points[2].x, step.points[2].y);
          break;
        case Step::close:
          cairo_close_path(cr);
          break;
      }
    }
    cairo_restore(cr);
  }

 private:
  struct Step {
    enum Kind { move, line, curve, close } kind;
    Point points[3];
  };

  Point device(Point point) {
    double x = point.x, y = point.y;
    cairo_matrix_transform_point(&matrix_, &x, &y);
    // A NaN point is flagged and the whole path is dropped later. Infinities are simply clamped to
    // the limit.
    if (std::isnan(x) || std::isnan(y)) isNumber_ = false;
    return Point{std::clamp(x, -cairoDeviceLimit, cairoDeviceLimit),
                 std::clamp(y, -cairoDeviceLimit, cairoDeviceLimit)};
  }
  void add(Step step) { steps_.push_back(step); }

  cairo_matrix_t matrix_;
  std::vector<Step> steps_;
  bool isNumber_ = true;
};

// The path appended as it is: what Cairo makes of it within range.
void appendDirectly(cairo_t* cr, const Path& path) {
  // Cairo's control points for a quadratic need the curve's start, so the current point is tracked
  // here. A line or curve with no current point first moves to `current`.
  Point current;
  bool hasCurrent = false;
  for (const auto& element : path.elements()) {
    switch (element.kind) {
      case PathElement::Kind::move:
        cairo_move_to(cr, element.to.x, element.to.y);
        current = element.to;
        hasCurrent = true;
        break;
      case PathElement::Kind::line:
        if (!hasCurrent) cairo_move_to(cr, current.x, current.y);
        cairo_line_to(cr, element.to.x, element.to.y);
        current = element.to;
        hasCurrent = true;
        break;
      case PathElement::Kind::quadCurve: {
        if (!hasCurrent) cairo_move_to(cr, current.x, current.y);
        // A quadratic curve as the cubic with the same shape.
        const auto [c1, c2] = cubicControls(current, element.control1, element.to);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, element.to.x, element.to.y);
        current = element.to;
        hasCurrent = true;
        break;
      }
      case PathElement::Kind::curve:
        if (!hasCurrent) cairo_move_to(cr, current.x, current.y);
        cairo_curve_to(cr, element.control1.x, element.control1.y, element.control2.x,
                       element.control2.y, element.to.x, element.to.y);
        current = element.to;
        hasCurrent = true;
        break;
      case PathElement::Kind::arc:
        if (element.clockwise) {
          cairo_arc_negative(cr, element.center.x, element.center.y, element.radius,
                             element.startAngle.radians(), element.endAngle.radians());
        } else {
          cairo_arc(cr, element.center.x, element.center.y, element.radius,
                    element.startAngle.radians(), element.endAngle.radians());
        }
        // Cairo leaves its current point at the arc's end, joined from any earlier current point.
        current = currentPoint(cr);
        hasCurrent = true;
        break;
      case PathElement::Kind::close:
        cairo_close_path(cr);
        // After close_path, Cairo's current point is the start of the closed subpath. hasCurrent
        // stays set.
        current = currentPoint(cr);
        break;
    }
  }
}

// The path with its points held within range, in the same steps.
void appendHeld(cairo_t* cr, const cairo_matrix_t& matrix, const Path& path) {
  // HeldPath cannot be asked for its current point, so the subpath start and current point are
  // tracked here to mirror what Cairo would do.
  HeldPath held(matrix);
  Point current;
  Point subpathStart;
  bool hasCurrent = false;
  const auto start = [&] {
    if (!hasCurrent) held.move(current);
    hasCurrent = true;
  };
  for (const auto& element : path.elements()) {
    switch (element.kind) {
      case PathElement::Kind::move:
        held.move(element.to);
        current = subpathStart = element.to;
        hasCurrent = true;
        break;
      case PathElement::Kind::line:
        start();
        held.line(element.to);
        current = element.to;
        break;
      case PathElement::Kind::quadCurve: {
        start();
        const auto [c1, c2] = cubicControls(current, element.control1, element.to);
        held.curve(c1, c2, element.to);
        current = element.to;
        break;
      }
      case PathElement::Kind::curve:
        start();
        held.curve(element.control1, element.control2, element.to);
        current = element.to;
        break;
      case PathElement::Kind::arc:
        // An arc with no current point opens a subpath at its own start.
        if (!hasCurrent) subpathStart = onCircle(element, element.startAngle.radians());
        held.arc(element, hasCurrent);
        // The end angle gives the same point as the normalised end used by arc(), since the two
        // differ by whole turns.
        current = element.radius > 0 ? onCircle(element, element.endAngle.radians()) : element.center;
        hasCurrent = true;
        break;
      case PathElement::Kind::close:
        held.close();
        current = subpathStart;
        break;
    }
  }
  held.appendTo(cr);
}

}  // namespace

void appendToCairo(cairo_t* cr, const Path& path) {
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  // The matrix is read once, so both the range test and the held path use the same transform.
  if (isWithinRange(matrix, path)) {
    appendDirectly(cr, path);
  } else {
    appendHeld(cr, matrix, path);
  }
}

void appendRectangleToCairo(cairo_t* cr, Rect rect) {
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  // A rectangle is convex, so its four mapped corners bound it. If any corner is out of range, it
  // is rebuilt as a Path and held.
  if (isWithinRange(matrix, Point{rect.minX(), rect.minY()}) &&
      isWithinRange(matrix, Point{rect.maxX(), rect.maxY()}) &&
      isWithinRange(matrix, Point{rect.minX(), rect.maxY()}) &&
      isWithinRange(matrix, Point{rect.maxX(), rect.minY()})) {
    cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    return;
  }
  Path path;
  path.addRect(rect);
  appendHeld(cr, matrix, path);
}

bool isWithinCairoRange(cairo_t* cr, Point point) {
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  return isWithinRange(matrix, point);
}

bool pathContains(const Path& path, Point point, bool evenOdd) {
  // A 1×1 surface is enough: in_fill works on the path, not on pixels.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(surface);
  appendToCairo(cr, path);
  cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  bool inside = cairo_in_fill(cr, point.x, point.y) != 0;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return inside;
}

}  // namespace platform::ui
