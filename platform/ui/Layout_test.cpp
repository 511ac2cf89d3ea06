/*
 * Builds view trees in a ViewHost, lays them out at a given size or rectangle and checks node
 * frames against values worked out by hand. Nodes are reached through the host's root, findText,
 * findAll by kind or find with a predicate, with key() and frames() as shared helpers. Tests that
 * change things keep a fixed order: change state or a scroll offset, call setNeedsLayout where
 * needed, then update() or relayout() before reading frames. The last test changes views through
 * shared state handles and checks that each incremental pass gives the same frames as a full pass.
 */
#include "platform/ui/Layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/UI.h"
#include "platform/ui/ViewHost.h"

namespace platform::ui {
namespace {

// A gray key 40 high. Given a width, it is fixed at that width. Without one, the infinite maxWidth
// lets it take all the width its container offers, and the outer frame fixes only the height.
View key(std::optional<double> width) {
  if (width) return View(Color::gray()).frame(*width, 40);
  return View(Color::gray()).frame(FlexibleFrame{.maxWidth = infinity}).frame(std::nullopt, 40);
}

// Frames of every node of the given kind, in the order the host's findAll returns them, so tests
// can pick nodes by position.
std::vector<Rect> frames(const ViewHost& host, NodeKind kind) {
  std::vector<Rect> result;
  for (const auto& node : host.findAll(kind)) result.push_back(node->frame);
  return result;
}

// Spacing is 0, so 320 − 32 = 288 points remain after the fixed key. Each flexible key gets 144:
// the second starts at 32 and the third at 32 + 144 = 176.
TEST(Layout, StackSharesWhatFixedChildrenLeaveAmongFlexibleOnes) {
  ViewHost host(HStack(VerticalAlignment::center, 0, {key(32), key(std::nullopt), key(std::nullopt)}));
  host.layout(Size{320, 40});
  auto keys = host.root()->layoutChildren();
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0]->frame, Rect(0, 0, 32, 40));
  EXPECT_EQ(keys[1]->frame, Rect(32, 0, 144, 40));
  EXPECT_EQ(keys[2]->frame, Rect(176, 0, 144, 40));
}

// Engines share one arena block per thread; an engine made while another
// lives on the same thread (a layout inside a layout) does without it.
TEST(Layout, EnginesAliveTogetherLayOutAlike) {
  auto row = [] {
    return View(HStack(VerticalAlignment::center, 0, {key(32), key(std::nullopt), key(std::nullopt)}));
  };
  ViewHost first(row());
  ViewHost second(row());
  {
    // outer is still alive when inner is made, and outer lays out again after inner has run. inner
    // is destroyed before outer when the block ends, and after is made with neither engine alive.
    LayoutEngine outer;
    outer.layout(*first.root(), Rect(0, 0, 320, 40));
    LayoutEngine inner;
    inner.layout(*second.root(), Rect(0, 0, 320, 40));
    outer.layout(*first.root(), Rect(0, 0, 200, 40));
  }
  LayoutEngine after;
  after.layout(*second.root(), Rect(0, 0, 200, 40));
  // Both rows were last laid out at width 200: 200 − 32 = 168, split in two, gives 84, so the keys
  // start at 0, 32 and 116.
  for (const ViewHost* host : {&first, &second}) {
    auto keys = host->root()->layoutChildren();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0]->frame, Rect(0, 0, 32, 40));
    EXPECT_EQ(keys[1]->frame, Rect(32, 0, 84, 40));
    EXPECT_EQ(keys[2]->frame, Rect(116, 0, 84, 40));
  }
}

TEST(Layout, DefaultSpacingTextAndSpacer) {
  // Fixed metric: 0.6 × 17 points per character, 1.2 × 17 per line.
  ViewHost host(HStack({Text("ab"), Spacer(), Text("c")}));
  // "ab" is 2 × 0.6 × 17 = 20.4 wide and "c" is 10.2. The spacer lets the stack fill all 200
  // points, so it takes what the two texts and the two default gaps leave, and "c" ends at 200.
  host.layout(Size{200, 50});
  auto a = host.findText("ab");
  auto c = host.findText("c");
  auto spacer = host.findAll(NodeKind::spacer).at(0);
  EXPECT_NEAR(a->frame.width(), 20.4, 1e-9);
  EXPECT_NEAR(spacer->frame.width(), 200 - 20.4 - 10.2 - 2 * defaultSpacing, 1e-9);
  EXPECT_NEAR(c->frame.maxX(), 200, 1e-9);
  // One line is 1.2 × 17 = 20.4 high, so the 50-high stack centres it at (50 − 20.4) / 2 = 14.8.
  EXPECT_NEAR(a->frame.height(), 20.4, 1e-9);
  EXPECT_NEAR(a->frame.minY(), (50 - 20.4) / 2, 1e-9) << "a stack of one line, centred";
}

// "abc" is 30.6 by 20.4. Padding 10 on every side makes the node's frame 50.6 by 40.4, with the
// text's content frame 10 points in.
TEST(Layout, PaddingBackgroundAndOverlayFollowTheContent) {
  ViewHost host(Text("abc")
                    .padding(10)
                    .background(Color::red())
                    .overlay(View(Color::blue()).frame(4, 4), Alignment::topTrailing()));
  host.layout(Rect(0, 0, 100, 100));
  auto text = host.findText("abc");
  const double width = 3 * 0.6 * 17 + 20;
  const double height = 1.2 * 17 + 20;
  EXPECT_NEAR(text->frame.width(), width, 1e-9);
  EXPECT_NEAR(text->frame.height(), height, 1e-9);
  EXPECT_NEAR(text->contentFrame.minX(), text->frame.minX() + 10, 1e-9);
  auto background = text->children(NodeRole::background).at(0);
  // frameAt(1) returns one of the node's recorded level frames, or frame itself when fewer levels
  // are recorded.
  EXPECT_EQ(background->frame, text->frameAt(1));
  auto overlay = text->children(NodeRole::overlay).at(0);
  EXPECT_NEAR(overlay->frame.maxX(), text->frame.maxX(), 1e-9);
  EXPECT_NEAR(overlay->frame.minY(), text->frame.minY(), 1e-9);
  EXPECT_NEAR(overlay->frame.width(), 4, 1e-9);
}

// Two 200-wide keys need 400 points in a 300 row. The 100-point excess is split evenly, so the
// first key starts at −50 and the second at 150.
TEST(Layout, OverflowingChildrenSpillOverBothSides) {
  ViewHost host(HStack(VerticalAlignment::center, 0, {key(200), key(200)}));
  host.layout(Size{300, 40});
  auto keys = host.root()->layoutChildren();
  EXPECT_EQ(keys[0]->frame.minX(), -50);
  EXPECT_EQ(keys[1]->frame.minX(), 150);
}

// The text's flexible frame takes the whole 300 width and aligns its content leading at x 0. The
// stack is 20.4 + 4 + 20 + 4 + 10 = 58.4 high and is centred in 100, so it starts at 20.8. The red
// view is leading at x 0, and its offset moves it 5 right and 6 down.
TEST(Layout, FramesOffsetsAndAlignment) {
  ViewHost host(VStack(HorizontalAlignment::leading, 4,
                       {Text("abc").frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading()}),
                        View(Color::red()).frame(20, 20).offset(5, 6), View(Color::blue()).frame(10, 10)}));
  host.layout(Size{300, 100});
  auto text = host.findText("abc");
  EXPECT_EQ(text->frame.width(), 300);
  EXPECT_EQ(text->contentFrame.minX(), 0);
  auto colors = host.findAll(NodeKind::color);
  const double stackTop = (100 - (20.4 + 4 + 20 + 4 + 10)) / 2;
  EXPECT_NEAR(colors[0]->frame.minY(), stackTop + 20.4 + 4 + 6, 1e-9) << "offset moves the frame";
  EXPECT_EQ(colors[0]->frame.minX(), 5) << "leading, then offset";
  EXPECT_NEAR(colors[1]->frame.minY(), stackTop + 20.4 + 4 + 20 + 4, 1e-9) << "not the next view";
}

// layoutChildren flattens ForEachIndex and Group, so the stack sees five keys. The Group's leading
// padding of 5 lands on each of its children, and If(false, …) yields its second view, the 20-wide
// key. The padded keys begin at 125 and 140, so their keys start at 130 and 145.
TEST(Layout, GroupsAndForEachAreLaidOutByTheirContainerWithTheirModifiers) {
  ViewHost host(HStack(VerticalAlignment::top, 0,
                       {ForEachIndex(3, [](std::size_t) { return key(30); }),
                        Group({key(10), If(false, key(99), key(20))}).padding(EdgeSet::leading(), 5)}));
  host.layout(Size{200, 40});
  auto keys = host.root()->layoutChildren();
  ASSERT_EQ(keys.size(), 5u);
  std::vector<double> xs;
  for (const auto& k : keys) xs.push_back(k->frame.minX());
  // 90 + (5 + 10) + (5 + 20) = 130 wide, centred in 200.
  EXPECT_EQ(xs, (std::vector<double>{35, 65, 95, 130, 145}));
}

// The rows take 40 − 4 + 40 = 76 points, and three columns of 30 with spacing 2 take 94. Cells
// fill each column from top to bottom. Row two starts at 36, and each 30-high cell is centred 5
// points down its 40 row, so the cells sit at y 5 and y 41.
TEST(Layout, GridWithFixedRowsAndNegativeSpacingFillsColumnsFromTheTop) {
  std::vector<View> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(View(Color::red()).frame(30, 30));
  ViewHost host(LazyHGrid({GridItem::fixed(40, -4), GridItem::fixed(40)}, VerticalAlignment::center, 2,
                          cells));
  host.layout(Rect(0, 0, 94, 76));
  auto colors = frames(host, NodeKind::color);
  ASSERT_EQ(colors.size(), 5u);
  EXPECT_EQ(host.root()->frame, Rect(0, 0, 94, 76));
  EXPECT_EQ(colors[0], Rect(0, 5, 30, 30));
  EXPECT_EQ(colors[1], Rect(0, 41, 30, 30));
  EXPECT_EQ(colors[2], Rect(32, 5, 30, 30));
  EXPECT_EQ(colors[4], Rect(64, 5, 30, 30));
}

TEST(Layout, ScrollViewContentIsUnboundedAlongItsAxis) {
  std::vector<View> items;
  for (int i = 0; i < 10; ++i) items.push_back(View(Color::red()).frame(50, 20));
  // Ten 50-wide items make 500 × 20 content, centred 10 down in the 40-high view, so the last item
  // starts at 450.
  ViewHost host(ScrollView(Axis::horizontal, false, HStack(VerticalAlignment::center, 0, items)));
  host.layout(Size{200, 40});
  auto scroll = host.root();
  EXPECT_EQ(scroll->frame, Rect(0, 0, 200, 40));
  EXPECT_EQ(scroll->scrollContentSize, (Size{500, 20}));
  auto colors = frames(host, NodeKind::color);
  EXPECT_EQ(colors[9], Rect(450, 10, 50, 20));
  // A new offset takes effect only after setNeedsLayout and relayout. It is clamped to 500 − 200 =
  // 300, which brings the last item's trailing edge to 200.
  scroll->scrollOffset.x = 1000;
  scroll->setNeedsLayout();
  host.relayout();
  EXPECT_EQ(scroll->scrollOffset.x, 300) << "clamped to the content";
  EXPECT_EQ(frames(host, NodeKind::color)[9].maxX(), 200);
}

// 200 cells in two rows of 20, columns 30 apart; cell 100 (column 50) is
// twice as wide as the others. The grid makes the columns in view and those
// within half a row (10) of it.
TEST(Layout, AGridWithACellBuilderMakesTheCellsInViewAsItScrollsAndResizes) {
  // Row one's spacing is 0, so row two starts at y 20. With column spacing 10, the 100 columns of
  // 20 span 100 × 20 + 99 × 10 = 2990 points, or 3010 while the wide column is made.
  ViewHost host(ScrollView(
      Axis::horizontal, false,
      LazyHGrid({GridItem::fixed(20, 0), GridItem::fixed(20)}, VerticalAlignment::center, 10, 200,
                [](std::size_t index) { return ViewId(index); },
                [](std::size_t index) { return View(Color::gray()).frame(index == 100 ? 40 : 20, 20); })));
  // One scroll position: viewport width, offset, the half-open range of cells expected to be made,
  // and the expected content width.
  struct Step {
    double width;
    double offset;
    std::size_t first;
    std::size_t end;
    double contentWidth;  // the wide column counts once it is made
  };
  // At width 100 and offset 0, the columns starting at 0, 30, 60 and 90 are in view, so cells 0 to
  // 7 are made. Going back to offset 0 after 1500 unmakes the wide column, and the content width
  // returns to 2990.
  for (const Step& step : {Step{100, 0, 0, 8, 2990}, Step{100, 1500, 100, 106, 3010}, Step{100, 0, 0, 8, 2990},
                           Step{200, 0, 0, 14, 2990}, Step{200, 2790, 186, 200, 2990}}) {
    SCOPED_TRACE(::testing::Message() << step.width << " wide at " << step.offset);
    host.layout(Size{step.width, 40});
    auto scroll = host.root();
    scroll->scrollOffset.x = step.offset;
    scroll->setNeedsLayout();
    host.relayout();
    // cellCount is non-zero only for a grid with a cell builder, which picks the grid out of the
    // tree.
    auto grid = host.find([](const Node& node) { return node.cellCount() > 0; });
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->cellCount(), 200u);
    EXPECT_EQ(grid->madeCells(), std::make_pair(step.first, step.end));
    EXPECT_EQ(scroll->scrollContentSize.width, step.contentWidth);
    const auto made = host.findAll(NodeKind::color);
    ASSERT_EQ(made.size(), step.end - step.first);
    // Each cell centred in its place (cell 101 in the wide column).
    for (std::size_t k = 0; k < made.size(); ++k) {
      const Rect place = *grid->cellSlot(step.first + k);
      EXPECT_EQ(made[k]->frame, Rect(place.midX() - made[k]->frame.width() / 2, place.minY(), made[k]->frame.width(), 20));
    }
    // Cells not made have their places too: the last one ends the content.
    EXPECT_EQ(grid->cellSlot(199), Rect(step.contentWidth - step.offset - 20, 20, 20, 20));
    // cellIndex scans the id builder over all 200 indices, so it finds cell 150 whether or not
    // that cell is made.
    EXPECT_EQ(grid->cellIndex(ViewId(std::size_t{150})), 150u);
  }
}

// The cells made before stay as they were: the grid still lays out anew.
TEST(Layout, AGridWithACellBuilderMakesACellAddedInView) {
  const auto grid = [](std::size_t count) {
    return LazyHGrid({GridItem::fixed(20)}, VerticalAlignment::center, 10, count,
                     [](std::size_t index) { return ViewId(index); },
                     [](std::size_t) { return View(Color::gray()).frame(20, 20); });
  };
  ViewHost host(grid(3));
  host.layout(Size{200, 20});
  // The new root has four cells, and the fourth must be made. 4 × 20 + 3 × 10 = 110 points centred
  // in 200 start at 45, so the last cell starts at 45 + 90 = 135.
  host.setRootView(grid(4));
  EXPECT_EQ(host.root()->madeCells(), std::make_pair(std::size_t{0}, std::size_t{4}));
  EXPECT_EQ(frames(host, NodeKind::color).back(), Rect(135, 0, 20, 20));  // centred in 200
}

// Padding 10 in the rectangle at (5, 7) leaves 180 × 80 at (15, 17). The red view takes 30 of
// that, so the reader gets the remaining 180 × 50 at (15, 47).
TEST(Layout, GeometryReaderSeesItsFrameInLocalGlobalAndNamedSpaces) {
  std::optional<GeometryProxy> proxy;
  std::vector<Size> sizes;
  ViewHost host(VStack(HorizontalAlignment::center, 0,
                       {View(Color::red()).frame(std::nullopt, 30), GeometryReader([&](const GeometryProxy& p) {
                          proxy = p;
                          sizes.push_back(p.size());
                          return View(Color::blue()).frame(10, 10);
                        })})
                    .padding(10)
                    .coordinateSpace("keyboard"));
  host.layout(Rect(5, 7, 200, 100));
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->frame(CoordinateSpace::global()), Rect(15, 47, 180, 50));
  // Measured from the padded stack's outer origin (5, 7), the reader is at (15 − 5, 47 − 7) = (10,
  // 40).
  EXPECT_EQ(proxy->frame(CoordinateSpace::named("keyboard")), Rect(10, 40, 180, 50));
  EXPECT_EQ(proxy->frame(CoordinateSpace::local()), Rect(0, 0, 180, 50));
  EXPECT_EQ(sizes.back(), (Size{180, 50})) << "evaluated again with its laid-out size";
  auto blue = host.findAll(NodeKind::color).at(1);
  EXPECT_EQ(blue->frame, Rect(15, 47, 10, 10)) << "content at the reader's origin";
}

// Ratio 2 means the width is twice the height. Fit keeps the view inside 100 × 100 as 100 × 50,
// centred at y 25. Fill covers the square as 200 × 100.
TEST(Layout, AspectRatioFitAndFill) {
  ViewHost fit(View(Color::red()).aspectRatio(2, ContentMode::fit));
  fit.layout(Size{100, 100});
  EXPECT_EQ(fit.root()->frame, Rect(0, 25, 100, 50));
  ViewHost fill(View(Color::red()).aspectRatio(2, ContentMode::fill));
  fill.layout(Size{100, 100});
  EXPECT_EQ(fill.root()->frame.size, (Size{200, 100}));
}

// The tap raises the state from 20 to 30. update() evaluates the body again and lays it out, so
// the 30 × 20 view is centred in 100 × 100 at (35, 40).
TEST(Layout, RelaysOutAfterUpdates) {
  struct Growing {
    View body(BodyContext& context) const {
      auto width = context.state<double>(20);
      return Button([width] { width.set(width.get() + 10); }, View(Color::red()).frame(width.get(), 20));
    }
  };
  ViewHost host(Growing{});
  host.layout(Size{100, 100});
  host.findAll(NodeKind::button).at(0)->tap();
  host.update();
  EXPECT_EQ(host.findAll(NodeKind::color).at(0)->frame, Rect(35, 40, 30, 20));
}

// A row of views that change through their own state, each change laid out
// incrementally and compared with a full pass over the same nodes.
struct ChangeSettings {
  double width = 40;
  Color color = Color::gray();
  int count = 2;
  double offset = 0;
  std::string text = "box";
  double textSize = 10;
  std::optional<TextCase> textCase;
  double padding = 0;
  Alignment alignment = Alignment::center();
  bool reversed = false;
  bool framed = false;  // the text in a key's frames: a fixed width, a height of its own
};
using SettingsHandle = std::shared_ptr<std::optional<State<ChangeSettings>>>;

// Each evaluation writes its state handle into the shared settings so the test can change the box
// from outside. The handle stays empty until the first evaluation.
struct ChangingBox {
  SettingsHandle settings;
  View body(BodyContext& context) const {
    auto state = context.state<ChangeSettings>(ChangeSettings{});
    *settings = state;
    const ChangeSettings now = state.get();
    View label = Text(now.text).textCase(now.textCase);
    // When framed, the label gets a flexible full-width frame, then a flexible height with ideal
    // 24, then a fixed width of 50 as the outermost frame.
    if (now.framed) {
      label = std::move(label)
                  .frame(FlexibleFrame{.maxWidth = infinity})
                  .frame(FlexibleFrame{.minHeight = 0, .idealHeight = 24, .maxHeight = infinity})
                  .frame(50, std::nullopt);
    }
    return ZStack(now.alignment, {View(now.color).frame(now.width, 30), label})
        .font(Font::system(now.textSize))
        .padding(now.padding)
        .offset(now.offset, 0);
  }
};

// Items carry ids 0, 1 and so on, and their widths grow by 4. Reversing keeps each id with its
// view, and count 0 leaves the ForEach empty beside the text.
struct ChangingList {
  SettingsHandle settings;
  View body(BodyContext& context) const {
    auto state = context.state<ChangeSettings>(ChangeSettings{});
    *settings = state;
    std::vector<std::pair<ViewId, View>> items;
    for (int i = 0; i < state.get().count; ++i) {
      items.emplace_back(ViewId(i), View(Color::blue()).frame(10 + 4 * i, 10));
    }
    if (state.get().reversed) std::reverse(items.begin(), items.end());
    return Group({Text("list"), ForEach(std::move(items))});
  }
};

// Flattens the tree depth first into one entry per node: its level frames followed by its final
// frame. Two snapshots are equal only if every recorded frame matches.
std::vector<std::vector<Rect>> allFrames(const Node& node) {
  std::vector<std::vector<Rect>> result{{node.levelFrames.begin(), node.levelFrames.end()}};
  result.back().push_back(node.frame);
  for (const auto& child : node.children()) {
    for (auto& frames : allFrames(*child)) result.push_back(std::move(frames));
  }
  return result;
}

// Cases run in order on the same host, so their changes accumulate; for example, the text stays
// framed for the later text cases.
TEST(Layout, IncrementalPassesAfterChangesMatchAFullPass) {
  struct Case {
    const char* name;
    bool ofTheList;
    std::function<void(ChangeSettings&)> change;
  };
  const std::vector<Case> cases{
      {"same size, new colour: laid out in place", false, [](auto& s) { s.color = Color::red(); }},
      {"wider: the siblings move", false, [](auto& s) { s.width = 80; }},
      {"narrower again", false, [](auto& s) { s.width = 20; }},
      {"moved by an offset: its frame moves", false, [](auto& s) { s.offset = 7; }},
      {"new text", false, [](auto& s) { s.text = "a longer box"; }},
      {"larger font from the environment", false, [](auto& s) { s.textSize = 16; }},
      {"upper case from the environment", false, [](auto& s) { s.textCase = TextCase::uppercase; }},
      {"padding", false, [](auto& s) { s.padding = 5; }},
      {"the text in frames of its own", false, [](auto& s) { s.framed = true; }},
      {"new text inside its frames", false, [](auto& s) { s.text = "BOX"; }},
      {"a text wider than its frames", false, [](auto& s) { s.text = "a much wider text"; }},
      {"stack alignment", false, [](auto& s) { s.alignment = Alignment::topLeading(); }},
      {"one more item in a ForEach", true, [](auto& s) { s.count = 3; }},
      {"items in reverse order", true, [](auto& s) { s.reversed = true; }},
      {"no items", true, [](auto& s) { s.count = 0; }},
  };
  // These handles are filled by the first body evaluation, during the layout below, and must not
  // be dereferenced before it.
  auto box = std::make_shared<std::optional<State<ChangeSettings>>>();
  auto list = std::make_shared<std::optional<State<ChangeSettings>>>();
  ViewHost host(VStack({HStack(VerticalAlignment::center, 4,
                               {Text("left"), ChangingBox{box}, HStack({ChangingList{list}}), Text("right")}),
                        Text("below")}));
  host.layout(Size{300, 80});
  for (const auto& c : cases) {
    auto& state = c.ofTheList ? **list : **box;
    auto next = state.get();
    c.change(next);
    state.set(next);
    // update() evaluates the changed view and lays it out incrementally. The snapshot is taken
    // before the full pass rewrites the frames.
    host.update();
    const auto incremental = allFrames(*host.root());
    // A full relayout with incremental layout off gives the reference frames. Incremental layout
    // is then switched back on and relaid out, so the next case starts from it.
    host.setIncrementalLayout(false);
    host.relayout();
    EXPECT_EQ(incremental, allFrames(*host.root())) << c.name;
    host.setIncrementalLayout(true);
    host.relayout();
  }
}

}  // namespace
}  // namespace platform::ui
