/*
 * Two overloads wrap key content. One builds a SystemKeyboardButtonBody from the style and pressed
 * state and forwards to the other, which sets that body as the background and applies the optional
 * colour and font.
 */
#include "keyloom/views/SystemKeyboardButtonStyle.h"

#include "keyloom/views/SystemKeyboardButtonBody.h"

namespace keyloom {

namespace ui = platform::ui;

ui::View systemKeyboardButtonStyle(ui::View content, const KeyboardButtonStyle& style, bool isPressed) {
  return systemKeyboardButtonStyle(std::move(content), style, ui::View(SystemKeyboardButtonBody(style, isPressed)));
}

ui::View systemKeyboardButtonStyle(ui::View content, const KeyboardButtonStyle& style, ui::View body) {
  ui::View view = std::move(content).background(std::move(body));
  if (style.foregroundColor()) view = std::move(view).foregroundColor(*style.foregroundColor());
  if (style.font()) view = std::move(view).font(style.font()->font());
  return view;
}

}  // namespace keyloom
