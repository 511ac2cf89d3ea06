/*
 * Works out the label's vertical lift from the caption's case and the action kind, and draws the
 * text on one line shifted by it.
 */
#include "keyloom/views/SystemKeyboardButtonText.h"

#include "keyloom/state/KeyboardActionCaptions.h"
#include "platform/ui/Primitives.h"

namespace keyloom {

double SystemKeyboardButtonText::verticalOffset() const {
  return isInputAction && isLowercaseCaption(text) ? -2 : 0;
}

platform::ui::View SystemKeyboardButtonText::body() const {
  return platform::ui::Text(text).lineLimit(1).offset(0, verticalOffset());
}

}  // namespace keyloom
