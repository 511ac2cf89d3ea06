/*
 * Tests the emoji keyboard with its category menu. Each test builds it in a host laid out at 390
 * by 300 and drains the main queue before checking anything. The tests cover which category shows
 * first, how a value stored under the keyboard's defaults key is restored or ignored, and how an
 * initial selection overrides it. They also check that tapping a category button shows, marks and
 * stores it, and that the ABC, backspace and emoji keys reach the handler. All tests share
 * UserDefaults::standard(), so a value stored in one test can still be there in a later one.
 */
#include "keyloom/views/EmojiCategoryKeyboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "keyloom/appearance/StandardKeyboardAppearance.h"
#include "keyloom/state/MostRecentEmojiProvider.h"
#include "keyloom/views/EmojiKeyboard.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/PangoTextMetrics.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/UI.h"
#include "testing/EmojiKeyboardTesting.h"

#include <filesystem>

namespace keyloom {
namespace {

namespace ui = platform::ui;
using platform::UserDefaults;

// Touches land at the node's midpoint, so each tap falls inside its target.
platform::Point center(const platform::Rect& r) { return {r.midX(), r.midY()}; }

// An appearance that has no text for any key.
class TextlessAppearance : public StandardKeyboardAppearance {
 public:
  using StandardKeyboardAppearance::StandardKeyboardAppearance;
  // With no text from the appearance, the keyboard has to supply its own ABC label.
  std::optional<std::string> buttonText(const KeyboardAction&) const override { return std::nullopt; }
};

// Casts every index of the raw-value name table to the enum, which assumes the categories are
// numbered 0 to count−1 in table order.
std::vector<EmojiCategory> allCategories() {
  std::vector<EmojiCategory> result;
  for (std::size_t i = 0; i < RawValueTable<EmojiCategory>::names.size(); ++i) {
    result.push_back(static_cast<EmojiCategory>(i));
  }
  return result;
}

// The fixture keeps the handler and context alive for as long as the host that uses them.
struct Keyboard {
  std::shared_ptr<RecordingEmojiActionHandler> handler = std::make_shared<RecordingEmojiActionHandler>();
  std::shared_ptr<KeyboardContext> context = std::make_shared<KeyboardContext>();
  std::unique_ptr<ui::ViewHost> host;

  explicit Keyboard(std::optional<EmojiCategory> initial = std::nullopt,
                    std::shared_ptr<const KeyboardAppearance> appearance = nullptr) {
    // Without a given appearance, the standard one is built on this fixture's own context.
    if (!appearance) appearance = std::make_shared<StandardKeyboardAppearance>(context);
    host = std::make_unique<ui::ViewHost>(ui::View(EmojiCategoryKeyboard(
        initial, allCategories(), handler, context, nullptr, appearance, EmojiKeyboardStyle::standardPhonePortrait())));
    host->layout(platform::Size{390, 300});
    // Draining the queue lets work the first layout queued, such as restoring the stored category,
    // finish before the test looks.
    platform::MainQueue::main().runUntilIdle();
  }

  // A category counts as shown when its title appears as text in the tree.
  bool shows(EmojiCategory category) const { return host->findText(std::string(title(category))) != nullptr; }
  std::optional<std::string> stored() const {
    return UserDefaults::standard().string(EmojiCategoryKeyboard::defaultsKey());
  }
  // Category buttons are found by the category attached to their node.
  std::shared_ptr<ui::Node> categoryButton(EmojiCategory category) const { return host->findAttached(category); }
  void tap(const std::shared_ptr<ui::Node>& node) {
    auto touch = host->touches().down(center(node->frame));
    host->touches().up(touch);
    // The queue is drained after the release so that the handler calls and the category change
    // have happened when tap returns.
    platform::MainQueue::main().runUntilIdle();
  }
};

// The grid has every emoji of the category, and has made the first ones,
// those in view, in order.
void expectCellsOf(const ui::ViewHost& host, EmojiCategory category) {
  // The cell count has to match the whole category, while the made cells must number more than 20
  // but fewer than all of them. So the grid has built only the cells in view, and their ids must
  // be the category's first emojis in order.
  const auto all = emojis(category);
  const auto grid = emojiCells(host);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->cellCount(), all.size());
  const auto made = madeEmojiCells(host);
  ASSERT_GT(made.size(), 20u);
  ASSERT_LT(made.size(), all.size());
  for (std::size_t index = 0; index < made.size(); ++index) EXPECT_EQ(made[index], all[index].id());
}

TEST(EmojiCategoryKeyboardTest, FirstAppearanceShowsSmileysAndStoresNothing) {
  Keyboard keyboard;
  EXPECT_TRUE(keyboard.shows(EmojiCategory::smileys));
  EXPECT_FALSE(keyboard.stored());
  expectCellsOf(*keyboard.host, EmojiCategory::smileys);
}

// No emoji has been used, so the stored "frequent" is not offered: the keyboard falls back to
// smileys and has no frequent button.
TEST(EmojiCategoryKeyboardTest, FrequentIsOfferedOnlyOnceAnEmojiWasUsed) {
  UserDefaults::standard().set(EmojiCategoryKeyboard::defaultsKey(), std::string("frequent"));
  Keyboard keyboard;
  EXPECT_TRUE(keyboard.shows(EmojiCategory::smileys));
  EXPECT_EQ(keyboard.categoryButton(EmojiCategory::frequent), nullptr);
  auto categoryButtons = keyboard.host->findAll([](const ui::Node& node) { return node.attached<EmojiCategory>(); });
  // Every node with an EmojiCategory attached is a category button, so this counts the offered
  // categories without frequent.
  EXPECT_EQ(categoryButtons.size(), 8u);
}

TEST(EmojiCategoryKeyboardTest, StoredFrequentIsShownOnceAnEmojiWasUsed) {
  // Registering one emoji is what makes frequent an offered category, and its grid then holds only
  // that emoji.
  MostRecentEmojiProvider().registerEmoji(Emoji("\U0001F43B"));
  UserDefaults::standard().set(EmojiCategoryKeyboard::defaultsKey(), std::string("frequent"));
  Keyboard keyboard;
  EXPECT_TRUE(keyboard.shows(EmojiCategory::frequent));
  EXPECT_EQ(keyboard.host->findAllOfType<EmojiKeyboardItem>().size(), 1u);
}

TEST(EmojiCategoryKeyboardTest, StoredValuesThatAreNoOfferedCategoryFallBackToSmileys) {
  // Both a stored integer and a string that names no category are ignored, and smileys shows.
  for (auto value : {UserDefaults::Value(std::int64_t{3}), UserDefaults::Value(std::string("plants"))}) {
    UserDefaults::standard().set(EmojiCategoryKeyboard::defaultsKey(), value);
    Keyboard keyboard;
    EXPECT_TRUE(keyboard.shows(EmojiCategory::smileys));
  }
}

TEST(EmojiCategoryKeyboardTest, InitialSelectionWinsAndIsStored) {
  UserDefaults::standard().set(EmojiCategoryKeyboard::defaultsKey(), std::string("animals"));
  // The explicit flags selection wins over the stored "animals" and replaces it in the defaults.
  Keyboard keyboard(EmojiCategory::flags);
  EXPECT_TRUE(keyboard.shows(EmojiCategory::flags));
  EXPECT_EQ(keyboard.stored(), "flags");
}

// The inner block destroys the first keyboard before `again` is built, so the second keyboard can
// only learn "animals" from the defaults.
TEST(EmojiCategoryKeyboardTest, TappingACategoryShowsItMarksItAndIsRestoredNextTime) {
  {
    Keyboard keyboard;
    auto bear = keyboard.categoryButton(EmojiCategory::animals);
    ASSERT_NE(bear, nullptr);
    keyboard.tap(bear);
    EXPECT_TRUE(keyboard.shows(EmojiCategory::animals));
    EXPECT_EQ(keyboard.stored(), "animals");
    expectCellsOf(*keyboard.host, EmojiCategory::animals);
    auto filled = [&](EmojiCategory category) {
      // Each category button has one colour node; the selected button's node holds the style's
      // selected colour, and the others hold clear.
      auto colour = keyboard.categoryButton(category)->find([](const ui::Node& node) {
        return node.kind() == ui::NodeKind::color;
      });
      return colour->content<ui::ColorContent>()->color;
    };
    EXPECT_EQ(filled(EmojiCategory::animals), EmojiKeyboardStyle::standardPhonePortrait().selectedCategoryColor);
    EXPECT_EQ(filled(EmojiCategory::smileys), ui::Color::clear());
  }
  Keyboard again;
  EXPECT_TRUE(again.shows(EmojiCategory::animals));
}

TEST(EmojiCategoryKeyboardTest, AbcKeyTextComesFromTheAppearanceElseAbc) {
  Keyboard standard;
  auto context = std::make_shared<KeyboardContext>();
  Keyboard textless(std::nullopt, std::make_shared<TextlessAppearance>(context));
  // With the textless appearance, the label falls back to the literal "ABC".
  EXPECT_NE(textless.host->findText("ABC"), nullptr);
  // A menu with the standard appearance works out the label that the standard keyboard is expected
  // to show.
  auto menu = EmojiCategoryKeyboardMenu(ui::Binding<EmojiCategory>::constant(EmojiCategory::smileys), allCategories(),
                                        context, nullptr, std::make_shared<StandardKeyboardAppearance>(context),
                                        EmojiKeyboardStyle::standardPhonePortrait());
  EXPECT_NE(standard.host->findText(menu.abcText()), nullptr);
}

TEST(EmojiCategoryKeyboardTest, AbcAndBackspaceKeysReachTheHandler) {
  Keyboard keyboard;
  keyboard.tap(keyboard.host->findByAccessibilityIdentifier("emoji.abc"));
  keyboard.tap(keyboard.host->findByAccessibilityIdentifier("emoji.backspace"));
  std::vector<KeyboardAction> released;
  for (const auto& call : keyboard.handler->calls) {
    // Only release calls are kept, so the press gestures of the same taps don't interleave in the
    // list.
    if (call.gesture == "release") released.push_back(call.action);
  }
  // The ABC key switches to the lowercased alphabetic keyboard, and the backspace key sends
  // backspace, in tap order.
  EXPECT_THAT(released, ::testing::ElementsAre(
                            KeyboardAction::keyboardType(KeyboardType::alphabetic(KeyboardCase::lowercased)),
                            KeyboardAction::backspace()));
}

TEST(EmojiCategoryKeyboardTest, TapOnAnEmojiCellReachesTheHandler) {
  Keyboard keyboard;
  // Index 0 is the first made item, which must be the first emoji of smileys.
  auto first = keyboard.host->findAllOfType<EmojiKeyboardItem>().at(0);
  keyboard.tap(first);
  ASSERT_FALSE(keyboard.handler->calls.empty());
  EXPECT_EQ(keyboard.handler->calls.back().action, KeyboardAction::emoji(emojis(EmojiCategory::smileys).front()));
}

TEST(EmojiCategoryKeyboardTest, RendersWithRealFontsWithoutMissingGlyphs) {
  Keyboard keyboard;
  // Real font metrics replace the test metrics, so a fresh layout is needed before rendering.
  keyboard.host->setFontMetrics(ui::PangoTextMetrics::shared());
  keyboard.host->layout(platform::Size{390, 260});
  const auto path = std::filesystem::temp_directory_path() / "emoji-category-keyboard.png";
  // Renders at scale 2 on a light grey background; the report counts glyphs the fonts could not
  // draw.
  const auto report = ui::renderPNG(*keyboard.host, path.string(), 2, ui::Color::white(0.82));
  EXPECT_EQ(report.unknownGlyphs, 0);
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace keyloom
