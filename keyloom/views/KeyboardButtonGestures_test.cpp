/*
 * Tests the key gesture binding through a simulated view host. Each fixture hosts one key and
 * drives it with simulated touches and the main queue's clock. The action handler and both callout
 * contexts are test doubles that write each of their calls into one shared log. Helpers name
 * actions and points and filter log entries by prefix. The tests check the order of those calls,
 * the timing of long press and repeat, the release tolerance, the choice of button, and that a key
 * evaluated again keeps its button.
 */
#include "keyloom/views/KeyboardButtonGestures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "keyloom/gestures/GestureButton.h"
#include "keyloom/gestures/GestureButtonDefaults.h"
#include "keyloom/gestures/ScrollViewGestureButton.h"
#include "keyloom/services/DisabledCalloutActionProvider.h"
#include "keyloom/services/NextKeyboardController.h"
#include "keyloom/state/RepeatGestureTimer.h"
#include "keyloom/views/NextKeyboardButton.h"
#include "platform/foundation/MainQueue.h"
#include "platform/input/SimulatedHost.h"
#include "platform/ui/UI.h"
#include "platform/ui/ViewHost.h"

namespace keyloom {
namespace {

namespace ui = platform::ui;
using Log = std::vector<std::string>;

// Moves the main queue's clock, which the long-press, double-tap and repeat timings below are
// measured against.
void advance(double seconds) { platform::MainQueue::main().advance(seconds); }

// Characters log their text, so a test can tell the key's release from a callout entry's, e from
// é; other actions log as other.
std::string name(const KeyboardAction& action) {
  if (action == KeyboardAction::space()) return "space";
  if (auto* c = action.get<keyboard_action::Character>()) return c->text;
  return "other";
}

std::string point(platform::Point p) {
  // Coordinates are cut to whole points so drag entries compare as text.
  return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
}

// Records every call of the key's binding, handler and callouts in one log.
class RecordingActionHandler : public KeyboardActionHandler {
 public:
  explicit RecordingActionHandler(Log& log) : log_(log) {}
  // Claims every gesture, so each one shows in the log.
  bool canHandle(KeyboardGesture, const KeyboardAction&) override { return true; }
  void handle(const KeyboardAction& action) override { log_.push_back("standard " + name(action)); }
  void handle(KeyboardGesture gesture, const KeyboardAction& action) override {
    log_.push_back(std::string(rawValue(gesture)) + " " + name(action));
  }
  void handleDrag(const KeyboardAction& on, platform::Point from, platform::Point to) override {
    log_.push_back("drag " + name(on) + " " + point(from) + "->" + point(to));
  }

 private:
  Log& log_;
};

class RecordingInputCallout : public InputCalloutContext {
 public:
  explicit RecordingInputCallout(Log& log) : InputCalloutContext(true), log_(log) {}
  void updateInput(const std::optional<KeyboardAction>& action, const ui::GeometryProxy& geometry) override {
    // The logged width, 100 in the fixture, shows that the key's geometry reached the callout.
    log_.push_back("input shows " + (action ? name(*action) : "none") + " " +
                   std::to_string(static_cast<int>(geometry.size().width)));
  }
  void reset() override { log_.push_back("input reset"); }
  void resetWithDelay() override { log_.push_back("input reset with delay"); }

 private:
  Log& log_;
};

// Opens with `secondary` on a long press; a drag right by 30 points selects
// the first entry.
class RecordingActionCallout : public ActionCalloutContext {
 public:
  RecordingActionCallout(Log& log, std::shared_ptr<KeyboardActionHandler> handler,
                         std::vector<KeyboardAction> secondary)
      : ActionCalloutContext(std::move(handler), std::make_shared<DisabledCalloutActionProvider>()),
        log_(log),
        secondary_(std::move(secondary)) {}
  void updateInputs(const std::optional<KeyboardAction>& action, const ui::GeometryProxy&,
                    std::optional<ui::HorizontalAlignment> alignment) override {
    log_.push_back(std::string("callout opens for ") + (action ? name(*action) : "none") +
                   (alignment ? " aligned" : ""));
    // Filling the entries is what makes handleLongPress reset the input callout; an empty
    // secondary list leaves it.
    actions.set(secondary_);
  }
  void updateSelection(const std::optional<platform::Size>& translation) override {
    // A drag from key-local (50,20) to (90,20) is 40 points wide and selects the first entry; a
    // drag of 20 points selects nothing.
    if (translation && translation->width >= 30 && isActive()) selectedIndex.set(0);
  }
  void endDragGesture() override {
    log_.push_back("callout ends");
    // Logs before handing over, so the release of the selected entry follows "callout ends" in the
    // log.
    handleSelectedAction();
  }
  void reset() override {
    log_.push_back("callout reset");
    actions.set({});
    selectedIndex.set(-1);
  }

 private:
  Log& log_;
  std::vector<KeyboardAction> secondary_;
};

Log without(const Log& log, const std::string& prefix) {
  Log result;
  for (const auto& entry : log) {
    // rfind from position 0 matches only at the start, so this drops the entries that begin with
    // prefix.
    if (entry.rfind(prefix, 0) != 0) result.push_back(entry);
  }
  return result;
}

// One 100×40 key with its top-left corner at (200, 100) in a 500×300 host,
// bound through the handler form.
struct Fixture {
  Log log;
  bool pressed = false;
  std::shared_ptr<RecordingActionHandler> handler = std::make_shared<RecordingActionHandler>(log);
  std::shared_ptr<KeyboardCalloutContext> callouts;
  std::unique_ptr<ui::ViewHost> host;

  explicit Fixture(KeyboardAction action = KeyboardAction::character("a"), bool withCallouts = true,
                   std::vector<KeyboardAction> secondary = {}, bool isInScrollView = false) {
    if (withCallouts) {
      callouts = std::make_shared<KeyboardCalloutContext>(
          std::make_shared<RecordingActionCallout>(log, handler, std::move(secondary)),
          std::make_shared<RecordingInputCallout>(log));
    }
    auto isPressed = ui::Binding<bool>([this] { return pressed; }, [this](bool value) { pressed = value; });
    ui::View key = keyboardGestures(ui::View(ui::Color::red()).frame(100, 40), action, handler, callouts,
                                    isInScrollView, isPressed);
    // position sets the key's centre at (250, 120), which with its 100×40 size puts its top-left
    // at (200, 100); host point (210, 110) is key-local (10, 10).
    host = std::make_unique<ui::ViewHost>(ui::ZStack(
        ui::Alignment::topLeading(), {ui::View(ui::Color::clear()).frame(500, 300), key.position(250, 120)}));
    host->layout(platform::Size{500, 300});
    advance(1);  // far from the host's creation, so a first tap is never a double tap
  }

  void tap(platform::Point at = {210, 110}) { host->touches().tap(at); }
  Log take() { return std::exchange(log, {}); }
  // The handler's gesture calls only.
  Log gestures() { return without(without(without(take(), "drag"), "input"), "callout"); }
};

TEST(KeyboardButtonGestures, TapFeedsHandlerAndCalloutsInOrder) {
  Fixture f;
  auto touch = f.host->touches().down({210, 110});
  EXPECT_TRUE(f.pressed);
  f.host->touches().move(touch, {230, 115});
  f.host->touches().up(touch);
  EXPECT_FALSE(f.pressed);
  // Both drag entries start at key-local (10,10); the move to host (230,115) becomes (30,15), only
  // 20 points right, so no callout entry is selected and the key releases.
  EXPECT_EQ(f.take(), (Log{"press a", "input shows a 100", "drag a (10,10)->(10,10)", "drag a (10,10)->(30,15)",
                           "release a", "callout ends", "input reset with delay", "callout reset"}));
  advance(2);
  EXPECT_TRUE(f.take().empty());
  // Two seconds later nothing is left to fire, because the repeat timer stopped with the touch.
  EXPECT_FALSE(RepeatGestureTimer::shared()->isActive());
}

TEST(KeyboardButtonGestures, QuickSecondTapIsADoubleTap) {
  Fixture f(KeyboardAction::character("a"), false);
  f.tap();
  advance(0.1);
  f.tap();
  // The second tap's double tap is reported between its press and its release.
  EXPECT_EQ(f.gestures(), (Log{"press a", "release a", "press a", "doubleTap a", "release a"}));
}

TEST(KeyboardButtonGestures, HeldKeyLongPressesThenRepeatsOnTheClock) {
  Fixture f(KeyboardAction::character("a"), false);
  auto touch = f.host->touches().down({210, 110});
  // At 0.45 s there is only the press; the long press comes at 0.5 s, then repeats every 0.1 s:
  // one at 0.6 s and two more by 0.8 s.
  advance(0.45);
  EXPECT_EQ(f.gestures(), (Log{"press a"}));
  advance(0.05);
  EXPECT_EQ(f.gestures(), (Log{"longPress a"}));
  advance(0.1);
  EXPECT_EQ(f.gestures(), (Log{"repeatPress a"}));
  advance(0.2);
  EXPECT_EQ(f.gestures(), (Log{"repeatPress a", "repeatPress a"}));
  f.host->touches().up(touch);
  EXPECT_EQ(f.gestures(), (Log{"release a"}));
  advance(1);
  EXPECT_TRUE(f.take().empty());
}

TEST(KeyboardButtonGestures, LongPressOnSpaceSuppressesOnlyThatRelease) {
  Fixture f(KeyboardAction::space());
  auto touch = f.host->touches().down({210, 110});
  // 0.65 s covers the long press at 0.5 s and one repeat at 0.6 s; that touch's release of space
  // is skipped.
  advance(0.65);
  f.host->touches().up(touch);
  EXPECT_EQ(f.gestures(), (Log{"press space", "longPress space", "repeatPress space"}));
  advance(1);
  f.tap();
  EXPECT_EQ(f.gestures(), (Log{"press space", "release space"})) << "the next touch releases again";
}

TEST(KeyboardButtonGestures, SelectedCalloutEntryReplacesTheKeysRelease) {
  Fixture f(KeyboardAction::character("e"), true, {KeyboardAction::character("é")});
  auto touch = f.host->touches().down({210, 110});
  advance(0.5);
  // The callout has an entry, so the input callout is reset before the long press is performed.
  EXPECT_EQ(without(f.take(), "drag"), (Log{"press e", "input shows e 100", "callout opens for e", "input reset",
                                            "longPress e"}));
  // Host x 250 is 40 points right of the touch's start, past the 30 needed, so é is selected and
  // the key's own release of e never runs.
  f.host->touches().move(touch, {250, 110});
  f.host->touches().up(touch);
  EXPECT_EQ(without(f.take(), "drag"),
            (Log{"callout ends", "release é", "input reset with delay", "callout reset"}));
}

TEST(KeyboardButtonGestures, EmptyCalloutKeepsTheInputCalloutAndTheRelease) {
  Fixture f(KeyboardAction::character("q"));
  auto touch = f.host->touches().down({210, 110});
  advance(0.5);
  f.host->touches().move(touch, {250, 110});
  f.host->touches().up(touch);
  // With no entries the input callout stays and the move selects nothing, so q is released as
  // usual.
  EXPECT_EQ(without(f.take(), "drag"),
            (Log{"press q", "input shows q 100", "callout opens for q", "longPress q", "release q",
                 "callout ends", "input reset with delay", "callout reset"}));
}

TEST(KeyboardButtonGestures, ReleaseOutsideCountsWithinOneKeySizeAround) {
  // Key-local end points; the key is 100×40 and the tolerance 1.0.
  struct Case {
    platform::Point end;
    bool released;
  };
  // For a 100×40 key and tolerance 1 the bounds are x in [-100, 200) and y in [-40, 80); the cases
  // sit on both sides of each edge.
  const std::vector<Case> cases = {
      {{150, 20}, true},   {{199, 20}, true},  {{200, 20}, false}, {{250, 20}, false},
      {{-100, 20}, true},  {{-101, 20}, false}, {{50, 60}, true},   {{50, 79}, true},
      {{50, 80}, false},   {{50, -40}, true},  {{50, -41}, false}, {{-100, -40}, true},
  };
  for (const auto& c : cases) {
    Fixture f(KeyboardAction::character("a"), false);
    auto touch = f.host->touches().down({250, 120});
    // The touch starts at the key's centre, key-local (50, 20), and ends at the case's key-local
    // point.
    f.host->touches().move(touch, {200 + c.end.x, 100 + c.end.y});
    f.host->touches().up(touch);
    const Log expected = c.released ? Log{"press a", "release a"} : Log{"press a"};
    EXPECT_EQ(f.gestures(), expected) << point(c.end);
  }
}

TEST(KeyboardButtonGestures, ToleranceRectangleIsHalfOpenAndScalesWithTheTolerance) {
  const platform::Size key{100, 40};
  // Tolerance 0.5 gives x in [-50, 150) and y in [-20, 60), so (-50, -20) is inside and (150, 0)
  // outside; with 0 the key's own half-open rectangle holds (0, 0) but not (101, 10).
  EXPECT_TRUE(KeyboardButtonGestures::isWithinReleaseTolerance({-50, -20}, key, 0.5));
  EXPECT_FALSE(KeyboardButtonGestures::isWithinReleaseTolerance({150, 0}, key, 0.5));
  EXPECT_FALSE(KeyboardButtonGestures::isWithinReleaseTolerance({101, 10}, key, 0));
  EXPECT_TRUE(KeyboardButtonGestures::isWithinReleaseTolerance({0, 0}, key, 0));
}

TEST(KeyboardButtonGestures, NextKeyboardKeyBecomesThePlatformButton) {
  auto simulated = platform::SimulatedHost::make();
  auto controller = simulated->presentKeyboard([] { return std::make_shared<platform::InputViewController>(); });
  // Set before the fixture builds the key, because nextKeyboardButton reads the shared controller
  // at that point.
  NextKeyboardController::setShared(controller);
  Fixture f(KeyboardAction::nextKeyboard());
  EXPECT_EQ(f.host->findAllOfType<NextKeyboardButton>().size(), 1u);
  // The key is replaced outright, so no gesture view exists at all.
  EXPECT_TRUE(f.host->findAllOfType<KeyboardButtonGestures>().empty());
  f.tap({250, 120});
  advance(1);
  EXPECT_TRUE(f.take().empty()) << "no handler or callout call";
  EXPECT_FALSE(simulated->records().inputModeListCalls.empty()) << "the touches reach the input-mode list";
}

TEST(KeyboardButtonGestures, ScrollViewKeysUseTheScrollViewButton) {
  Fixture f(KeyboardAction::character("a"), false, {}, true);
  EXPECT_EQ(f.host->findAllOfType<ScrollViewGestureButton>().size(), 1u);
  EXPECT_TRUE(f.host->findAllOfType<GestureButton>().empty());
  f.tap();
  EXPECT_EQ(f.gestures(), (Log{"press a", "release a"}));
}

TEST(KeyboardButtonGestures, TimingDefaultsAreReadWhenTheKeyIsEvaluated) {
  // Set before the fixture, so the key reads them at its first evaluation.
  GestureButtonDefaults::longPressDelay() = 1.0;
  GestureButtonDefaults::repeatDelay() = 2.0;
  Fixture f(KeyboardAction::character("a"), false);
  f.host->touches().down({210, 110});
  advance(0.9);
  // At 0.9 s the long press has not fired, though with a 0.5 s delay it would have.
  EXPECT_EQ(f.gestures(), (Log{"press a"}));
  advance(0.1);
  EXPECT_EQ(f.gestures(), (Log{"longPress a"}));
}

// Evaluated again with another action (a letter in the other case), a key
// keeps its gesture button as it is; the button's events go to the key as
// it is now.
TEST(KeyboardButtonGestures, AKeyGivenAnotherActionKeepsItsButtonAndUsesTheNewAction) {
  Log log;
  auto handler = std::make_shared<RecordingActionHandler>(log);
  const auto key = [&handler](const char* letter) {
    return keyboardGestures(ui::View(ui::Color::red()).frame(100, 40), KeyboardAction::character(letter), handler,
                            nullptr, false, ui::Binding<bool>::constant(false));
  };
  ui::ViewHost host(key("a"));
  host.layout(platform::Size{100, 40});
  advance(1);
  const auto button = host.findAllOfType<GestureButton>().at(0);
  // Counted now, so the test can see that swapping the root view does not evaluate the button
  // again.
  const std::size_t evaluations = button->evaluationCount();
  host.setRootView(key("A"));
  // A new action leaves every Button field equal, so the cached view is handed over and the same
  // button stays.
  EXPECT_EQ(host.findAllOfType<GestureButton>().at(0), button);
  EXPECT_EQ(button->evaluationCount(), evaluations) << "not evaluated again";
  host.touches().tap({50, 20});
  // The tap logs A: the unchanged button's closures reach the key through its refreshed latest
  // value.
  EXPECT_EQ(without(log, "drag"), (Log{"press A", "release A"}));
}

TEST(KeyboardButtonGestures, ClosureFormSkipsAbsentClosures) {
  Log log;
  // Only the press closure is given and there is no handler, so long press, release and the other
  // gestures do nothing.
  ui::View key = keyboardButtonGestures(ui::View(ui::Color::red()).frame(100, 40), KeyboardAction::character("a"),
                                        nullptr, ui::Binding<bool>::constant(false), false, 1.0, {}, {},
                                        [&log] { log.push_back("press"); }, {}, {}, {});
  ui::ViewHost host(key);
  host.layout(platform::Size{100, 40});
  advance(1);
  auto touch = host.touches().down({50, 20});
  // Held for a full second, yet only the press is logged.
  advance(1);
  host.touches().up(touch);
  EXPECT_EQ(log, (Log{"press"}));
}

}  // namespace
}  // namespace keyloom
