/*
 * Tests the emoji grid: its rows and height from the style, how a style is fitted to a short
 * height, the order and spacing of cells, that taps and presses reach the action handler and the
 * input callout, the accessibility names, and the closure button. The Grid fixture puts the
 * keyboard in a horizontal scroll view in the input callout's coordinate space and lays it out at
 * 390 by 300. The picture tests draw with real fonts. They check that a dragged grid draws what a
 * grid placed at the same offset draws, and that every emoji comes out in colour.
 */
#include "keyloom/views/EmojiKeyboard.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "keyloom/services/DisabledCalloutActionProvider.h"
#include "keyloom/state/EmojiCategory.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/PangoTextMetrics.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/UI.h"
#include "testing/EmojiKeyboardTesting.h"
#include "testing/SurfaceDifference.h"

namespace keyloom {
namespace {

namespace ui = platform::ui;

platform::Point center(const platform::Rect& r) { return {r.midX(), r.midY()}; }
using ::testing::ElementsAre;

// Builds the emoji list from literal texts in the given order.
std::vector<Emoji> emojis(std::initializer_list<const char*> texts) {
  std::vector<Emoji> result;
  for (const char* text : texts) result.emplace_back(text);
  return result;
}

struct Grid {
  std::shared_ptr<RecordingEmojiActionHandler> handler = std::make_shared<RecordingEmojiActionHandler>();
  // The action callouts use a provider that offers none; the input callout context is enabled, so
  // a press shows the input callout.
  std::shared_ptr<KeyboardCalloutContext> callouts = std::make_shared<KeyboardCalloutContext>(
      std::make_shared<ActionCalloutContext>(handler, std::make_shared<DisabledCalloutActionProvider>()),
      std::make_shared<InputCalloutContext>(true));
  std::unique_ptr<ui::ViewHost> host;

  explicit Grid(std::vector<Emoji> list, EmojiKeyboardStyle style = EmojiKeyboardStyle::standardPhonePortrait()) {
    // The scroll view carries the input callout's coordinate space, so the callout's button frame
    // and the cell frames are measured in the same space.
    host = std::make_unique<ui::ViewHost>(
        ui::ScrollView(ui::Axis::horizontal, false, ui::View(EmojiKeyboard(std::move(list), handler, callouts, style)))
            .coordinateSpace(InputCalloutContext::coordinateSpace()));
    host->layout(platform::Size{390, 300});
  }

  // Cells are matched by the emoji text attached to their node, which is the emoji's id.
  std::shared_ptr<ui::Node> cell(const std::string& emoji) const {
    return host->find([&](const ui::Node& node) {
      auto id = node.attached<std::string>();
      return id && *id == emoji;
    });
  }
  std::shared_ptr<ui::Node> grid() const { return host->findAllOfType<EmojiKeyboard>().at(0); }
};

// The standard portrait style has five rows of 40; a spacing of −2 comes from the style's vertical
// spacing less 8, so that spacing is 6.
TEST(EmojiKeyboardTest, RowsComeFromTheStyle) {
  const auto& style = EmojiKeyboardStyle::standardPhonePortrait();
  EmojiKeyboard keyboard({}, nullptr, nullptr, style);
  ASSERT_EQ(keyboard.rows().size(), 5u);
  for (const auto& row : keyboard.rows()) {
    EXPECT_EQ(row.kind, ui::GridItem::Kind::fixed);
    EXPECT_DOUBLE_EQ(row.minimum, 40);
    EXPECT_EQ(row.spacing, -2);
  }
}

TEST(EmojiKeyboardTest, GridHeightIsTotalHeightLessEight) {
  struct Case {
    EmojiKeyboardStyle style;
    double height;
  };
  for (const auto& c : {Case{EmojiKeyboardStyle::standardPhonePortrait(), 192},
                        Case{EmojiKeyboardStyle::standardPhoneLandscape(), 112},
                        Case{EmojiKeyboardStyle::standardPadPortrait(), 193},
                        Case{EmojiKeyboardStyle::standardLargePadLandscape(), 352}}) {
    Grid filled(emojis({"😀", "😁", "😂"}), c.style);
    // Filled and empty grids get the same height, so the frame comes from the style alone and not
    // from the cells.
    EXPECT_DOUBLE_EQ(filled.grid()->frame.height(), c.height);
    Grid empty({}, c.style);
    EXPECT_DOUBLE_EQ(empty.grid()->frame.height(), c.height);
  }
}

// Five rows of 40 overlapping by 2 need 192 points, four 154, one 40.
TEST(EmojiKeyboardTest, AShortGridKeepsTheRowsThatFitWholeAndShrinksItsLastOne) {
  struct Case {
    double height;
    int rows;
    double itemSize;
    double fontSize;
  };
  // 191 is one short of the 192 that five rows need, so four rows remain. At 40 one row fits
  // exactly and is unchanged. At 20 the scale is 20/40 = 0.5, so the item becomes 20 and the font
  // 33 × 0.5 = 16.5.
  for (const auto& c : {Case{400, 5, 40, 33}, Case{192, 5, 40, 33}, Case{191, 4, 40, 33}, Case{154, 4, 40, 33},
                        Case{153, 3, 40, 33}, Case{40, 1, 40, 33}, Case{20, 1, 20, 16.5}}) {
    SCOPED_TRACE(c.height);
    const auto fitted = EmojiKeyboard::fitting(EmojiKeyboardStyle::standardPhonePortrait(), c.height);
    EXPECT_EQ(fitted.rows, c.rows);
    EXPECT_DOUBLE_EQ(fitted.itemSize, c.itemSize);
    EXPECT_DOUBLE_EQ(fitted.itemFont.pointSize(), c.fontSize);
  }
}

TEST(EmojiKeyboardTest, CellsFillColumnsTopToBottomWithTheStyleSpacing) {
  Grid grid(emojis({"😀", "😁", "😂", "🤣", "😃", "😄", "😅"}));
  auto first = grid.cell("😀");
  auto second = grid.cell("😁");
  auto sixth = grid.cell("😄");
  ASSERT_TRUE(first && second && sixth);
  // Rows of 40 that overlap by 2 points: one row every 38 points.
  EXPECT_DOUBLE_EQ(second->frame.minX(), first->frame.minX());
  EXPECT_DOUBLE_EQ(second->frame.midY() - first->frame.midY(), 38);
  // The first row's centre is half an item, 20 points, below the top of the grid.
  EXPECT_DOUBLE_EQ(first->frame.midY() - grid.grid()->frame.minY(), 20);
  // With five rows, the sixth emoji starts the second column, level with the first.
  EXPECT_DOUBLE_EQ(sixth->frame.minY(), first->frame.minY());
  EXPECT_DOUBLE_EQ(sixth->frame.minX() - first->frame.maxX(), 10);
  // The horizontal padding puts the first column one default padding in from the left.
  EXPECT_DOUBLE_EQ(first->frame.minX(), ui::defaultPadding);
}

TEST(EmojiKeyboardTest, TapOnACellReachesTheHandlerAsThatEmoji) {
  Grid grid(emojis({"😀", "😁"}));
  auto cell = grid.cell("😁");
  auto touch = grid.host->touches().down(center(cell->frame));
  grid.host->touches().up(touch);
  platform::MainQueue::main().runUntilIdle();
  const auto gestures = grid.handler->gestures();
  // Other gestures may come along with press and release, but exactly one release must arrive, and
  // every call must carry the tapped emoji.
  EXPECT_THAT(gestures, ::testing::IsSupersetOf({"press", "release"}));
  EXPECT_EQ(std::count(gestures.begin(), gestures.end(), "release"), 1);
  for (const auto& call : grid.handler->calls) EXPECT_EQ(call.action, KeyboardAction::emoji(Emoji("😁")));
}

TEST(EmojiKeyboardTest, CellsCarryTheEmojiNames) {
  // Text that is not UTF-8 has no Unicode name nor identifier.
  Grid grid(emojis({"😀", "\xff"}));
  auto items = grid.host->findAllOfType<EmojiKeyboardItem>();
  ASSERT_EQ(items.size(), 2u);
  // A UTF-8 emoji gets its Unicode name as the label; the invalid text gets empty strings rather
  // than no value.
  EXPECT_EQ(items[0]->accessibilityLabel(), std::optional<std::string>("Grinning Face"));
  EXPECT_EQ(items[0]->accessibilityIdentifier(), Emoji("😀").unicodeIdentifier());
  EXPECT_EQ(items[1]->accessibilityLabel(), std::optional<std::string>(""));
  EXPECT_EQ(items[1]->accessibilityIdentifier(), std::optional<std::string>(""));
}

TEST(EmojiKeyboardTest, APressedEmojiShowsTheInputCalloutOverItsCell) {
  Grid grid(emojis({"😀", "😁"}));
  auto cell = grid.cell("😁");
  auto touch = grid.host->touches().down(center(cell->frame));
  // While the finger is down, the input callout is active with the pressed emoji and the exact
  // frame of its cell.
  const auto& input = *grid.callouts->input();
  EXPECT_EQ(input.input(), std::optional<std::string>("😁"));
  EXPECT_TRUE(input.isActive());
  EXPECT_EQ(input.buttonFrame.get(), cell->frame);
  grid.host->touches().up(touch);
  platform::MainQueue::main().advance(1);
  platform::MainQueue::main().runUntilIdle();
  EXPECT_FALSE(grid.callouts->input()->isActive());
}

TEST(EmojiKeyboardTest, WithoutCalloutContextCellsStillType) {
  auto handler = std::make_shared<RecordingEmojiActionHandler>();
  // A null callout context disables the callouts but not the gestures that reach the handler.
  ui::ViewHost host(ui::View(EmojiKeyboard(emojis({"🐻"}), handler, nullptr,
                                           EmojiKeyboardStyle::standardPhonePortrait())));
  host.layout(platform::Size{390, 300});
  auto cell = host.findAttached(std::string("🐻"));
  ASSERT_TRUE(cell);
  host.touches().tap(center(cell->frame));
  platform::MainQueue::main().runUntilIdle();
  EXPECT_THAT(handler->gestures(), ::testing::IsSupersetOf({"press", "release"}));
}

TEST(EmojiKeyboardTest, ButtonVariantCallsItsClosure) {
  std::vector<std::string> tapped;
  ui::ViewHost host(ui::View(EmojiKeyboardButton(Emoji("🐻"), EmojiKeyboardStyle::standardPhonePortrait(),
                                                 [&](const Emoji& emoji) { tapped.push_back(emoji.char_()); })));
  host.layout(platform::Size{100, 100});
  // The button is tapped directly, which calls the closure with the emoji it was given.
  host.findAll(ui::NodeKind::button).at(0)->tap();
  EXPECT_THAT(tapped, ElementsAre("🐻"));
}

std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(const ui::ViewHost& host) {
  // A 390 by 300 surface painted white, so pixels outside the drawn views agree between two
  // pictures.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 390, 300);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  ui::Renderer(cr).draw(*host.root());
  cairo_destroy(cr);
  // Flushing before the pixels are read makes all drawing reach the surface; the unique_ptr
  // destroys it on scope exit.
  cairo_surface_flush(surface);
  return {surface, &cairo_surface_destroy};
}

// The grid makes only the cells in view. Dragged anywhere, it draws what a
// grid shown there at once draws, and ends where the last emoji does.
TEST(EmojiKeyboardPicture, ADraggedGridDrawsWhatAGridShownThereDraws) {
  const std::vector<Emoji> smileys = keyloom::emojis(EmojiCategory::smileys);
  Grid dragged(smileys);
  dragged.host->setFontMetrics(ui::PangoTextMetrics::shared());
  const auto scroll = emojiGrid(*dragged.host);
  // Every column as wide as the first: the content spans all of them.
  const double cell = dragged.cell(smileys.front().id())->frame.width();
  // Five rows per column: seven emojis would give ceil(7/5) = 2 columns.
  const double columns = std::ceil(static_cast<double>(smileys.size()) / 5);
  // Content width is a padding on each side, plus every column, plus 10 between neighbours, for
  // example 2p + 2c + 10 for two columns.
  EXPECT_DOUBLE_EQ(scroll->scrollContentSize.width, 2 * ui::defaultPadding + columns * cell + (columns - 1) * 10);
  // The drags follow one another on the same host, so the offsets add up; after −6000 the grid is
  // at its end, and then 700 drags it back.
  for (const double dx : {-150.0, -1000.0, -6000.0, 700.0}) {
    const platform::Point start{200, 100};
    auto touch = dragged.host->touches().down(start);
    // Four intermediate moves make the gesture a drag and not a tap.
    for (int step = 1; step <= 4; ++step) dragged.host->touches().move(touch, {start.x + dx * step / 4, start.y});
    dragged.host->touches().up(touch, {start.x + dx, start.y});
    platform::MainQueue::main().runUntilIdle();
    const double offset = scroll->scrollOffset.x;
    SCOPED_TRACE(offset);

    // A fresh grid is set straight to the dragged offset and laid out again, with no gesture in
    // between.
    Grid shown(smileys);
    shown.host->setFontMetrics(ui::PangoTextMetrics::shared());
    emojiGrid(*shown.host)->scrollOffset.x = offset;
    emojiGrid(*shown.host)->setNeedsLayout();
    shown.host->relayout();
    EXPECT_EQ(madeEmojiCells(*shown.host), madeEmojiCells(*dragged.host));
    // Whatever shows is made.
    const auto cells = emojiCells(*dragged.host);
    const auto [first, end] = cells->madeCells();
    for (std::size_t index = 0; index < smileys.size(); ++index) {
      const platform::Rect place = *cells->cellSlot(index);
      // Slots wholly outside the scroll view's frame are skipped; any slot that shows even partly
      // must lie in the made range.
      if (place.maxX() <= scroll->frame.minX() || place.minX() >= scroll->frame.maxX()) continue;
      EXPECT_TRUE(index >= first && index < end) << smileys[index] << " shows but is not made";
    }
    EXPECT_EQ(testing::differingPixels(picture(*dragged.host).get(), picture(*shown.host).get()), 0);
    // Once the grid is at its end, the last cell ends one default padding before the scroll view's
    // right edge.
    if (dx == -6000) {
      const auto last = dragged.cell(smileys.back().id());
      ASSERT_TRUE(last);
      EXPECT_DOUBLE_EQ(last->frame.maxX() + ui::defaultPadding, scroll->frame.maxX());
    }
  }
}

// A text glyph takes the colour of the text; a colour emoji keeps its own. So
// a cell drawn once in red and once in blue shows the same pixels exactly
// when its emoji comes from the colour emoji font.
TEST(EmojiKeyboardPicture, EveryEmojiOfEveryCategoryIsDrawnInColour) {
  const EmojiKeyboardStyle style = EmojiKeyboardStyle::standardPhonePortrait();
  for (const EmojiCategory category : allCases<EmojiCategory>()) {
    // Frequent is skipped: its contents depend on which emojis were used.
    if (category == EmojiCategory::frequent) continue;
    const std::string name(rawValue(category));
    SCOPED_TRACE(name);
    const std::vector<Emoji> list = keyloom::emojis(category);
    // The column count uses style.rows, so the width below leaves room for every column.
    const double columns = std::ceil(static_cast<double>(list.size()) / style.rows);
    // Wide enough that every column is built and drawn.
    const platform::Size size{
        columns * (style.itemSize + style.horizontalItemSpacing) + 2 * ui::defaultPadding,
        EmojiKeyboard::height(style)};
    std::vector<platform::Rect> cells;
    auto render = [&](const ui::Color& color) {
      // No handler or callouts are needed to draw; the foreground colour is the only difference
      // between the two renders.
      ui::ViewHost host(ui::View(EmojiKeyboard(list, nullptr, nullptr, style)).foregroundColor(color));
      host.setFontMetrics(ui::PangoTextMetrics::shared());
      host.layout(size);
      // Cell frames are recorded from the first render only; both renders lay out at the same
      // size.
      if (cells.empty()) {
        for (const Emoji& emoji : list) {
          const auto cell = host.findAttached(emoji.id());
          cells.push_back(cell ? cell->frame : platform::Rect());
        }
      }
      // Named by process: other test runs on the machine share the folder.
      const auto path = std::filesystem::path(::testing::TempDir()) /
                        ("keyloom-emoji-colour-" + name + "-" + std::to_string(getpid()) + ".png");
      ui::renderPNG(host, path.string(), 1);
      std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
          cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
      std::filesystem::remove(path);
      return picture;
    };
    const auto red = render(ui::Color::red());
    const auto blue = render(ui::Color::blue());
    // A PNG that fails to load gives an error surface, which would make every pixel comparison
    // meaningless.
    ASSERT_EQ(cairo_surface_status(red.get()), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(blue.get()), CAIRO_STATUS_SUCCESS);
    for (std::size_t index = 0; index < list.size(); ++index) {
      // An empty rect means the emoji got no made cell in the first render.
      ASSERT_FALSE(cells[index].isNull()) << list[index] << " has no cell";
      EXPECT_EQ(testing::differingPixelsIn(red.get(), blue.get(), cells[index]), 0)
          << list[index] << " is drawn as text";
      // The grid takes the columns it has not made to be as wide as those it
      // made: exact while every emoji is as wide as the others.
      EXPECT_EQ(cells[index].width(), cells[0].width()) << list[index] << " is wider or narrower";
    }
  }
}

}  // namespace
}  // namespace keyloom
