/*
 * Implements the standard keyboard rules against a shared KeyboardContext. Each rule reads the
 * context's current type, preferred type, locale or text proxy and answers one question the
 * keyboard asks about a gesture. The only mutable state is the two tap times.
 * shouldSwitchToCapsLock and shouldEndSentence update them as a side effect, and
 * registerKeyGesture clears the shift time when any other key is used. Because every call counts
 * as a tap, each rule must be asked once per gesture.
 */
#include "keyloom/state/StandardKeyboardBehavior.h"

#include <utility>

#include "keyloom/text/TextDocumentProxyOperations.h"
#include "platform/foundation/Text.h"

namespace keyloom {

using platform::Date;

StandardKeyboardBehavior::StandardKeyboardBehavior(std::shared_ptr<KeyboardContext> keyboardContext,
                                                   platform::TimeInterval doubleTapThreshold,
                                                   platform::TimeInterval endSentenceThreshold,
                                                   std::shared_ptr<RepeatGestureTimer> repeatGestureTimer)
    : keyboardContext_(std::move(keyboardContext)),
      doubleTapThreshold_(doubleTapThreshold),
      endSentenceThreshold_(endSentenceThreshold),
      repeatGestureTimer_(std::move(repeatGestureTimer)) {}

DeleteBackwardRange StandardKeyboardBehavior::backspaceRange() const {
  // With no timer, or a timer that reports no duration, a single character is deleted. The
  // comparison is strict: after exactly 3.0 s of repeat it is still a character, after 3.1 s a
  // word.
  const auto repeating = repeatGestureTimer_ ? repeatGestureTimer_->duration() : std::nullopt;
  if (!repeating) return DeleteBackwardRange::character;
  return *repeating > wordDeletionDelay ? DeleteBackwardRange::word : DeleteBackwardRange::character;
}

KeyboardType StandardKeyboardBehavior::preferredKeyboardType(KeyboardGesture gesture,
                                                             const KeyboardAction& action) {
  // Evaluated on every call: every shift on a letter keyboard is a tap.
  if (shouldSwitchToCapsLock(gesture, action)) return KeyboardType::alphabetic(KeyboardCase::capsLocked);
  // Typing either alternate quotation mark of the context's locale returns lowercase letters. This
  // is checked before the switch rules, so it applies even when the current type already matches
  // the preferred one.
  if (const auto* character = action.get<keyboard_action::Character>()) {
    const platform::Locale& locale = keyboardContext_->locale.get();
    if (character->text == locale.alternateQuotationBeginDelimiter() ||
        character->text == locale.alternateQuotationEndDelimiter()) {
      return KeyboardType::alphabetic(KeyboardCase::lowercased);
    }
  }
  // The shift key's own action has already set the type.
  if (action.isShiftAction()) return keyboardContext_->keyboardType.get();
  if (shouldSwitchToPreferredKeyboardType(gesture, action)) return keyboardContext_->preferredKeyboardType();
  return keyboardContext_->keyboardType.get();
}

bool StandardKeyboardBehavior::shouldEndSentence(KeyboardGesture gesture, const KeyboardAction& action) {
  // Only the release of space can end a sentence. A press, or any other key, returns false without
  // touching lastSpaceTap_.
  if (gesture != KeyboardGesture::release || !action.is<keyboard_action::Space>()) return false;
  const platform::TextDocumentProxy& proxy = *keyboardContext_->textDocumentProxy.get();
  const bool atNewWord = isCursorAtNewWord(proxy);
  const bool atNewSentence = isCursorAtNewSentence(proxy);
  // The two spaces must follow the word they end: after a line break or
  // more spaces, a full stop would open the line instead of ending a sentence.
  const std::u32string last =
      platform::text::toScalars(platform::text::lastGraphemes(proxy.documentContextBeforeInput().value_or(""), 3));
  // The last three graphemes are compared as scalars. "end  " leaves "d  ", which is closable; "\n
  // " and "   " are not, because the third-last scalar is white space.
  const bool closable = last.size() >= 3 && last.substr(last.size() - 2) == U"  " &&
                        !platform::text::isUnicodeWhiteSpace(last[last.size() - 3]);
  const Date now = Date::now();
  const bool inTime = now.timeIntervalSince(lastSpaceTap_) < endSentenceThreshold_;
  // The time is stored on every space release, before the result is known. With the default 3.0 s
  // threshold, a space at 0 s and another at 2 s are in time even if the first ended nothing.
  lastSpaceTap_ = now;
  return inTime && atNewWord && !atNewSentence && closable;
}

bool StandardKeyboardBehavior::shouldSwitchToCapsLock(KeyboardGesture, const KeyboardAction& action) {
  if (!action.isShiftAction()) return false;
  if (!keyboardContext_->keyboardType->isAlphabetic()) return false;
  const Date now = Date::now();
  const bool isDoubleTap = now.timeIntervalSince(lastShiftCheck_) < doubleTapThreshold_;
  // With the default 0.5 s threshold: shifts at 0 s and 0.3 s lock capitals and store 0.3 − 1 =
  // −0.7. A third shift at 0.5 s then sees 1.2 s elapsed and is a single tap again.
  lastShiftCheck_ = isDoubleTap ? now.addingTimeInterval(-1.0) : now;
  return isDoubleTap;
}

void StandardKeyboardBehavior::registerKeyGesture(KeyboardGesture, const KeyboardAction& action) {
  if (!action.isShiftAction()) lastShiftCheck_ = Date::distantPast();
}

bool StandardKeyboardBehavior::shouldSwitchToPreferredKeyboardType(KeyboardGesture gesture,
                                                                   const KeyboardAction& action) {
  // A shift action always asks for the preferred type. A keyboard-type action asks only when it
  // switches to the auto-cased alphabetic type. Any other action asks only on release, and only
  // when the current type differs from the preferred one.
  if (action.isShiftAction()) return true;
  if (const auto* switching = action.get<keyboard_action::KeyboardType>()) {
    return switching->type.isAlphabetic(KeyboardCase::auto_);
  }
  if (gesture != KeyboardGesture::release) return false;
  return differsFromPreferredKeyboardType();
}

bool StandardKeyboardBehavior::shouldSwitchToPreferredKeyboardTypeAfterTextDidChange() {
  // Called after the document's text changes, with no gesture, so only the difference test
  // applies.
  return differsFromPreferredKeyboardType();
}

bool StandardKeyboardBehavior::differsFromPreferredKeyboardType() {
  const KeyboardType current = keyboardContext_->keyboardType.get();
  return current != keyboardContext_->preferredKeyboardType();
}

}  // namespace keyloom
