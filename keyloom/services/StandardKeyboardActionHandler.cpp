/*
 * Implements the key-gesture pipeline declared in the header. Both constructors gather the
 * collaborators and, when no drag handler is given, make one that moves the cursor. The
 * two-argument handle enters the three-argument pipeline, and a replacement re-enters it once with
 * `replaced` set. tryUpdateSpaceDragState writes the armed flag and the anchor, and handleDrag
 * reads them. tryApplyAutocompleteSuggestion reads the cursor-drag handler's offset, so a press on
 * space, which resets that offset, has to come before the next release.
 */
#include "keyloom/services/StandardKeyboardActionHandler.h"

#include <algorithm>

#include "keyloom/gestures/SpaceCursorDragGestureHandler.h"
#include "keyloom/services/KeyboardServicesController.h"
#include "keyloom/state/EmojiCategory.h"
#include "keyloom/state/SpaceLongPressBehavior.h"
#include "keyloom/text/KeyboardCharacters.h"
#include "keyloom/text/TextDocumentProxyOperations.h"

namespace keyloom {

namespace {

// Points a finger may stray above or below the space bar while it still
// moves the cursor.
constexpr double kSpaceDragVerticalThreshold = 50;

// Returns the given handler unchanged. Otherwise it builds a cursor-drag handler from the feedback
// handler, the sensitivity, the 50-point vertical allowance and the standard cursor action, which
// is bound to the weakly held controller and the context.
std::shared_ptr<DragGestureHandler> spaceDragHandlerOrDefault(
    std::shared_ptr<DragGestureHandler> given, const std::weak_ptr<KeyboardController>& controller,
    const std::shared_ptr<KeyboardContext>& context, const std::shared_ptr<KeyboardFeedbackHandler>& feedback,
    const SpaceDragSensitivity& sensitivity) {
  if (given) return given;
  return std::make_shared<SpaceCursorDragGestureHandler>(feedback, sensitivity, kSpaceDragVerticalThreshold,
                                                         standardSpaceDragCursorAction(controller, context));
}

// A typed word delimiter: the key whose release ends a word.
const std::string* delimiterOf(const KeyboardAction& action) {
  // The returned pointer points into the action's own text, so it is valid only while the action
  // lives; callers here only test it for null.
  const auto* character = action.get<keyboard_action::Character>();
  return character && isWordDelimiter(character->text) ? &character->text : nullptr;
}

}  // namespace

// The static cast makes KeyboardServicesController a KeyboardController; the handler stores it
// only as a weak pointer, so it never keeps the controller alive.
StandardKeyboardActionHandler::StandardKeyboardActionHandler(
    const std::shared_ptr<KeyboardServicesController>& inputViewController,
    std::shared_ptr<DragGestureHandler> spaceDragGestureHandler, SpaceDragSensitivity spaceDragSensitivity)
    // Members are made in declaration order, which is the order the
    // controller's services are read (and so created).
    : keyboardController_(std::static_pointer_cast<KeyboardController>(inputViewController)),
      autocompleteContext_(inputViewController->autocompleteContext()),
      keyboardBehavior_(inputViewController->keyboardBehavior()),
      keyboardContext_(inputViewController->keyboardContext()),
      keyboardFeedbackHandler_(inputViewController->keyboardFeedbackHandler()),
      spaceDragGestureHandler_(spaceDragHandlerOrDefault(std::move(spaceDragGestureHandler), keyboardController_,
                                                         keyboardContext_, keyboardFeedbackHandler_,
                                                         spaceDragSensitivity)) {}

StandardKeyboardActionHandler::StandardKeyboardActionHandler(
    const std::shared_ptr<KeyboardController>& keyboardController, std::shared_ptr<KeyboardContext> keyboardContext,
    std::shared_ptr<KeyboardBehavior> keyboardBehavior, std::shared_ptr<KeyboardFeedbackHandler> keyboardFeedbackHandler,
    std::shared_ptr<AutocompleteContext> autocompleteContext, std::shared_ptr<DragGestureHandler> spaceDragGestureHandler,
    SpaceDragSensitivity spaceDragSensitivity)
    : keyboardController_(keyboardController),
      autocompleteContext_(std::move(autocompleteContext)),
      keyboardBehavior_(std::move(keyboardBehavior)),
      keyboardContext_(std::move(keyboardContext)),
      keyboardFeedbackHandler_(std::move(keyboardFeedbackHandler)),
      spaceDragGestureHandler_(spaceDragHandlerOrDefault(std::move(spaceDragGestureHandler), keyboardController_,
                                                         keyboardContext_, keyboardFeedbackHandler_,
                                                         spaceDragSensitivity)) {}

std::shared_ptr<platform::TextDocumentProxy> StandardKeyboardActionHandler::textDocumentProxy() const {
  // Read on every call, so each step sees the current document; the result can be null, and every
  // caller checks it.
  return keyboardContext_->textDocumentProxy.get();
}

// ---- KeyboardActionHandler

bool StandardKeyboardActionHandler::canHandle(KeyboardGesture gesture, const KeyboardAction& action) {
  // This only looks up the gesture's closure; none of the pipeline steps run.
  return static_cast<bool>(this->action(gesture, action));
}

void StandardKeyboardActionHandler::handle(const KeyboardAction& action) {
  // This path skips the whole pipeline, so there is no feedback, autocomplete or sync, and the
  // closure receives a null pointer when the controller is gone.
  const KeyboardActionClosure closure = action.standardAction();
  if (!closure) return;
  auto controller = keyboardController();
  closure(controller.get());
}

void StandardKeyboardActionHandler::handle(KeyboardGesture gesture, const KeyboardAction& action) {
  handle(gesture, action, false);
}

void StandardKeyboardActionHandler::handleDrag(const KeyboardAction& action, platform::Point, platform::Point to) {
  // A drag does something only on space, when a long press on space is set to move the cursor, and
  // after a long press has armed the drag.
  if (action != KeyboardAction::space()) return;
  if (keyboardContext_->spaceLongPressBehavior.get() != SpaceLongPressBehavior::moveInputCursor) return;
  if (!isSpaceDragGestureActive()) return;
  // The first drag event after arming sets the anchor to its own point, so it moves nothing. If
  // that event is at (100,10) and the next is at (130,12), the next call passes (100,10) and
  // (130,12).
  if (!spaceDragActivationLocation()) setSpaceDragActivationLocation(to);
  spaceDragGestureHandler_->handleDragGesture(*spaceDragActivationLocation(), to);
}

// ---- The pipeline

void StandardKeyboardActionHandler::handle(KeyboardGesture gesture, const KeyboardAction& action, bool replaced) {
  // The `replaced` flag stops a replacement from being replaced again, so the re-entry happens at
  // most once.
  if (!replaced && tryHandleReplacementAction(gesture, action)) return;
  // The behaviour is told of the gesture before the closure check, so gestures without a closure
  // are recorded too.
  keyboardBehavior_->registerKeyGesture(gesture, action);
  triggerFeedback(gesture, action);
  tryUpdateSpaceDragState(gesture, action);
  const KeyboardActionClosure closure = this->action(gesture, action);
  // Without a closure the run ends here, and no autocomplete step or controller call happens.
  if (!closure) return;
  // The space autocomplete inserted is removed before the suggestion is applied and the closure
  // types the delimiter, and tryReinsertAutocompleteRemovedSpace runs after them.
  tryRemoveAutocompleteInsertedSpace(gesture, action);
  tryApplyAutocompleteSuggestion(gesture, action);
  // Read once, and held until the run ends.
  auto controller = keyboardController();
  closure(controller.get());
  tryReinsertAutocompleteRemovedSpace(gesture, action);
  tryEndSentence(gesture, action);
  tryChangeKeyboardType(gesture, action);
  tryRegisterEmoji(gesture, action);
  // If the controller is gone, only the two closing calls are skipped; the steps above have
  // already edited the document through the proxy.
  if (!controller) return;
  controller->performAutocomplete();
  controller->performTextContextSync();
}

KeyboardActionClosure StandardKeyboardActionHandler::action(KeyboardGesture gesture, const KeyboardAction& action) {
  return action.standardAction(gesture);
}

std::optional<KeyboardAction> StandardKeyboardActionHandler::replacementAction(KeyboardGesture gesture,
                                                                               const KeyboardAction& action) {
  // Replacements apply only on release, so press, long press and repeat keep the original action.
  if (gesture != KeyboardGesture::release) return std::nullopt;
  const platform::Locale locale = keyboardContext_->locale.get();
  if (const auto* character = action.get<keyboard_action::Character>()) {
    // Without a current document, a typed quotation mark is never swapped for the locale's.
    if (auto proxy = textDocumentProxy()) {
      if (auto replacement = preferredQuotationReplacement(*proxy, character->text, locale)) {
        return KeyboardAction::character(*replacement);
      }
    }
  }
  // Central Kurdish writes the heh without the doachashmee form.
  if (locale.identifier().starts_with("ckb") && action == KeyboardAction::character("\u06BE")) {
    return KeyboardAction::character("\u0647");
  }
  return std::nullopt;
}

bool StandardKeyboardActionHandler::shouldTriggerFeedback(KeyboardGesture gesture, const KeyboardAction& action) {
  switch (gesture) {
    case KeyboardGesture::press:
      // A key that types on release gives its feedback at touch-down.
      return static_cast<bool>(this->action(KeyboardGesture::release, action)) ||
             static_cast<bool>(this->action(KeyboardGesture::press, action));
    case KeyboardGesture::release:
      // A release never gives feedback, because its feedback already came at the press.
      return false;
    case KeyboardGesture::doubleTap:
    case KeyboardGesture::longPress:
    case KeyboardGesture::repeatPress:
      return static_cast<bool>(this->action(gesture, action));
  }
  // Reached only for a value outside the listed gestures.
  return false;
}

void StandardKeyboardActionHandler::triggerFeedback(KeyboardGesture gesture, const KeyboardAction& action) {
  if (shouldTriggerFeedback(gesture, action)) keyboardFeedbackHandler_->triggerFeedback(gesture, action);
}

void StandardKeyboardActionHandler::tryUpdateSpaceDragState(KeyboardGesture gesture, const KeyboardAction& action) {
  if (action != KeyboardAction::space()) return;
  if (gesture == KeyboardGesture::longPress) {
    setIsSpaceDragGestureActive(true);
  } else if (gesture == KeyboardGesture::press) {
    setIsSpaceDragGestureActive(false);
    setSpaceDragActivationLocation(std::nullopt);
    // The last drag's offset would keep the next space from applying
    // autocorrection, and its anchor would make a new drag jump.
    if (auto* cursorDrag = dynamic_cast<SpaceCursorDragGestureHandler*>(spaceDragGestureHandler_.get())) {
      cursorDrag->setCurrentDragTextPositionOffset(0);
      cursorDrag->setCurrentDragStartLocation(std::nullopt);
    }
  }
}

void StandardKeyboardActionHandler::tryApplyAutocompleteSuggestion(KeyboardGesture gesture,
                                                                   const KeyboardAction& action) {
  // The checks are pure; the cheap ones go first, so only a release that
  // ends a word reads the document.
  if (gesture != KeyboardGesture::release) return;
  const auto* primary = action.get<keyboard_action::Primary>();
  const bool isSpace = action == KeyboardAction::space();
  // Only a word delimiter, a primary key whose return key type is a system action, or space can
  // end a word here; anything else stops before the suggestions and the document are read.
  if (!delimiterOf(action) && !(primary && primary->returnKeyType.isSystemAction()) && !isSpace) return;
  if (isSpace) {
    // The space bar has been moving the cursor: its release ends no word.
    auto* cursorDrag = dynamic_cast<SpaceCursorDragGestureHandler*>(spaceDragGestureHandler_.get());
    if (cursorDrag && cursorDrag->currentDragTextPositionOffset() != 0) return;
  }
  // The first suggestion marked isAutocomplete is used, and if none is marked nothing is inserted.
  const auto& suggestions = autocompleteContext_->suggestions.get();
  auto suggestion = std::find_if(suggestions.begin(), suggestions.end(),
                                 [](const AutocompleteSuggestion& s) { return s.isAutocomplete; });
  if (suggestion == suggestions.end()) return;
  auto proxy = textDocumentProxy();
  // Without a document, or with the cursor already at a new word, there is nothing to complete.
  if (!proxy || isCursorAtNewWord(*proxy)) return;
  // However the cursor got here, a suggestion computed elsewhere is not for this word.
  if (!autocompleteContext_->suggestionsApplyAt(proxy)) return;
  insertAutocompleteSuggestion(*proxy, *suggestion, false);
}

void StandardKeyboardActionHandler::tryChangeKeyboardType(KeyboardGesture gesture, const KeyboardAction& action) {
  // The behaviour decides both whether to switch and which keyboard type to switch to.
  if (!keyboardBehavior_->shouldSwitchToPreferredKeyboardType(gesture, action)) return;
  keyboardContext_->keyboardType = keyboardBehavior_->preferredKeyboardType(gesture, action);
}

void StandardKeyboardActionHandler::tryEndSentence(KeyboardGesture gesture, const KeyboardAction& action) {
  if (!keyboardBehavior_->shouldEndSentence(gesture, action)) return;
  // The sentence is ended only when a document is present.
  if (auto proxy = textDocumentProxy()) endSentence(*proxy);
}

bool StandardKeyboardActionHandler::tryHandleReplacementAction(KeyboardGesture gesture, const KeyboardAction& action) {
  const std::optional<KeyboardAction> replacement = replacementAction(gesture, action);
  if (!replacement) return false;
  // The replacement always runs as a release, and the original action is dropped: it is never
  // registered with the behaviour and gives no feedback of its own.
  handle(KeyboardGesture::release, *replacement, true);
  return true;
}

void StandardKeyboardActionHandler::tryRegisterEmoji(KeyboardGesture gesture, const KeyboardAction& action) {
  if (gesture != KeyboardGesture::release) return;
  // Only a released emoji action is counted with the frequent-emoji provider.
  if (const auto* emoji = action.get<keyboard_action::Emoji>()) frequentEmojiProvider()->registerEmoji(emoji->emoji);
}

void StandardKeyboardActionHandler::tryReinsertAutocompleteRemovedSpace(KeyboardGesture gesture,
                                                                        const KeyboardAction& action) {
  if (gesture != KeyboardGesture::release || !delimiterOf(action)) return;
  // The namespace qualifier reaches the free function, which this member of the same name would
  // otherwise hide; it runs only for a released word delimiter with a document present.
  if (auto proxy = textDocumentProxy()) keyloom::tryReinsertAutocompleteRemovedSpace(*proxy);
}

void StandardKeyboardActionHandler::tryRemoveAutocompleteInsertedSpace(KeyboardGesture gesture,
                                                                       const KeyboardAction& action) {
  if (gesture != KeyboardGesture::release || !delimiterOf(action)) return;
  // Mirrors the re-insertion step and uses the same release, delimiter and document checks, so a
  // space removed here can be put back after the closure.
  if (auto proxy = textDocumentProxy()) keyloom::tryRemoveAutocompleteInsertedSpace(*proxy);
}

}  // namespace keyloom
