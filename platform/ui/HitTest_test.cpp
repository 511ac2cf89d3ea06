/*
 * Checks the hit tester through a ViewHost: each test lays a view out at a size, touches a point
 * and reads the chain's front node, its description standing for the touched view. The cases cover
 * which views take a touch (drawn alpha, content shapes, hidden, disabled or transparent
 * modifiers, front-to-back order, overlays and backgrounds), shapes and half-open frames that
 * limit a touch, the chain up to the root with its first modifiers, and a single host changed step
 * by step, so the touch bounds kept between hit tests must follow each layout and view change.
 */
#include "platform/ui/HitTest.h"

#include <gtest/gtest.h>

#include "platform/ui/UI.h"

namespace platform::ui {
namespace {

// The touched view of a 100×100 host at (50, 50), described.
std::string hitAtCentre(View view) {
  ViewHost host(std::move(view));
  host.layout(Size{100, 100});
  auto chain = host.hitTest({50, 50});
  // An empty chain means no view took the touch.
  if (chain.empty()) return "nothing";
  return chain.front().node->description();
}

TEST(HitTest, ViewsTakeTouchesWhenTheyDrawSomethingOrHaveAContentShape) {
  struct Case {
    const char* name;
    View view;
    std::string expected;
  };
  std::vector<Case> cases = {
      {"clear passes", ZStack({View(Color::red()), View(Color::clear())}), "Color(red)"},
      {"white at 0.001 counts", ZStack({View(Color::red()), View(Color::white(1, 0.001))}),
       "Color(rgba(1, 1, 1, 0.001))"},
      {"content shape", ZStack({View(Color::red()), View(Color::clear()).contentShape(Rectangle())}),
       "Color(clear)"},
      {"hidden passes", ZStack({View(Color::red()), View(Color::blue()).hidden()}), "Color(red)"},
      {"hit testing disabled passes",
       ZStack({View(Color::red()), View(Color::blue()).allowsHitTesting(false)}), "Color(red)"},
      {"opacity 0 passes", ZStack({View(Color::red()), View(Color::blue()).opacity(0)}), "Color(red)"},
      {"front child first", ZStack({View(Color::red()), View(Color::blue())}), "Color(blue)"},
      {"stacks take nothing themselves", VStack(HorizontalAlignment::center, 40, {Text("a"), Text("b")}), "nothing"},
      {"text", Text("abc"), "Text(\"abc\")"},
      {"clear text passes", ZStack({View(Color::red()), Text("abc").foregroundColor(Color::clear())}), "Color(red)"},
      {"circle overlay", View(Color::clear()).overlay(Circle().fill(Color::red())), "Circle.fill(red)"},
      {"overlay before content",
       View(Color::red()).overlay(View(Color::blue()).frame(20, 20)), "Color(blue)"},
      {"background behind content", View(Color::clear()).frame(50, 50).background(Color::green()),
       "Color(green)"},
      {"clip shape", View(Color::red()).frame(100, 100).clipShape(Circle()), "Color(red)"},
  };
  // The case's name is streamed so a failure says which one broke.
  for (auto& c : cases) EXPECT_EQ(hitAtCentre(c.view), c.expected) << c.name;
}

TEST(HitTest, ClippingAndShapesLimitWhereTouchesLand) {
  ViewHost host(ZStack({View(Color::clear()).frame(100, 100),
                        View(Color::red()).frame(100, 100).clipShape(Circle())}));
  host.layout(Size{100, 100});
  EXPECT_FALSE(host.hitTest({50, 50}).empty());
  // The clear backdrop draws nothing, so only the circle can take a touch; (2, 2) is about 67 from
  // the centre of the radius-50 circle.
  EXPECT_TRUE(host.hitTest({2, 2}).empty()) << "outside the circle";
  // x 100 equals the frame's maxX, which the bounds and frames leave out.
  EXPECT_TRUE(host.hitTest({100, 50}).empty()) << "frames are half-open";
}

TEST(HitTest, ChainGoesUpToTheRootAndKnowsWhichModifiersEncloseTheTouch) {
  ViewHost host(VStack({View(Color::red()).frame(60, 60).onTapGesture([] {}).overlay(
      View(Color::blue()).frame(20, 20))}));
  host.layout(Size{100, 100});
  auto chain = host.hitTest({50, 50});
  // Blue through red's overlay, red, and the stack at the root.
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(chain[0].node->description(), "Color(blue)");
  EXPECT_EQ(chain[1].node->description(), "Color(red)");
  // hitTest sets it one past the index of the overlay the touch came through, so the modifiers at
  // or below it are not counted as enclosing the touch.
  EXPECT_EQ(chain[1].firstModifier, 3u) << "the tap is inside the overlay, not around it";
  EXPECT_EQ(chain[2].node, host.root());
  auto onRed = host.hitTest({25, 25});
  EXPECT_EQ(onRed[0].node->description(), "Color(red)");
  // At (25, 25) the touch misses the 20×20 overlay spanning 40 to 60 and lands on red's own
  // content, so no layer was entered.
  EXPECT_EQ(onRed[0].firstModifier, 0u);
}

// Subtrees a touch cannot reach are skipped by bounds kept between hit tests:
// each step changes the same host, then touches it where the change shows.
TEST(HitTest, FollowsLayoutAndViewChangesBetweenTouches) {
  auto square = [](double opacity, double dx) {
    return ZStack({View(Color::red()).frame(20, 20).opacity(opacity).overlay(
        View(Color::blue()).frame(10, 10).offset(dx, 0))});
  };
  struct Step {
    const char* name;
    std::optional<View> view;
    Size size;
    Point point;
    std::string expected;
  };
  std::vector<Step> steps = {
      {"centred", square(1, 0), {100, 100}, {42, 42}, "Color(red)"},
      {"nothing there yet", std::nullopt, {100, 100}, {12, 12}, "nothing"},
      {"moved by a smaller size", std::nullopt, {30, 30}, {7, 7}, "Color(red)"},
      {"made see-through", square(0, 0), {30, 30}, {7, 7}, "nothing"},
      {"shown again", square(1, 0), {30, 30}, {7, 7}, "Color(red)"},
      {"an overlay outside its view", square(1, 40), {100, 100}, {85, 50}, "Color(blue)"},
      {"the overlay moved back", square(1, 0), {100, 100}, {85, 50}, "nothing"},
  };
  // Steps without a view keep the last one and only lay it out again.
  ViewHost host(View{});
  for (auto& step : steps) {
    if (step.view) host.setRootView(*step.view);
    host.layout(step.size);
    auto chain = host.hitTest(step.point);
    // With offset 40 the overlay spans x 85 to 95, outside red's 40 to 60, so the kept bounds must
    // grow to take it in and shrink again when it moves back.
    EXPECT_EQ(chain.empty() ? "nothing" : chain.front().node->description(), step.expected) << step.name;
  }
}

}  // namespace
}  // namespace platform::ui
