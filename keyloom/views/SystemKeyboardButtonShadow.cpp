/*
 * Draws a key's drop shadow from a button style. body() fills a continuous rounded rectangle with
 * the shadow colour and shifts it down by the shadow size. It then masks the result with a shape
 * that rebuilds maskPath for whatever rectangle it is laid out in, so the mask tracks the key's
 * size. The size and colour accessors fall back to 0 and clear unless the style has both values,
 * so a style with only one of them draws nothing. Equality reads the same three style fields the
 * drawing uses.
 */
#include "keyloom/views/SystemKeyboardButtonShadow.h"

#include <memory>
#include <string>

#include "platform/ui/Primitives.h"

namespace keyloom {

using platform::Rect;
using platform::ui::Color;
using platform::ui::Path;
using platform::ui::RoundedCornerStyle;
using platform::ui::View;

namespace {

// Fits the even-odd mask to whatever size the shadow is laid out at.
class ShadowMaskShape : public platform::ui::Shape {
 public:
  ShadowMaskShape(double shadowSize, double cornerRadius)
      : shadowSize_(shadowSize), cornerRadius_(cornerRadius) {}

  // The rectangle is the shadow's own frame, so the mask follows the key.
  Path path(Rect rect) const override {
    return SystemKeyboardButtonShadow::maskPath(rect, shadowSize_, cornerRadius_);
  }

  std::string description() const override { return "SystemKeyboardButtonShadowMask"; }

 private:
  double shadowSize_;
  double cornerRadius_;
};

}  // namespace

Color SystemKeyboardButtonShadow::shadowColor() const {
  if (!style.shadowSize()) return Color::clear();
  return style.shadowColor().value_or(Color::clear());
}

double SystemKeyboardButtonShadow::shadowSize() const {
  if (!style.shadowSize() || !style.shadowColor()) return 0;
  return *style.shadowSize();
}

double SystemKeyboardButtonShadow::shadowCornerRadius() const {
  return style.cornerRadius().value_or(0);
}

bool SystemKeyboardButtonShadow::operator==(const SystemKeyboardButtonShadow& other) const {
  return style.cornerRadius() == other.style.cornerRadius() && style.shadowSize() == other.style.shadowSize() &&
         style.shadowColor() == other.style.shadowColor();
}

Path SystemKeyboardButtonShadow::maskPath(Rect rect, double shadowSize, double cornerRadius) {
  Path path;
  // A negative inset grows the rectangle. For example, a 100 by 40 key with a shadow size of 1
  // gives a 102 by 42 outer rectangle. Under the even-odd fill, the key's own rounded area,
  // covered by both subpaths, is left out of the mask.
  path.addRect(rect.insetBy(-shadowSize, -shadowSize));
  path.addPath(
      platform::ui::RoundedRectangle(cornerRadius, RoundedCornerStyle::continuous).path(rect));
  return path;
}

View SystemKeyboardButtonShadow::body() const {
  const double size = shadowSize();
  const double radius = shadowCornerRadius();
  // The mask shape holds the effective size and radius, so a half-specified style also gets a
  // zero-width band.
  platform::ui::AnyShape mask(std::make_shared<const ShadowMaskShape>(size, radius));
  return View(platform::ui::RoundedRectangle(radius, RoundedCornerStyle::continuous))
      .foregroundColor(shadowColor())
      .offset(0, size)
      .mask(mask.fill(Color::black(), platform::ui::FillStyle{.evenOdd = true, .antialiased = true}));
}

}  // namespace keyloom
