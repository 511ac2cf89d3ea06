/*
 * Each test draws one or two frames and checks what the tracker reports. A view is built in a
 * ViewHost and laid out. It is then walked with beginFrame, addTree and endFrame, and for most
 * tests the root view is replaced and the walk repeated. The checks read damage(), needsDrawing,
 * withGlyphsReaching and repaintStart. Damage is checked by overlap, not by equality, so a test
 * fails only when an expected area is missed or an area that should stay untouched is damaged.
 */
#include "platform/ui/DamageTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UI.h"

namespace platform::ui {
namespace {

// A row of square keys, 40 points apart; `change` alters one of them.
struct Row {
  // -1 matches no index, so every key draws the default "a" on white and only the shadow can
  // differ.
  int changed = -1;
  std::string text = "b";
  Color fill = Color::white();
  double offset = 0;
  bool hidden = false;
  double shadow = 0;
  double corner = 4;
};

// Each key is 30 points square with 5 of padding, so it takes 40 points. Five of them fill exactly
// the 200-point width the hosts lay out. Key i draws at x 40i+5 to 40i+35 and y 5 to 35 in the
// tree.
View rowView(const Row& row) {
  std::vector<View> keys;
  for (int i = 0; i < 5; ++i) {
    const bool changed = i == row.changed;
    View key = Text(changed ? row.text : "a")
                   .frame(30, 30)
                   .background(RoundedRectangle(changed ? row.corner : 4).fill(changed ? row.fill : Color::white()))
                   .offset(changed ? row.offset : 0, 0);
    // Hiding replaces the key inside its padding, so the padded slot keeps its place in the stack
    // and the other keys do not move.
    if (changed && row.hidden) key = std::move(key).hidden();
    keys.push_back(std::move(key).padding(5));
  }
  View stack = HStack(VerticalAlignment::center, 0, keys);
  // The shadow is on the whole stack, so changing it changes an ancestor's effect on every key,
  // not just one key's drawing.
  if (row.shadow > 0) stack = std::move(stack).shadow(Color::black(), row.shadow, 0, 2);
  return stack;
}

bool overlaps(const std::vector<Rect>& rects, Rect area) {
  for (const auto& r : rects) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap. For
    // example, keyArea(2), ending at x 115, does not overlap a damage rectangle starting at x 115.
    if (r.minX() < area.maxX() && area.minX() < r.maxX() && r.minY() < area.maxY() && area.minY() < r.maxY()) {
      return true;
    }
  }
  return false;
}

// The damage of drawing `before`, then `after` in the same host.
std::vector<Rect> damageBetween(const Row& before, const Row& after) {
  // One host is used for both frames, so nodes kept by setRootView are the ones the tracker
  // recorded. Only the second frame's damage is returned, because the first has no last frame and
  // damages everything it draws.
  ViewHost host(rowView(before));
  host.layout(Size{200, 40});
  DamageTracker tracker;
  tracker.beginFrame();
  // The offset moves the tree 100 points down, so screen y equals tree y plus 100, as keyArea
  // assumes.
  tracker.addTree(*host.root(), Point{0, 100});
  tracker.endFrame();
  host.setRootView(rowView(after));
  tracker.beginFrame();
  tracker.addTree(*host.root(), Point{0, 100});
  tracker.endFrame();
  return tracker.damage();
}

// The key at `index` on screen (the tree is moved down by 100).
Rect keyArea(int index) { return Rect(40 * index + 5, 105, 30, 30); }

TEST(DamageTracker, AViewBuiltAgainTheSameDamagesNothing) {
  EXPECT_TRUE(damageBetween(Row{}, Row{}).empty());
  // A key changed in both frames in the same way builds the same tree as before, so nothing draws
  // differently.
  EXPECT_TRUE(damageBetween(Row{.changed = 2}, Row{.changed = 2}).empty());
}

TEST(DamageTracker, AChangeDamagesWhereTheChangedViewDrawsAndNowhereElse) {
  struct Case {
    const char* name;
    Row after;
    std::vector<Rect> damaged;
  };
  const std::vector<Case> cases = {
      {"text", Row{.changed = 2, .text = "c"}, {keyArea(2)}},
      {"fill", Row{.changed = 2, .fill = Color::red()}, {keyArea(2)}},
      {"moved", Row{.changed = 2, .offset = 20}, {keyArea(2), keyArea(2).offsetBy(20, 0)}},
      {"hidden", Row{.changed = 2, .hidden = true}, {keyArea(2)}},
      {"rounder corners", Row{.changed = 2, .corner = 9}, {keyArea(2)}},
  };
  for (const auto& c : cases) {
    // Every case starts from key 2 already changed, so only the field set in `after` differs
    // between the two frames.
    const auto damage = damageBetween(Row{.changed = 2}, c.after);
    for (const auto& area : c.damaged) EXPECT_TRUE(overlaps(damage, area)) << c.name;
    // Keys 0 and 4 are a whole key away from key 2 on each side. Damage reaching them would mean
    // the change spread past the key's own drawing.
    EXPECT_FALSE(overlaps(damage, keyArea(0))) << c.name;
    EXPECT_FALSE(overlaps(damage, keyArea(4))) << c.name;
  }
}

TEST(DamageTracker, AShadowAroundTheChangeDamagesWhereItFalls) {
  const auto damage = damageBetween(Row{.changed = 2, .shadow = 6}, Row{.changed = 2, .text = "c", .shadow = 6});
  // The key's shadow falls 2 below it, spread by 3.
  EXPECT_TRUE(overlaps(damage, Rect(keyArea(2).minX(), keyArea(2).maxY() + 4, 30, 1)));
  EXPECT_FALSE(overlaps(damage, keyArea(0)));
}

TEST(DamageTracker, AShadowThatChangesDamagesEverythingItShadows) {
  // Only the stack's shadow radius changes, yet each key's drawing changes under it. The whole
  // subtree counts as damaged.
  const auto damage = damageBetween(Row{.shadow = 2}, Row{.shadow = 6});
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(overlaps(damage, keyArea(i))) << i;
}

// An outline that leaves its frame below, as a callout's reaches down over
// its key.
class HangingShape : public Shape {
 public:
  Path path(Rect rect) const override {
    Path path;
    path.addRect(rect);
    // The second rectangle hangs 25 points below the frame. A 20-point frame at the top therefore
    // draws down to y 45, past both the frame and the 40-point screen.
    path.addRect(Rect(rect.minX(), rect.maxY(), rect.size.width, 25));
    return path;
  }
};

// The damage of `before` then `after`, each alone at the top left of a
// 40-point square screen.
std::vector<Rect> damageBetween(View before, View after) {
  // The outer 40-point frame with top-leading alignment puts the view at the screen's top left.
  // With a zero offset, tree points are screen points.
  ViewHost host(std::move(before).frame(40, 40, Alignment::topLeading()));
  host.layout(Size{40, 40});
  DamageTracker tracker;
  tracker.beginFrame();
  tracker.addTree(*host.root(), Point{});
  tracker.endFrame();
  host.setRootView(std::move(after).frame(40, 40, Alignment::topLeading()));
  tracker.beginFrame();
  tracker.addTree(*host.root(), Point{});
  tracker.endFrame();
  return tracker.damage();
}

TEST(DamageTracker, InkOutsideAFrameIsDamagedWithIt) {
  struct Case {
    const char* name;
    View before;
    View after;
    Rect inked;  // drawn outside the frame, before or after
  };
  const AnyShape hanging(std::make_shared<HangingShape>());
  const std::vector<Case> cases = {
      // Cut to a frame narrower than its ellipsis, which ends past the frame.
      {"an ellipsis", Text("abcdefgh").font(Font::system(30)).lineLimit(1).frame(4, 30),
       Text("abcdefgi").font(Font::system(30)).lineLimit(1).frame(4, 30), Rect(22, 10, 4, 10)},
      {"a path", hanging.fill(Color::red()).frame(20, 20), hanging.fill(Color::blue()).frame(20, 20),
       Rect(5, 36, 10, 4)},
      {"a mitred stroke", hanging.stroke(Color::red(), StrokeStyle{.lineWidth = 4}).frame(20, 20),
       hanging.stroke(Color::blue(), StrokeStyle{.lineWidth = 4}).frame(20, 20), Rect(5, 46, 10, 1)},
  };
  // In the path case, Rect(5, 36, 10, 4) lies in the hanging part (y 20 to 45), outside the
  // 20-point frame. In the stroke case, y 46 to 47 lies past the path's end at 45, so only the
  // 4-point stroke's outer half, 2 points, reaches it.
  for (const auto& c : cases) EXPECT_TRUE(overlaps(damageBetween(c.before, c.after), c.inked)) << c.name;
}

TEST(DamageTracker, AreasTakeInTheGlyphsReachingIntoThem) {
  // The 40-point word sits at the top left and the spacer takes the rest of the 200-point width.
  // Most of the screen therefore has no glyph.
  ViewHost host(HStack(VerticalAlignment::top, 0, {Text("Wide").font(Font::system(40)), Spacer()}));
  host.layout(Size{200, 60});
  DamageTracker tracker;
  tracker.beginFrame();
  tracker.addTree(*host.root(), Point{});
  tracker.endFrame();
  const Rect corner(0, 0, 2, 2);
  // The 2-point corner touches only the first glyph, yet the result must hold the whole word,
  // which is wider and taller than 40 points.
  const Rect grown = tracker.withGlyphsReaching(corner);
  EXPECT_GT(grown.maxX(), 40) << "the whole word";
  EXPECT_GT(grown.maxY(), 40);
  // (150, 55) lies right of the word and below it, so no glyph reaches it and the area comes back
  // unchanged.
  EXPECT_EQ(tracker.withGlyphsReaching(Rect(150, 55, 2, 2)), Rect(150, 55, 2, 2)) << "no glyph there";
  // The stack draws first, the word second: from the spacer on, nothing.
  EXPECT_EQ(tracker.withGlyphsReaching(corner, 2), corner) << "drawn before the repaint's start";
  // The reach must cover at least the 40-point font's size.
  EXPECT_GE(tracker.glyphReach(), 40);
}

TEST(DamageTracker, ATreeThatLeftDamagesWhereItDrew) {
  ViewHost first(rowView(Row{}));
  first.layout(Size{200, 40});
  DamageTracker tracker;
  tracker.beginFrame();
  tracker.addTree(*first.root(), Point{});
  tracker.endFrame();
  // The second frame adds no tree, so every node of the first frame left. endFrame must damage
  // each key, at its unshifted place since the offset was zero.
  tracker.beginFrame();
  tracker.endFrame();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(overlaps(tracker.damage(), keyArea(i).offsetBy(0, -100))) << i;
}

TEST(DamageTracker, OnlyTheNodesDrawingIntoTheAreaAreDrawn) {
  ViewHost host(rowView(Row{}));
  host.layout(Size{200, 40});
  DamageTracker tracker;
  tracker.beginFrame();
  tracker.addTree(*host.root(), Point{});
  tracker.endFrame();
  // With no offset, x 85 to 115 is key 2's area: 40 × 2 + 5 = 85.
  tracker.selectNodesDrawingInto(Rect(85, 5, 30, 30));  // the middle key
  const auto texts = host.findAll(NodeKind::text);
  // The test takes the texts in key order, so texts[2] is the middle key's.
  ASSERT_EQ(texts.size(), 5u);
  // The root draws nothing into the area itself, but it must still be drawn to reach the key
  // inside it.
  EXPECT_TRUE(tracker.needsDrawing(*host.root())) << "an ancestor of the key";
  EXPECT_TRUE(tracker.needsDrawing(*texts[2]));
  EXPECT_FALSE(tracker.needsDrawing(*texts[0]));
  EXPECT_FALSE(tracker.needsDrawing(*texts[4]));
}


// A key kept as it is while equal: its subtree is not evaluated again.
struct Key {
  std::string text;
  Color fill = Color::white();
  double width = 30;
  // Equality over all three fields decides whether the key is kept. Any field that differs makes
  // it evaluate and draw again.
  bool operator==(const Key&) const = default;
  View body() const {
    // Width 30 plus 5 of padding on each side gives 40 points a key, and 70 for the 60-point key
    // of the last step.
    return Text(text).frame(width, 30).background(RoundedRectangle(4).fill(fill)).padding(5);
  }
};

View keysView(const std::vector<Key>& keys, bool marked = false) {
  std::vector<View> views(keys.begin(), keys.end());
  views.push_back(Spacer());
  // The 300-point frame is wider than the keys, so the trailing spacer takes the rest. When not
  // marked, the overlay is an empty view, so marked and unmarked trees have the same shape.
  return HStack(VerticalAlignment::center, 0, views)
      .frame(300, 40, Alignment::leading())
      .overlay(marked ? View(Color::red()).frame(10, 10) : View(), Alignment::topLeading());
}

// Frames drawn one after the other in one host, the tree's root replaced by
// each view in turn; the tracker as it is after the last.
struct Frames {
  // The host starts empty and is kept across draws, so nodes that stay equal keep their identity
  // from one frame to the next.
  ViewHost host{View()};
  DamageTracker tracker;

  void draw(View view) {
    host.setRootView(std::move(view));
    host.layout(Size{300, 40});
    tracker.beginFrame();
    tracker.addTree(*host.root(), Point{});
    tracker.endFrame();
  }
  Rect textArea(const std::string& text) const {
    const auto node = host.findText(text);
    // With a zero offset, a node's frame is also where it is on screen.
    return node ? node->frame : Rect::null();
  }
};

TEST(DamageTracker, WhatWasLeftAloneIsTakenOverAndItsLaterChangesFound) {
  const std::vector<Key> keys = {{"a"}, {"b"}, {"c"}, {"d"}};
  Frames frames;
  frames.draw(keysView(keys));
  struct Step {
    const char* name;
    std::vector<Key> keys;
    std::vector<std::string> damaged;  // the texts drawn where damaged, before or after
    std::vector<std::string> untouched;
  };
  // Each step is compared with the step before it, not with the first frame. In the third step,
  // "b" stays gray: it changed in the step before and is now left alone, so only "d" becoming "e"
  // damages. In the last step, the 60-point "b" moves "c" and "e" 30 points right.
  const std::vector<Step> steps = {
      {"nothing", keys, {}, {"a", "b", "c", "d"}},
      {"one key's colour", {{"a"}, {"b", Color::gray()}, {"c"}, {"d"}}, {"b"}, {"a", "c", "d"}},
      {"a key left alone last time", {{"a"}, {"b", Color::gray()}, {"c"}, {"e"}}, {"e"}, {"a", "b", "c"}},
      {"a wider key moves those after it", {{"a"}, {"b", Color::gray(), 60}, {"c"}, {"e"}}, {"b", "c", "e"}, {"a"}},
  };
  for (const auto& step : steps) {
    frames.draw(keysView(step.keys));
    const auto& damage = frames.tracker.damage();
    for (const auto& text : step.damaged) EXPECT_TRUE(overlaps(damage, frames.textArea(text))) << step.name << ": " << text;
    for (const auto& text : step.untouched) {
      EXPECT_FALSE(overlaps(damage, frames.textArea(text))) << step.name << ": " << text;
    }
  }
}

TEST(DamageTracker, ARepaintBeginsWhereNothingUnderItChanged) {
  using Base = RepaintStart::Base;
  struct Case {
    const char* name;
    View before;
    View after;
    Rect pixels;  // the part repainted
    Base base;
    const char* firstDrawn;  // the text whose key's fill is first, "mark" for the red mark, "" for none
  };
  const std::vector<Key> keys = {{"a"}, {"b"}, {"c"}};
  const Rect mark(0, 0, 10, 10);
  // Key "b" fills x 45 to 75 and y 5 to 35. This rectangle lies inside that fill and clear of its
  // 4-point corners, so an opaque fill covers every pixel of it.
  const Rect middleOfB(50, 14, 20, 12);
  const std::vector<Case> cases = {
      {"a mark laid over what was there", keysView(keys), keysView(keys, true), mark, Base::lastFrame, "mark"},
      {"nothing there changed", keysView(keys), keysView(keys, true), Rect(200, 10, 10, 10), Base::lastFrame, ""},
      {"a mark taken away", keysView(keys, true), keysView(keys), mark, Base::blank, ""},
      {"a text changed on an opaque key", keysView(keys), keysView({{"a"}, {"x"}, {"c"}}), middleOfB, Base::color,
       "x"},
      {"a text changed on a clear key", keysView({{"a"}, {"b", Color::clear()}}),
       keysView({{"a"}, {"x", Color::clear()}}), middleOfB, Base::blank, ""},
  };
  for (const auto& c : cases) {
    // A new Frames for each case, so one case's records cannot decide another's start.
    Frames frames;
    frames.draw(c.before);
    frames.draw(c.after);
    // A scale of 1 makes the device pixels the same rectangle as the points.
    const RepaintStart start = frames.tracker.repaintStart(c.pixels, 1);
    EXPECT_EQ(start.base, c.base) << c.name;
    const std::string first = c.firstDrawn;
    if (first.empty()) {
      // With lastFrame, a null node means nothing needs drawing. With blank, nothing is set as a
      // start.
      EXPECT_EQ(start.node, nullptr) << c.name;
    } else if (first == "mark") {
      ASSERT_NE(start.node, nullptr) << c.name;
      EXPECT_EQ(start.node->kind(), NodeKind::color) << c.name;
      EXPECT_EQ(start.node->frame, Rect(0, 0, 10, 10)) << c.name;
    } else {
      // The key's fill, behind the text.
      ASSERT_NE(start.node, nullptr) << c.name;
      EXPECT_EQ(start.node->kind(), NodeKind::shape) << c.name;
      EXPECT_TRUE(overlaps({start.node->frame}, frames.textArea(first))) << c.name;
      // Rgba{1, 1, 1, 1} is the keys' default white fill, which the repaint can begin on.
      EXPECT_EQ(start.color, (Rgba{1, 1, 1, 1})) << c.name;
    }
  }
}

}  // namespace
}  // namespace platform::ui
