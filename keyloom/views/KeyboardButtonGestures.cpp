/*
 * Turns a key view into a touchable key: body lays a gesture button over the view, and
 * Button::body binds that button's press, release, long press, double tap, repeat and drag events
 * to the handle methods. Each handler runs the key's own closure when one is set, and otherwise
 * passes the gesture to the action handler, keeping the input and action callouts in step.
 * Per-touch state lives in a Tracking kept in the view node, and handleEnd clears it for the next
 * touch. The free functions build the view; the next-keyboard key gets the platform's input-mode
 * button instead.
 */
#include "keyloom/views/KeyboardButtonGestures.h"

#include <utility>

#include "keyloom/gestures/GestureButton.h"
#include "keyloom/gestures/GestureButtonDefaults.h"
#include "keyloom/gestures/ScrollViewGestureButton.h"
#include "keyloom/services/NextKeyboardController.h"
#include "keyloom/state/KeyboardGesture.h"
#include "keyloom/state/RepeatGestureTimer.h"
#include "keyloom/views/NextKeyboardButton.h"
#include "platform/ui/Color.h"
#include "platform/ui/Primitives.h"

namespace keyloom {

namespace ui = platform::ui;

namespace {

// Nearly invisible, yet it still takes touches.
ui::View touchableLabel(bool /*isPressed*/) {
  static const ui::Color nearlyClear = ui::Color::white().opacity(0.001);
  return ui::View(nearlyClear);
}

// The platform button decides between switching keyboards and listing them.
ui::View nextKeyboardButton(ui::View view) {
  // The view is captured by value, so the button draws the key as it was when bound.
  return ui::View(NextKeyboardButton(NextKeyboardController::shared(), false, [view] { return view; }));
}

}  // namespace

// Built fresh at each evaluation but compared with the last one: latest and tracking come from the
// node's state, so two buttons differ only when the scroll-view flag, a timing default or the
// shared repeat timer changed.
struct KeyboardButtonGestures::Button {
  std::shared_ptr<Latest> latest;
  std::shared_ptr<Tracking> tracking;
  bool inScrollView = false;
  // The timing defaults as they were when the key was evaluated.
  platform::TimeInterval longPressDelay = 0;
  platform::TimeInterval doubleTapTimeout = 0;
  platform::TimeInterval repeatDelay = 0;
  std::shared_ptr<RepeatGestureTimer> repeatTimer;

  // Defaulted equality compares the shared pointers by address, not by what they point to.
  bool operator==(const Button&) const = default;
  ui::View body() const;
};

ui::View KeyboardButtonGestures::body(ui::BodyContext& context) const {
  // One Tracking per key node outlives evaluations, so a touch that spans an evaluation keeps its
  // drag value and flags.
  const auto tracking = context.stateMadeBy([] { return std::make_shared<Tracking>(); }).get();
  // The closures below reach this value through the node's state: copying
  // the key's closures into each of them would cost more than the key, and
  // the button they make would be new at every evaluation.
  const auto latest = context.stateMadeBy([] { return std::make_shared<Latest>(); }).get();
  // Refreshed at every evaluation, so closures made earlier act on the key's current action,
  // closures and callouts.
  latest->gestures = context.shared(*this);
  // The key measures itself only when a gesture asks, so it needs no
  // geometry reader (which would build the button again after each layout).
  latest->geo = context.geometry();
  // The timing defaults are read now, so a change shows at the next evaluation.
  Button button{
      .latest = latest,
      .tracking = tracking,
      .inScrollView = isInScrollView,
      .longPressDelay = GestureButtonDefaults::longPressDelay(),
      .doubleTapTimeout = GestureButtonDefaults::doubleTapTimeout(),
      .repeatDelay = GestureButtonDefaults::repeatDelay(),
      .repeatTimer = RepeatGestureTimer::shared(),
  };
  // An equal button is handed over as the very view it was last time: it is
  // not made again, and is found unchanged at once.
  struct MadeButton {
    std::optional<Button> button;
    ui::View view;
  };
  const auto made = context.stateMadeBy([] { return std::make_shared<MadeButton>(); }).get();
  // The first evaluation has no button yet; later ones replace the view only when a Button field
  // differs, for example after a long-press default changed.
  if (!made->button || !(*made->button == button)) {
    made->view = ui::View(button);
    made->button = std::move(button);
  }
  // The gesture button covers the key as an overlay; the key's own view still draws beneath it.
  return view.overlay(made->view);
}

ui::View KeyboardButtonGestures::Button::body() const {
  // The closures capture these pointer copies rather than this Button, which keeps the state alive
  // for as long as the gesture button holds them.
  const auto latest = this->latest;
  const auto tracking = this->tracking;
  // The binding reads and writes through the latest key, so the pressed state follows the binding
  // the key was last given.
  const ui::Binding<bool> pressed([latest] { return latest->gestures->isPressed.get(); },
                                  [latest](bool value) { latest->gestures->isPressed.set(value); });
  auto press = [latest] { latest->gestures->handlePress(latest->geo); };
  auto releaseInside = [latest, tracking] {
    // Only the two release paths check removed; a touch that ends after the key left the screen
    // still runs handleEnd.
    if (!latest->removed) latest->gestures->handleReleaseInside(*tracking);
  };
  auto releaseOutside = [latest, tracking] {
    if (!latest->removed) latest->gestures->handleReleaseOutside(latest->geo, *tracking);
  };
  auto longPress = [latest, tracking] { latest->gestures->handleLongPress(latest->geo, *tracking); };
  auto doubleTap = [latest] {
    latest->gestures->perform(KeyboardGesture::doubleTap, latest->gestures->doubleTapAction);
  };
  auto repeat = [latest] { latest->gestures->perform(KeyboardGesture::repeatPress, latest->gestures->repeatAction); };
  auto drag = [latest, tracking](const ui::DragValue& value) { latest->gestures->handleDrag(value, *tracking); };
  auto dragEnd = [latest, tracking](const ui::DragValue& value) { latest->gestures->handleDragEnd(value, *tracking); };
  auto end = [latest, tracking] { latest->gestures->handleEnd(*tracking); };

  // Marks the shared Latest, so closures already held by a gesture in progress see the removal.
  const auto remove = [latest] { latest->removed = true; };
  // Both buttons take the same closures; the scroll-view one takes no repeatDelay.
  if (inScrollView) {
    return ui::View(ScrollViewGestureButton{
        .isPressedBinding = pressed,
        .pressAction = press,
        .releaseInsideAction = releaseInside,
        .releaseOutsideAction = releaseOutside,
        .longPressDelay = longPressDelay,
        .longPressAction = longPress,
        .doubleTapTimeout = doubleTapTimeout,
        .doubleTapAction = doubleTap,
        .repeatTimer = repeatTimer,
        .repeatAction = repeat,
        .dragStartAction = {},
        .dragAction = drag,
        .dragEndAction = dragEnd,
        .endAction = end,
        .label = touchableLabel,
    }).onDisappear(remove);
  }
  return ui::View(GestureButton{
      .isPressedBinding = pressed,
      .pressAction = press,
      .releaseInsideAction = releaseInside,
      .releaseOutsideAction = releaseOutside,
      .longPressDelay = longPressDelay,
      .longPressAction = longPress,
      .doubleTapTimeout = doubleTapTimeout,
      .doubleTapAction = doubleTap,
      .repeatDelay = repeatDelay,
      .repeatTimer = repeatTimer,
      .repeatAction = repeat,
      .dragStartAction = {},
      .dragAction = drag,
      .dragEndAction = dragEnd,
      .endAction = end,
      .label = touchableLabel,
  }).onDisappear(remove);
}

bool KeyboardButtonGestures::isWithinReleaseTolerance(platform::Point location, platform::Size size,
                                                      double tolerance) {
  // The rectangle grows by tolerance times the key's size on every side: a 100×40 key with
  // tolerance 1 accepts key-local x in [-100, 200) and y in [-40, 80).
  const double dx = size.width * tolerance;
  const double dy = size.height * tolerance;
  return location.x >= -dx && location.x < size.width + dx && location.y >= -dy &&
         location.y < size.height + dy;
}

void KeyboardButtonGestures::perform(KeyboardGesture gesture, const Action& closure) const {
  // A closure wins even when a handler is set; with neither, or with no action, the gesture is
  // dropped.
  if (closure) {
    closure();
  } else if (actionHandler && action) {
    actionHandler->handle(gesture, *action);
  }
}

void KeyboardButtonGestures::handlePress(const ui::GeometryProxy& geo) const {
  perform(KeyboardGesture::press, pressAction);
  // The press is performed before the input callout is shown.
  if (calloutContext) calloutContext->input()->updateInput(action, geo);
}

void KeyboardButtonGestures::handleDrag(const ui::DragValue& value, Tracking& tracking) const {
  // Kept for handleReleaseOutside, which judges the release by the last drag location.
  tracking.lastDragValue = value;
  // The action callout's selection follows the drag's translation whether or not a drag closure is
  // set.
  if (calloutContext) calloutContext->action()->updateSelection(value.translation);
  if (dragAction) {
    dragAction(value.startLocation, value.location);
  } else if (actionHandler && action) {
    actionHandler->handleDrag(*action, value.startLocation, value.location);
  }
}

void KeyboardButtonGestures::handleDragEnd(const ui::DragValue& value, Tracking& tracking) const {
  // Only recorded here; handleEnd reads it to decide whether the action callout commits its entry.
  tracking.isCancelled = value.isCancelled;
}

void KeyboardButtonGestures::handleLongPress(const ui::GeometryProxy& geo, Tracking& tracking) const {
  // After a long press on the space bar the release inserts no space.
  if (action == KeyboardAction::space()) tracking.shouldApplyReleaseAction = false;
  if (calloutContext) {
    calloutContext->action()->updateInputs(action, geo, std::nullopt);
    // The input callout gives way to the action callout.
    if (!calloutContext->action()->actions.get().empty()) calloutContext->input()->reset();
  }
  // Performed after the callout opens, so its closure or handler finds the callout already filled.
  perform(KeyboardGesture::longPress, longPressAction);
}

void KeyboardButtonGestures::handleReleaseInside(Tracking& tracking) const {
  // While a callout entry is selected, the end of the touch performs it
  // instead of the key's own release.
  if (calloutContext && tracking.shouldApplyReleaseAction) {
    // Once a selection skips the release it stays skipped until handleEnd; without a callout
    // context the release runs unless a long press on space cleared the flag.
    tracking.shouldApplyReleaseAction = !calloutContext->action()->selectedAction().has_value();
  }
  if (tracking.shouldApplyReleaseAction) perform(KeyboardGesture::release, releaseAction);
}

void KeyboardButtonGestures::handleReleaseOutside(const ui::GeometryProxy& geo, Tracking& tracking) const {
  // Without a drag value there is no location to judge, so nothing is released.
  if (!tracking.lastDragValue) return;
  // The location is key-local, in the same space as the key's size.
  if (isWithinReleaseTolerance(tracking.lastDragValue->location, geo.size(), releaseOutsideTolerance)) {
    handleReleaseInside(tracking);
  }
}

void KeyboardButtonGestures::handleEnd(Tracking& tracking) const {
  if (calloutContext) {
    // A touch taken away closes the action callout without typing its entry.
    if (!tracking.isCancelled) calloutContext->action()->endDragGesture();
    // endDragGesture has already run, so the selection it commits is still there; the input
    // callout leaves after a delay.
    calloutContext->input()->resetWithDelay();
    calloutContext->action()->reset();
  }
  // Cleared for the next touch, since Tracking outlives each touch in the node's state.
  tracking.lastDragValue = std::nullopt;
  tracking.shouldApplyReleaseAction = true;
  tracking.isCancelled = false;
}

ui::View keyboardButtonGestures(ui::View view, const KeyboardAction& action,
                                std::shared_ptr<KeyboardActionHandler> actionHandler,
                                std::shared_ptr<KeyboardCalloutContext> calloutContext,
                                ui::Binding<bool> isPressed, bool isInScrollView,
                                double releaseOutsideTolerance) {
  // The next-keyboard key takes no handler or callout at all.
  if (action == KeyboardAction::nextKeyboard()) return nextKeyboardButton(std::move(view));
  return ui::View(KeyboardButtonGestures{
      .view = std::move(view),
      .action = action,
      .calloutContext = std::move(calloutContext),
      .isPressed = std::move(isPressed),
      .isInScrollView = isInScrollView,
      .releaseOutsideTolerance = releaseOutsideTolerance,
      .actionHandler = std::move(actionHandler),
  });
}

ui::View keyboardButtonGestures(
    ui::View view, std::optional<KeyboardAction> action,
    std::shared_ptr<KeyboardCalloutContext> calloutContext, ui::Binding<bool> isPressed, bool isInScrollView,
    double releaseOutsideTolerance, KeyboardButtonGestures::Action doubleTapAction,
    KeyboardButtonGestures::Action longPressAction, KeyboardButtonGestures::Action pressAction,
    KeyboardButtonGestures::Action releaseAction, KeyboardButtonGestures::Action repeatAction,
    KeyboardButtonGestures::DragAction dragAction) {
  // A missing action never equals the next-keyboard action, so it gets the gesture button.
  if (action == KeyboardAction::nextKeyboard()) return nextKeyboardButton(std::move(view));
  return ui::View(KeyboardButtonGestures{
      .view = std::move(view),
      .action = std::move(action),
      .calloutContext = std::move(calloutContext),
      .isPressed = std::move(isPressed),
      .isInScrollView = isInScrollView,
      .releaseOutsideTolerance = releaseOutsideTolerance,
      .doubleTapAction = std::move(doubleTapAction),
      .longPressAction = std::move(longPressAction),
      .pressAction = std::move(pressAction),
      .releaseAction = std::move(releaseAction),
      .repeatAction = std::move(repeatAction),
      .dragAction = std::move(dragAction),
  });
}

ui::View keyboardGestures(ui::View view, const KeyboardAction& action,
                          std::shared_ptr<KeyboardActionHandler> actionHandler,
                          std::shared_ptr<KeyboardCalloutContext> calloutContext, bool isInScrollView,
                          ui::Binding<bool> isPressed) {
  // Here isInScrollView comes before isPressed; in keyboardButtonGestures it comes after.
  return keyboardButtonGestures(std::move(view), action, std::move(actionHandler), std::move(calloutContext),
                                std::move(isPressed), isInScrollView, 1.0);
}

ui::View keyboardGestures(ui::View view, std::optional<KeyboardAction> action,
                          std::shared_ptr<KeyboardCalloutContext> calloutContext, bool isInScrollView,
                          ui::Binding<bool> isPressed, KeyboardButtonGestures::Action doubleTapAction,
                          KeyboardButtonGestures::Action longPressAction,
                          KeyboardButtonGestures::Action pressAction,
                          KeyboardButtonGestures::Action releaseAction,
                          KeyboardButtonGestures::Action repeatAction,
                          KeyboardButtonGestures::DragAction dragAction) {
  return keyboardButtonGestures(std::move(view), std::move(action), std::move(calloutContext),
                                std::move(isPressed), isInScrollView, 1.0, std::move(doubleTapAction),
                                std::move(longPressAction), std::move(pressAction), std::move(releaseAction),
                                std::move(repeatAction), std::move(dragAction));
}

}  // namespace keyloom
