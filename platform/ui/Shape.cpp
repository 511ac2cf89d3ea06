/*
 * Turns each shape into the outline it draws inside a given rectangle, and wraps shapes in shared
 * AnyShape handles. Each shape subclass maps a Rect to a Path, and rounded rectangles and capsules
 * both go through one helper that traces four straight sides joined by quarter arcs. The free
 * factory functions make each shape and hand it to AnyShape, whose constructor asserts the pointer
 * is non-null. Descriptions give short readable text and fall back to the name of the dynamic
 * type.
 */
#include "platform/ui/Shape.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/ui/TypeName.h"

namespace platform::ui {

namespace {
// A rounded rectangle outline made of lines and quarter arcs. Continuous
// corners are drawn circular: their exact curve is left to the renderer.
Path roundedRectPath(Rect rect, double rx, double ry) {
  Path path;
  // One radius serves all four corners: the smaller of the two requested, cut to half of each side
  // and never negative. For a 100x40 rect with rx = ry = 30 this gives min(30, 30, 50, 20) = 20,
  // so both short sides become full half circles.
  double r = std::max(0.0, std::min({rx, ry, rect.width() / 2, rect.height() / 2}));
  // A zero or negative request gives plain sharp corners with no zero-length arcs.
  if (r == 0) {
    path.addRect(rect);
    return path;
  }
  const double pi = std::numbers::pi;
  double x0 = rect.minX(), y0 = rect.minY(), x1 = rect.maxX(), y1 = rect.maxY();
  // Room for one move, four lines, four arcs and the close.
  path.reserve(10);
  // Starts where the top-left arc ends, so the last arc finishes back at this point before the
  // subpath is closed.
  path.move({x0 + r, y0});
  path.addLine({x1 - r, y0});
  // Each arc is centred r in from both edges and turns a quarter from the end of one side to the
  // start of the next.
  path.addArc({x1 - r, y0 + r}, r, Angle::radians(-pi / 2), Angle::radians(0), false);
  path.addLine({x1, y1 - r});
  path.addArc({x1 - r, y1 - r}, r, Angle::radians(0), Angle::radians(pi / 2), false);
  path.addLine({x0 + r, y1});
  path.addArc({x0 + r, y1 - r}, r, Angle::radians(pi / 2), Angle::radians(pi), false);
  path.addLine({x0, y0 + r});
  path.addArc({x0 + r, y0 + r}, r, Angle::radians(pi), Angle::radians(3 * pi / 2), false);
  path.closeSubpath();
  return path;
}
}  // namespace

Shape::~Shape() = default;

// typeid(*this) gives the dynamic type, so a subclass without its own description is named by its
// own type.
std::string Shape::description() const { return readableTypeName(typeid(*this)); }

AnyShape::AnyShape(std::shared_ptr<const Shape> shape) : shape_(std::move(shape)) {
  // The assert only runs in builds that keep asserts.
  assert(shape_ && "a shape handle needs a shape");
}

Path RectangleShape::path(Rect rect) const {
  Path path;
  path.addRect(rect);
  return path;
}
std::string RectangleShape::description() const { return "Rectangle"; }

Path RoundedRectangleShape::path(Rect rect) const {
  return roundedRectPath(rect, cornerSize_.width, cornerSize_.height);
}
// Equal sides print as one number, e.g. {8, 8} gives "RoundedRectangle(cornerRadius: 8)", and {8,
// 4} gives "8x4". The style is only named when it is circular.
std::string RoundedRectangleShape::description() const {
  std::string radius = cornerSize_.width == cornerSize_.height
                           ? formatNumber(cornerSize_.width)
                           : formatNumber(cornerSize_.width) + "x" + formatNumber(cornerSize_.height);
  return "RoundedRectangle(cornerRadius: " + radius +
         (style_ == RoundedCornerStyle::circular ? ", style: circular)" : ")");
}

Path CapsuleShape::path(Rect rect) const {
  // Half the shorter side, e.g. 20 for a 100x40 rect, so both short ends are half circles; a
  // square gives a circle.
  double r = std::min(rect.width(), rect.height()) / 2;
  return roundedRectPath(rect, r, r);
}
std::string CapsuleShape::description() const { return "Capsule"; }

Path CircleShape::path(Rect rect) const {
  Path path;
  // Centred on the rect and fitted to its shorter side, so a 100x40 rect gets radius 20.
  double r = std::min(rect.width(), rect.height()) / 2;
  path.addArc({rect.midX(), rect.midY()}, r, Angle::radians(0),
              Angle::radians(2 * std::numbers::pi), false);
  path.closeSubpath();
  return path;
}
std::string CircleShape::description() const { return "Circle"; }

// The stored path is returned as it is; the rect neither places nor scales it.
Path PathShape::path(Rect) const { return path_; }
std::string PathShape::description() const { return "Path"; }

AnyShape Rectangle() { return AnyShape(std::make_shared<RectangleShape>()); }
AnyShape RoundedRectangle(double cornerRadius, RoundedCornerStyle style) {
  return RoundedRectangle(Size{cornerRadius, cornerRadius}, style);
}
AnyShape RoundedRectangle(Size cornerSize, RoundedCornerStyle style) {
  return AnyShape(std::make_shared<RoundedRectangleShape>(cornerSize, style));
}
AnyShape Capsule() { return AnyShape(std::make_shared<CapsuleShape>()); }
AnyShape Circle() { return AnyShape(std::make_shared<CircleShape>()); }
AnyShape PathAsShape(Path path) { return AnyShape(std::make_shared<PathShape>(std::move(path))); }

}  // namespace platform::ui
