/*
 * Tests the space-bar cursor drag: how a horizontal drag becomes a count of cursor steps, and how
 * one step maps to one whole character of the text document proxy. A drag is a start point and the
 * finger's current point. The handler keeps a signed offset of whole steps from the start and
 * reports only the change. That offset keeps advancing when the finger is outside the vertical
 * limit, but nothing is reported there. The last test feeds the reported steps through
 * standardSpaceDragCursorAction to a recording controller and applies them to an in-memory proxy.
 */
#include "keyloom/gestures/SpaceCursorDragGestureHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyloom/state/KeyboardContext.h"
#include "platform/input/InMemoryTextDocumentProxy.h"
#include "testing/RecordingKeyboardController.h"

namespace keyloom {
namespace {

using Moves = std::vector<std::int64_t>;
using Call = RecordingKeyboardController::Call;

// The handler gets no keyboard context and a 50-point vertical limit, and its callback appends
// each reported move to `moves`.
struct Recorder {
  Moves moves;
  SpaceCursorDragGestureHandler handler;

  explicit Recorder(SpaceDragSensitivity sensitivity = SpaceDragSensitivity::medium())
      : handler(nullptr, std::move(sensitivity), 50.0, [this](std::int64_t offset) { moves.push_back(offset); }) {}

  void drag(double startX, double x, double y = 20, double startY = 20) {
    handler.handleDragGesture({startX, startY}, {x, y});
  }
};

// At medium one step is 5 points. The offset is (start − x) / 5, truncated toward zero, and each
// report is the old offset minus the new one. For example, 112 gives −2.4, so −2, reported as 0 −
// (−2) = 2, and 94 gives 1.2, so 1, reported as 0 − 1 = −1.
TEST(SpaceCursorDragGestureHandler, ReportsTheChangeInStepsWithTheCursorFollowingTheFinger) {
  Recorder r;
  r.drag(100, 100);
  EXPECT_TRUE(r.moves.empty()) << "no travel yet";
  r.drag(100, 112);  // offset -2: two steps right
  r.drag(100, 112);  // the same location again moves nothing
  r.drag(100, 107);  // -1
  r.drag(100, 101);  // 0
  r.drag(100, 96);   // 0.8 truncates to 0
  r.drag(100, 94);   // 1: one step left
  EXPECT_EQ(r.moves, (Moves{2, -1, -1, -1}));
  EXPECT_EQ(r.handler.currentDragTextPositionOffset(), 1);
}

TEST(SpaceCursorDragGestureHandler, SensitivitySetsThePointsPerStep) {
  struct Row {
    SpaceDragSensitivity sensitivity;
    Moves moves;
  };
  // An 11-point drag: custom(3) gives −3.67, so offset −3, reported 3. With custom(−5) the sign
  // flips: −11 / −5 = 2.2, so offset 2, reported −2.
  for (const Row& row : {Row{SpaceDragSensitivity::high(), {5}}, Row{SpaceDragSensitivity::low(), {1}},
                         Row{SpaceDragSensitivity::custom(3), {3}}, Row{SpaceDragSensitivity::custom(-5), {-2}}}) {
    Recorder r(row.sensitivity);
    r.drag(0, 11);
    EXPECT_EQ(r.moves, row.moves) << row.sensitivity.caseName() << " " << row.sensitivity.points();
  }
}

// With zero points per step no drag, in either direction, reports anything.
TEST(SpaceCursorDragGestureHandler, ZeroPointsPerStepMovesNothing) {
  Recorder r(SpaceDragSensitivity::custom(0));
  r.drag(0, 11);
  r.drag(0, -11);
  r.drag(0, 0);
  EXPECT_TRUE(r.moves.empty());
}

// The vertical distance is 49.9, under the 50-point limit, so the step is reported. At exactly 50
// and at 60 the offset still goes to −2 and −3 but nothing is reported. Back inside at 115 the
// offset is still −3, so nothing is reported; at 120 it is −4 and one step is reported.
TEST(SpaceCursorDragGestureHandler, VerticalThresholdIsExclusiveAndSkippedStepsAreNotReplayed) {
  Recorder r;
  r.drag(100, 105, 20 + 49.9);
  EXPECT_EQ(r.moves, (Moves{1}));
  r.drag(100, 110, 20 + 50);  // counted, not reported
  r.drag(100, 115, 20 - 60);
  EXPECT_EQ(r.moves, (Moves{1}));
  r.drag(100, 115, 20);  // back inside: nothing replayed
  r.drag(100, 120, 20);
  EXPECT_EQ(r.moves, (Moves{1, 1}));
}

// Any change of the start point resets the count, even y alone going from 20 to 21. So 125
// measured from 120 is offset −1, reported 1, and the y change leaves offset 0 with nothing to
// report.
TEST(SpaceCursorDragGestureHandler, ANewStartBeginsANewCount) {
  Recorder r;
  r.drag(100, 120);
  r.drag(120, 125);  // a new activation point: count from 0 again
  r.drag(120, 120, 20, 21);
  EXPECT_EQ(r.moves, (Moves{4, 1}));
  EXPECT_EQ(r.handler.currentDragStartLocation(), (platform::Point{120, 21}));
  EXPECT_EQ(r.handler.currentDragTextPositionOffset(), 0);
}

TEST(SpaceDragCursorSteps, OneStepMovesOverAWholeCharacterOfTheProxy) {
  struct Row {
    std::string before;
    std::string after;
    std::int64_t offset;
    std::int64_t expected;
    std::optional<std::string> next;
  };
  // Each of these spans several code points yet counts as one character.
  const std::string flag = "\U0001F1F8\U0001F1EA";
  const std::string polarBear = "\U0001F43B\u200D\u2744\uFE0F";
  const std::string thumbs = "\U0001F44D\U0001F3FD";
  // In every row the offset comes back unchanged, so a step counts whole characters, not bytes or
  // code points. The character looked up is before the cursor for −1 and after it for +1. There is
  // none when that side is empty, and none for steps of two.
  for (const Row& row : {
           Row{"a\U0001F600", "", -1, -1, "\U0001F600"},
           Row{"a", "", -1, -1, "a"},
           Row{"", "b", -1, -1, std::nullopt},
           Row{"", flag + "x", 1, 1, flag},
           Row{"x" + polarBear, "", -1, -1, polarBear},
           Row{thumbs, "", -1, -1, thumbs},
           Row{"\U0001F600", "\U0001F600", 2, 2, std::nullopt},
           Row{"\U0001F600", "\U0001F600", -2, -2, std::nullopt},
       }) {
    auto proxy = platform::InMemoryTextDocumentProxy::make(row.before, row.after);
    EXPECT_EQ(characterNextToCursor(*proxy, row.offset), row.next) << row.before << "|" << row.after;
    EXPECT_EQ(spaceDragCharacterOffset(*proxy, row.offset), row.expected) << row.before << "|" << row.after;
  }
}

TEST(SpaceDragCursorSteps, AStepReadsNoMoreOfALongText) {
  // A drag steps many times; each step looks only beside the cursor, through
  // a proxy that reveals a bounded stretch of the text around it.
  std::string half;
  while (half.size() < 512 * 1024) half += "Lorem ipsum dolor sit amet. ";
  const std::string thumbs = "\U0001F44D\U0001F3FD";
  auto proxy = platform::InMemoryTextDocumentProxy::make(half + "\U0001F600", thumbs + half);
  // Taken after the proxy is made, so building it is not counted.
  const std::size_t revealed = proxy->revealedBytes();
  for (int step = 0; step < 100; ++step) {
    ASSERT_EQ(spaceDragCharacterOffset(*proxy, -1), -1);
    ASSERT_EQ(characterNextToCursor(*proxy, 1), thumbs);
  }
  // The stretches of both sides, of one-byte letters but for two characters.
  const std::size_t contextBytes = 2 * platform::InMemoryTextDocumentProxy::contextLength + 16;
  EXPECT_LE(proxy->revealedBytes() - revealed, 100 * contextBytes) << "bytes read by 100 steps";
}

TEST(SpaceDragCursorSteps, StandardActionMovesTheControllersCursorOneEmojiAtATime) {
  auto context = std::make_shared<KeyboardContext>();
  auto proxy = platform::InMemoryTextDocumentProxy::make("ab\U0001F44D\U0001F3FD\U0001F600", "");
  context->textDocumentProxy.set(proxy);
  auto controller = std::make_shared<RecordingKeyboardController>();
  // This constructor takes the keyboard context first. Its action forwards each reported step to
  // the controller.
  SpaceCursorDragGestureHandler handler(*context, nullptr, SpaceDragSensitivity::medium(), 50,
                                        standardSpaceDragCursorAction(controller, context));
  // Each reported step lands on the proxy as the controller would send it.
  for (double x : {95.0, 90.0, 85.0}) {
    // From start 100, x = 95, 90 and 85 give offsets 1, 2 and 3, each reported as −1. Applying the
    // recorded number keeps the proxy in step for the next lookup. The cursor crosses the emoji,
    // the thumbs sequence, then "b".
    handler.handleDragGesture({100, 10}, {x, 10});
    proxy->adjustTextPosition(controller->calls.back().number);
  }
  EXPECT_EQ(controller->calls, (std::vector<Call>{Call::adjustTextPosition(-1), Call::adjustTextPosition(-1),
                                                   Call::adjustTextPosition(-1)}));
  EXPECT_EQ(proxy->documentContextBeforeInput(), "a");
  EXPECT_EQ(proxy->documentContextAfterInput(), "b\U0001F44D\U0001F3FD\U0001F600");

  // Without a context the offset goes out as it is; without a controller nothing moves.
  auto orphanContext = std::make_shared<KeyboardContext>();
  auto action = standardSpaceDragCursorAction(controller, orphanContext);
  orphanContext.reset();
  // The context is gone before the call, and the offset −3 is sent unchanged.
  action(-3);
  EXPECT_EQ(controller->calls.back(), Call::adjustTextPosition(-3));
  const auto before = controller->calls.size();
  std::weak_ptr<KeyboardController> gone;
  // An empty controller pointer records no call.
  standardSpaceDragCursorAction(gone, context)(1);
  EXPECT_EQ(controller->calls.size(), before);
}

}  // namespace
}  // namespace keyloom
