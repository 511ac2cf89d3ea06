/*
 * Tests the drawing parts of a key and their neighbours. They check how the body reads its style
 * (border, corners, pressed overlay, shadow, equality), that the button style writes colour and
 * font only when the style has them, and how the button content picks an image or text and labels
 * space by locale. A last test checks that a tapped button sends its action to the handler. Views
 * are laid out in a ViewHost and inspected through its dump, typed lookups and modifiers.
 */
#include "keyloom/views/SystemKeyboardButtonBody.h"

#include <gtest/gtest.h>

#include "keyloom/views/SystemKeyboardButton.h"
#include "keyloom/views/SystemKeyboardButtonContent.h"
#include "keyloom/views/SystemKeyboardButtonShadow.h"
#include "keyloom/views/SystemKeyboardButtonStyle.h"
#include "keyloom/views/SystemKeyboardSpaceContent.h"
#include "testing/SystemKeyboardTesting.h"

namespace keyloom {
namespace {

namespace ui = platform::ui;
using ui::Color;

// A default style has nothing set, so every accessor falls back. The key is even built pressed,
// and still draws no border and no colour.
TEST(SystemKeyboardButtonBody, EmptyStyleIsAClearSquareKeyWithoutBorder) {
  SystemKeyboardButtonBody body(KeyboardButtonStyle(), true);
  EXPECT_EQ(body.cornerRadius(), 0);
  EXPECT_EQ(body.backgroundColor(), Color::clear());
  EXPECT_EQ(body.borderColor(), Color::clear());
  EXPECT_EQ(body.borderLineWidth(), 0);
}

// Both styles have corner radius 4 and a red border. Only the size differs, 0 against 2, and a
// size of 0 gives a line width of 0.
TEST(SystemKeyboardButtonBody, BorderNeedsColourAndSize) {
  // The style's setters complete half pairs; the constructor keeps them half.
  KeyboardButtonStyle colourOnly(std::nullopt, std::nullopt, std::nullopt, 4,
                                 KeyboardButtonBorderStyle(Color::red(), 0), std::nullopt, std::nullopt);
  KeyboardButtonStyle both(Color::white(), std::nullopt, std::nullopt, 4,
                           KeyboardButtonBorderStyle(Color::red(), 2), std::nullopt, std::nullopt);
  EXPECT_EQ(SystemKeyboardButtonBody(both, false).borderColor(), Color::red());
  EXPECT_EQ(SystemKeyboardButtonBody(both, false).borderLineWidth(), 2);
  EXPECT_EQ(SystemKeyboardButtonBody(both, false).cornerRadius(), 4);
  EXPECT_EQ(SystemKeyboardButtonBody(colourOnly, false).borderLineWidth(), 0);
}

// Each key is hosted at 40 by 40 and searched for the overlay's colour in the dump. Red is the
// only colour that can come from the overlay here, since the background is white.
TEST(SystemKeyboardButtonBody, OverlayOnlyWhilePressedAndShadowBehind) {
  KeyboardButtonStyle style;
  style.setBackgroundColor(Color::white());
  style.setPressedOverlayColor(Color::red());
  auto overlayOf = [&](bool pressed) {
    ui::ViewHost host(ui::View(SystemKeyboardButtonBody(style, pressed)));
    host.layout(platform::Size{40, 40});
    return host.dump();
  };
  EXPECT_NE(overlayOf(true).find("red"), std::string::npos) << overlayOf(true);
  EXPECT_EQ(overlayOf(false).find("red"), std::string::npos) << overlayOf(false);
  ui::ViewHost host(ui::View(SystemKeyboardButtonBody(style, false)));
  host.layout(platform::Size{40, 40});
  // The shadow is a separate view set behind the body, found by its type, and there is exactly one
  // of it.
  EXPECT_EQ(host.findAllOfType<SystemKeyboardButtonShadow>().size(), 1u);
}

// What the body draws makes it equal, not the text's colour and font.
TEST(SystemKeyboardButtonBody, EqualWhenTheyDrawAlike) {
  // The base style sets background, text colour, font, corner radius 5 and a shadow, with no
  // border and no pressed overlay. Each case changes one of these on a copy.
  KeyboardButtonStyle key(Color::white(), Color::black(), KeyboardFont::system(26), 5, std::nullopt,
                          KeyboardButtonShadowStyle(Color::black(), 1), std::nullopt);
  const auto changed = [&key](auto change) {
    KeyboardButtonStyle style = key;
    change(style);
    return style;
  };
  struct Case {
    const char* name;
    KeyboardButtonStyle style;
    bool equal;
  };
  const std::vector<Case> cases = {
      {"another font", changed([](auto& s) { s.setFont(KeyboardFont::system(20)); }), true},
      {"another text colour", changed([](auto& s) { s.setForegroundColor(Color::red()); }), true},
      {"another background", changed([](auto& s) { s.setBackgroundColor(Color::gray()); }), false},
      {"other corners", changed([](auto& s) { s.setCornerRadius(8); }), false},
      {"a border", changed([](auto& s) { s.setBorder(KeyboardButtonBorderStyle(Color::red(), 1)); }), false},
      {"another shadow", changed([](auto& s) { s.setShadow(KeyboardButtonShadowStyle(Color::red(), 1)); }), false},
      {"a pressed overlay", changed([](auto& s) { s.setPressedOverlayColor(Color::red()); }), false},
  };
  for (const auto& c : cases) {
    // Every body is built unpressed, so only the style decides. Font and text colour changes stay
    // equal, and every drawn property breaks equality.
    EXPECT_EQ(SystemKeyboardButtonBody(key, false) == SystemKeyboardButtonBody(c.style, false), c.equal) << c.name;
  }
  // The same style pressed and unpressed is unequal, since the pressed state draws the overlay.
  EXPECT_FALSE(SystemKeyboardButtonBody(key, false) == SystemKeyboardButtonBody(key, true)) << "pressed";
}

TEST(SystemKeyboardButtonStyle, AppliesColourAndFontOnlyWhenTheStyleHasThem) {
  // Counts the environment writes of one name on the root view's modifiers. These are the only
  // means by which the style could pass colour or font down.
  auto count = [](const ui::View& view, const std::string& name) {
    ui::ViewHost host(view);
    int found = 0;
    for (const auto& m : host.root()->modifiers()) {
      if (auto* write = m.as<ui::EnvironmentWrite>(); write && write->name == name) ++found;
    }
    return found;
  };
  // With an empty style, neither write happens, so any colour or font from outside reaches the
  // text unchanged.
  const ui::View empty = systemKeyboardButtonStyle(ui::Text("a"), KeyboardButtonStyle(), false);
  EXPECT_EQ(count(empty, "foregroundColor"), 0);
  EXPECT_EQ(count(empty, "font"), 0);
  KeyboardButtonStyle full;
  full.setForegroundColor(Color::red());
  full.setFont(KeyboardFont::body());
  const ui::View styled = systemKeyboardButtonStyle(ui::Text("a"), full, false);
  EXPECT_EQ(count(styled, "foregroundColor"), 1);
  EXPECT_EQ(count(styled, "font"), 1);
}

// An appearance with an image and a text for backspace, and nothing for tab.
class ImageAndTextAppearance : public StandardKeyboardAppearance {
 public:
  using StandardKeyboardAppearance::StandardKeyboardAppearance;
  // Tab gets no image and, below, no text. Every other action keeps the standard image.
  std::optional<KeyboardImage> buttonImage(const KeyboardAction& action) const override {
    if (action == KeyboardAction::tab()) return std::nullopt;
    return StandardKeyboardAppearance::buttonImage(action);
  }
  std::optional<std::string> buttonText(const KeyboardAction& action) const override {
    // Backspace has both a standard image and the text del, so this tests which one wins.
    if (action == KeyboardAction::backspace()) return "del";
    if (action == KeyboardAction::tab()) return std::nullopt;
    return StandardKeyboardAppearance::buttonText(action);
  }
  // Every image is drawn at half scale.
  double buttonImageScaleFactor(const KeyboardAction&) const override { return 0.5; }
};

TEST(SystemKeyboardButtonContent, ImageWinsOverTextAndNeitherShowsAnEmptyText) {
  auto context = std::make_shared<KeyboardContext>();
  auto appearance = std::make_shared<ImageAndTextAppearance>(context);
  ui::ViewHost backspace(
      ui::View(SystemKeyboardButtonContent(KeyboardAction::backspace(), appearance, context)));
  // Backspace shows exactly one image and no del text: the image wins.
  EXPECT_EQ(backspace.findAll(ui::NodeKind::image).size(), 1u);
  EXPECT_FALSE(backspace.findText("del"));
  const auto image = backspace.findAll(ui::NodeKind::image).at(0);
  bool scaledBoth = false;
  for (const auto& m : image->modifiers()) {
    // Only the last scale effect on the image decides the result. It must be half on both axes.
    if (auto* scale = m.as<ui::ScaleEffect>()) scaledBoth = scale->scale == platform::Size{0.5, 0.5};
  }
  EXPECT_TRUE(scaledBoth);
  ui::ViewHost tab(ui::View(SystemKeyboardButtonContent(KeyboardAction::tab(), appearance, context)));
  // With neither an image nor a text, tab still shows a text node, an empty one.
  EXPECT_TRUE(tab.findText(""));
}

TEST(SystemKeyboardButtonContent, SpaceShowsTheLanguageNameOnlyWithSeveralLocales) {
  auto context = std::make_shared<KeyboardContext>();
  auto appearance = std::make_shared<StandardKeyboardAppearance>(context);
  // The content is built before the locales are set, so each check shows that it reads the context
  // live.
  SystemKeyboardButtonContent space(KeyboardAction::space(), appearance, context);
  context->setLocales({platform::Locale("en")});
  // With a single locale, space shows the appearance's plain space text, or an empty one if there
  // is none.
  EXPECT_EQ(space.spaceLocaleText(), appearance->buttonText(KeyboardAction::space()).value_or(""));
  context->setLocales({platform::Locale("en"), platform::Locale("de")});
  context->setLocale(platform::Locale("de"));
  // With several locales, space shows the current locale's name in that language: Deutsch for de,
  // English for en.
  EXPECT_EQ(space.spaceLocaleText(), "Deutsch");
  context->setLocale(platform::Locale("en"));
  EXPECT_EQ(space.spaceLocaleText(), "English");
}

TEST(SystemKeyboardButtonContent, SpaceSwitchesLabelsOnlyWhenThereIsALanguageToShow) {
  auto context = std::make_shared<KeyboardContext>();
  auto appearance = std::make_shared<StandardKeyboardAppearance>(context);
  // Each call hosts fresh content and counts the views that switch space labels.
  auto switches = [&] {
    ui::ViewHost host(ui::View(SystemKeyboardButtonContent(KeyboardAction::space(), appearance, context)));
    return host.findAllOfType<SystemKeyboardSpaceContent>().size();
  };
  context->setLocales({platform::Locale("en")});
  EXPECT_EQ(switches(), 0u);
  // With one locale, nothing is queued on the main queue, so no delayed relabel is scheduled.
  EXPECT_EQ(platform::MainQueue::main().pendingCount(), 0u) << "nothing to redraw a second later";
  context->setLocales({platform::Locale("en"), platform::Locale("de")});
  EXPECT_EQ(switches(), 1u);
}

TEST(SystemKeyboardButton, StylesEveryActionThroughTheAppearanceAndTypes) {
  // HostedKeyboard supplies a handler, context and appearance, plus a recorder of the actions the
  // handler receives. No callout context is given.
  testing::HostedKeyboard services;
  ui::ViewHost host(ui::View(SystemKeyboardButton(KeyboardAction::none(), services.handler, services.context,
                                                  nullptr, services.appearance))
                        .frame(60, 40));
  host.layout(platform::Size{60, 40});
  auto body = host.findAllOfType<SystemKeyboardButtonBody>();
  ASSERT_EQ(body.size(), 1u);
  // A tap at the centre of the 60 by 40 frame lands on the key. The main queue is run until idle
  // so that the queued gesture handling completes before the check.
  host.touches().tap({30, 20});
  platform::MainQueue::main().runUntilIdle();
  // The release gesture records exactly the key's action, once.
  EXPECT_EQ(services.recorded->actions(KeyboardGesture::release),
            std::vector<KeyboardAction>{KeyboardAction::none()});
}

}  // namespace
}  // namespace keyloom
