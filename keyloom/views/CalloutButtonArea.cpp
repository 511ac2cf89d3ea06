/*
 * Builds the foot of a callout as one row of three shapes filled with the background colour: a
 * mirrored fillet, a key-sized rounded rectangle as large as the frame, and a fillet. A free
 * helper stacks the two callout shadows on any view.
 */
#include "keyloom/views/CalloutButtonArea.h"

#include <numbers>
#include <utility>

#include "keyloom/appearance/CustomRoundedRectangle.h"
#include "keyloom/views/CalloutCurve.h"
#include "platform/ui/Primitives.h"

namespace keyloom {

using platform::ui::Angle;
using platform::ui::View;

platform::ui::View CalloutButtonArea::body() const {
  const auto& curve = style.curveSize;
  const double radius = style.buttonCornerRadius;
  // A half turn about the vertical axis mirrors the fillet, so it curves the other way from the
  // right one.
  View leftCurve = CalloutCurve()
                       .shape()
                       .fill(style.backgroundColor)
                       .frame(curve.width, curve.height)
                       .rotation3DEffect(Angle::radians(std::numbers::pi), 0, 1, 0);
  View key = CustomRoundedRectangle(0, 0, radius, radius)
                 .shape()
                 .fill(style.backgroundColor)
                 .frame(frame.width(), frame.height());
  View rightCurve = CalloutCurve().shape().fill(style.backgroundColor).frame(curve.width, curve.height);
  // Top alignment with zero spacing puts the three pieces edge to edge, level at their tops.
  return platform::ui::HStack(platform::ui::VerticalAlignment::top, 0,
                              {std::move(leftCurve), std::move(key), std::move(rightCurve)});
}

platform::ui::View keyboardCalloutShadow(View view, const KeyboardCalloutStyle& style) {
  return std::move(view).shadow(style.borderColor, 0.4).shadow(style.shadowColor, style.shadowRadius);
}

}  // namespace keyloom
