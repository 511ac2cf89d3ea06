/*
 * Maps each named key image to a system symbol; the emoji image alone comes from the library's own
 * asset bundle. Each call builds a new `KeyboardImage`, so callers may compare images by value, as
 * the tests do. The two locale-aware overloads pick the mirrored arrow with `isRightToLeft` and
 * delegate to the fixed images, so each symbol name is written in one place. Nothing is cached or
 * shared between calls.
 */
#include "keyloom/state/KeyboardImageReader.h"

#include "keyloom/state/LocaleDirectionAnalyzer.h"

namespace keyloom {

namespace {
// Sends every fixed image except emoji through this one constructor.
KeyboardImage symbol(const char* name) { return KeyboardImage::systemSymbol(name); }
}  // namespace

KeyboardImage KeyboardImageReader::keyboard() { return symbol("keyboard"); }
KeyboardImage KeyboardImageReader::keyboardBackspace() { return symbol("delete.left"); }
KeyboardImage KeyboardImageReader::keyboardBackspaceRtl() { return symbol("delete.right"); }
KeyboardImage KeyboardImageReader::keyboardCommand() { return symbol("command"); }
KeyboardImage KeyboardImageReader::keyboardControl() { return symbol("control"); }
KeyboardImage KeyboardImageReader::keyboardDictation() { return symbol("mic"); }
KeyboardImage KeyboardImageReader::keyboardDismiss() { return symbol("keyboard.chevron.compact.down"); }
KeyboardImage KeyboardImageReader::keyboardEmail() { return symbol("envelope"); }
// The emoji image is looked up by name in the library bundle, not among the system symbols.
KeyboardImage KeyboardImageReader::keyboardEmoji() { return KeyboardImage::libraryAsset("keyboardEmoji"); }
KeyboardImage KeyboardImageReader::keyboardEmojiSymbol() { return symbol("face.smiling"); }
KeyboardImage KeyboardImageReader::keyboardGlobe() { return symbol("globe"); }
KeyboardImage KeyboardImageReader::keyboardImages() { return symbol("photo"); }
KeyboardImage KeyboardImageReader::keyboardLeft() { return symbol("arrow.left"); }
KeyboardImage KeyboardImageReader::keyboardNewline() { return symbol("arrow.turn.down.left"); }
KeyboardImage KeyboardImageReader::keyboardNewlineRtl() { return symbol("arrow.turn.down.right"); }
KeyboardImage KeyboardImageReader::keyboardOption() { return symbol("option"); }
KeyboardImage KeyboardImageReader::keyboardRedo() { return symbol("arrow.uturn.right"); }
KeyboardImage KeyboardImageReader::keyboardRight() { return symbol("arrow.right"); }
KeyboardImage KeyboardImageReader::keyboardSettings() { return symbol("gearshape"); }
KeyboardImage KeyboardImageReader::keyboardShiftCapslocked() { return symbol("capslock.fill"); }
KeyboardImage KeyboardImageReader::keyboardShiftLowercased() { return symbol("shift"); }
KeyboardImage KeyboardImageReader::keyboardShiftUppercased() { return symbol("shift.fill"); }
KeyboardImage KeyboardImageReader::keyboardTab() { return symbol("arrow.right.to.line"); }
KeyboardImage KeyboardImageReader::keyboardUndo() { return symbol("arrow.uturn.left"); }
KeyboardImage KeyboardImageReader::keyboardZeroWidthSpace() { return symbol("circle.dotted"); }

// Example: "he_IL" gives "delete.right"; "en", "xx" and "C" give "delete.left".
KeyboardImage KeyboardImageReader::keyboardBackspace(const platform::Locale& locale) {
  return isRightToLeft(locale) ? keyboardBackspaceRtl() : keyboardBackspace();
}

// Follows the same rule as the backspace image, choosing between the two newline arrows.
KeyboardImage KeyboardImageReader::keyboardNewline(const platform::Locale& locale) {
  return isRightToLeft(locale) ? keyboardNewlineRtl() : keyboardNewline();
}

}  // namespace keyloom
