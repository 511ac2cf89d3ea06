#pragma once

#include "keyloom/appearance/KeyboardButtonStyle.h"
#include "platform/ui/Color.h"
#include "platform/ui/View.h"

namespace keyloom {

// The drawn body of a key: the rounded background with its border, the
// pressed overlay over them while pressed, and the key's shadow behind it
// all. It takes the size it is offered.
struct SystemKeyboardButtonBody {
  KeyboardButtonStyle style;
  bool isPressed = false;

  SystemKeyboardButtonBody(KeyboardButtonStyle style, bool isPressed)
      : style(std::move(style)), isPressed(isPressed) {}

  double cornerRadius() const;
  platform::ui::Color backgroundColor() const;
  // A border needs both its colour and its size; either alone draws none.
  platform::ui::Color borderColor() const;
  double borderLineWidth() const;

  // Equal when they draw alike: the style's text colour and font are the
  // content's, not the body's, so a letter's key in the other case keeps
  // its body.
  bool operator==(const SystemKeyboardButtonBody& other) const;
  // Whether bodies of the two styles draw alike.
  static bool drawAlike(const KeyboardButtonStyle& a, const KeyboardButtonStyle& b);

  platform::ui::View body() const;
};

}  // namespace keyloom
