// A standard keyboard given one odd number at a time, as a developer's
// appearance, layout, presets or host may hand it: not a number, infinite,
// negative, zero or huge. Every frame is drawn whole; the window, a frame
// drawn whole and a screenshot drawn in bands have the same pixels; the keys
// the number does not concern are drawn and type; and a standard keyboard
// shown after it looks as one shown before.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "keyloom/appearance/AutocompleteToolbarStyle.h"
#include "keyloom/appearance/StandardKeyboardAppearance.h"
#include "keyloom/autocomplete/EmojiKeyboardStyle.h"
#include "keyloom/controller/KeyboardHostingController.h"
#include "keyloom/controller/KeyboardInputViewController.h"
#include "keyloom/layout/KeyboardLayoutConfiguration.h"
#include "keyloom/layout/KeyboardLayoutProvider.h"
#include "platform/foundation/Error.h"
#include "platform/foundation/ProcessState.h"
#include "platform/input/SimulatedHost.h"
#include "platform/ui/HostFrame.h"
#include "platform/ui/HostRenderer.h"
#include "platform/ui/PangoTextMetrics.h"
#include "platform/ui/UI.h"
#include "testing/Ink.h"
#include "testing/SurfaceDifference.h"

namespace keyloom {
namespace {

namespace ui = platform::ui;
using platform::Rect;

// What a developer changes; each part, when set, edits what the standard
// keyboard would have.
struct Changes {
  std::function<void(platform::EdgeInsets&)> edgeInsets;
  std::function<void(double&)> shiftImageScale;
  std::function<void(KeyboardButtonStyle&)> wKeyStyle;
  std::function<void(KeyboardCalloutStyle&)> callout;
  std::function<void(KeyboardActionCalloutStyle&)> actionCallout;
  std::function<void(KeyboardInputCalloutStyle&)> inputCallout;
  std::function<void(KeyboardLayoutItem&)> aKey;
  std::function<void()> presets;
  std::function<void(platform::SimulatedHostConfiguration&)> host;
  bool emojis = false;
};

class DeveloperAppearance : public StandardKeyboardAppearance {
 public:
  DeveloperAppearance(std::shared_ptr<KeyboardContext> context, Changes changes)
      : StandardKeyboardAppearance(std::move(context)), changes_(std::move(changes)) {}

  platform::EdgeInsets keyboardEdgeInsets() const override {
    return changed(StandardKeyboardAppearance::keyboardEdgeInsets(), changes_.edgeInsets);
  }
  double buttonImageScaleFactor(const KeyboardAction& action) const override {
    const double scale = StandardKeyboardAppearance::buttonImageScaleFactor(action);
    return action.is<keyboard_action::Shift>() ? changed(scale, changes_.shiftImageScale) : scale;
  }
  KeyboardButtonStyle buttonStyle(const KeyboardAction& action, bool isPressed) const override {
    const auto style = StandardKeyboardAppearance::buttonStyle(action, isPressed);
    return action == KeyboardAction::character("w") ? changed(style, changes_.wKeyStyle) : style;
  }
  KeyboardCalloutStyle calloutStyle() const override {
    return changed(StandardKeyboardAppearance::calloutStyle(), changes_.callout);
  }
  KeyboardActionCalloutStyle actionCalloutStyle() const override {
    return changed(StandardKeyboardAppearance::actionCalloutStyle(), changes_.actionCallout);
  }
  KeyboardInputCalloutStyle inputCalloutStyle() const override {
    return changed(StandardKeyboardAppearance::inputCalloutStyle(), changes_.inputCallout);
  }

 private:
  template <class T>
  static T changed(T value, const std::function<void(T&)>& change) {
    if (change) change(value);
    return value;
  }

  Changes changes_;
};

// The standard layouts with the a key changed.
class DeveloperLayoutProvider : public KeyboardLayoutProvider {
 public:
  DeveloperLayoutProvider(std::shared_ptr<KeyboardLayoutProvider> standard,
                          std::function<void(KeyboardLayoutItem&)> change)
      : standard_(std::move(standard)), change_(std::move(change)) {}

  std::shared_ptr<KeyboardLayout> keyboardLayout(const KeyboardContext& context) override {
    auto layout = standard_->keyboardLayout(context);
    layout->editItemRows([&](KeyboardLayoutItemRows& rows) {
      for (auto& row : rows) {
        for (auto& item : row) {
          if (item.action == KeyboardAction::character("a")) change_(item);
        }
      }
    });
    return layout;
  }
  void register_(std::shared_ptr<InputSetProvider> provider) override {
    standard_->register_(std::move(provider));
  }

 private:
  std::shared_ptr<KeyboardLayoutProvider> standard_;
  std::function<void(KeyboardLayoutItem&)> change_;
};

// One number: where the developer hands it, and the keys of the letter
// keyboard it leaves alone (they look like keys and type when tapped): at a
// value that is not a number or infinite, which is as if not given or draws
// nothing, and at a finite one, which is drawn as given.
struct Number {
  std::string name;
  std::function<void(Changes&, double)> set;
  std::string untouched;
  std::string untouchedWhenFinite;
};

constexpr double pixelsPerPoint = 1;

class SystemKeyboardOddNumbers : public ::testing::Test {
 protected:
  void TearDown() override {
    if (whole_) cairo_surface_destroy(whole_);
  }

  // A keyboard with the changes on a new host, showing suggestions.
  void start(const Changes& changes) {
    platform::resetProcessState();
    if (changes.presets) changes.presets();
    platform::SimulatedHostConfiguration configuration;
    configuration.localeIdentifier = "en_US";
    configuration.text = "Hello";
    if (changes.host) changes.host(configuration);
    host_ = platform::SimulatedHost::make(configuration);
    controller_ = std::static_pointer_cast<KeyboardInputViewController>(host_->presentKeyboard([&changes] {
      auto made = std::make_shared<KeyboardInputViewController>();
      made->setKeyboardAppearance(std::make_shared<DeveloperAppearance>(made->keyboardContext(), changes));
      if (changes.aKey) {
        made->setKeyboardLayoutProvider(
            std::make_shared<DeveloperLayoutProvider>(made->keyboardLayoutProvider(), changes.aKey));
      }
      return made;
    }));
    view().setFontMetrics(ui::PangoTextMetrics::shared());
    controller_->autocompleteContext()->suggestions.set({AutocompleteSuggestion("Hello", std::nullopt, true),
                                                         AutocompleteSuggestion("Help"),
                                                         AutocompleteSuggestion("Hold")});
    if (changes.emojis) controller_->keyboardContext()->keyboardType.set(KeyboardType::emojis());
    settle();
    window_ = std::make_unique<ui::HostFrame>(pixelsPerPoint);
    changesHost_ = static_cast<bool>(changes.host);
  }

  void settle() {
    host_->runMainQueue();
    host_->layout();
    host_->runMainQueue();
  }
  ui::ViewHost& view() { return controller_->hostingController()->viewHost(); }
  std::vector<ui::ShownViewHost> shown() { return {{&view(), host_->keyboardFrame()}}; }

  // The screen drawn in one piece, onto a surface of at most 2000 pixels a
  // side; the context must never fail.
  cairo_surface_t* wholeFrame() {
    const Rect screen = platform::Screen::main().bounds();
    const auto pixels = [](double points) {
      return std::isfinite(points)
                 ? static_cast<int>(std::clamp(std::ceil(points * pixelsPerPoint), 1.0, 2000.0))
                 : 1;
    };
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(screen.width()), pixels(screen.height()));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
    ui::drawHost(*host_, shown(), cr);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << cairo_status_to_string(cairo_status(cr));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
  }

  // The screen drawn whole now, which the window and, when `banded`, a
  // screenshot drawn in bands must equal. A screen too large for a picture,
  // or of no size, is refused with an error; for a changed host, the
  // screenshot at its own scale is drawn or refused too.
  void expectSameEverywhere(const std::string& step, bool banded) {
    SCOPED_TRACE(step);
    if (whole_) cairo_surface_destroy(whole_);
    whole_ = wholeFrame();
    dump(step, whole_);
    const bool pictured = !changesHost_ || isPictured();
    const auto drawnOrRefused = [&](const std::function<void()>& draw) {
      try {
        draw();
      } catch (const platform::Error& error) {
        EXPECT_FALSE(pictured) << error.what();
      }
    };
    drawnOrRefused([&] {
      window_->draw(*host_, shown());
      EXPECT_EQ(keyloom::testing::differingPixels(window_->surface(), whole_, 0x00FFFFFF), 0) << "the window";
    });
    if (!banded) return;
    const std::string path =
        (std::filesystem::path(::testing::TempDir()) / "keyloom-odd-numbers.png").string();
    drawnOrRefused([&] {
      ui::renderHost(*host_, shown(), path, pixelsPerPoint);
      cairo_surface_t* shot = cairo_image_surface_create_from_png(path.c_str());
      EXPECT_EQ(keyloom::testing::differingPixels(shot, whole_, 0x00FFFFFF), 0) << "the screenshot";
      cairo_surface_destroy(shot);
    });
    if (changesHost_) {
      try {
        ui::renderHost(*host_, shown(), path);
      } catch (const platform::Error&) {
      }
    }
  }

  // Whether the screen makes a picture at the test's scale: its sides are
  // whole numbers of pixels no larger than Cairo draws.
  static bool isPictured() {
    const Rect screen = platform::Screen::main().bounds();
    const auto fits = [](double points) { return points * pixelsPerPoint <= ui::maximumSurfaceSide; };
    return fits(screen.width()) && fits(screen.height());
  }

  // The part of a key on the screen, if any, where the view has it.
  std::optional<Rect> visibleKey(const KeyboardAction& action) {
    return visiblePart(view().findAttached(action));
  }
  std::optional<Rect> visiblePart(const std::shared_ptr<ui::Node>& node) {
    if (!node) return std::nullopt;
    const Rect frame = node->frame, keyboard = view().layoutBounds().value_or(Rect());
    const double x0 = std::max(frame.minX(), keyboard.minX()), x1 = std::min(frame.maxX(), keyboard.maxX());
    const double y0 = std::max(frame.minY(), keyboard.minY()), y1 = std::min(frame.maxY(), keyboard.maxY());
    if (!(x1 - x0 > 4 && y1 - y0 > 4)) return std::nullopt;
    return Rect(x0, y0, x1 - x0, y1 - y0);
  }
  // The key of a probe: a letter, space, return ('\n') or backspace ('<').
  static KeyboardAction typing(char key) {
    switch (key) {
      case ' ':
        return KeyboardAction::space();
      case '\n':
        return KeyboardAction::primary(KeyboardReturnKeyType::return_());
      case '<':
        return KeyboardAction::backspace();
      default:
        return KeyboardAction::character(std::string(1, key));
    }
  }

  // Whether the key shows as a white key with a label.
  bool looksDrawn(const Rect& key) {
    const Rect keyboard = host_->keyboardFrame(), bounds = view().layoutBounds().value_or(Rect());
    const double x = key.minX() + keyboard.minX() - bounds.minX(),
                 y = key.minY() + keyboard.minY() - bounds.minY();
    const Rect pixels(x * pixelsPerPoint + 2, y * pixelsPerPoint + 2, key.width() * pixelsPerPoint - 4,
                      key.height() * pixelsPerPoint - 4);
    const auto ink = keyloom::testing::inkIn(whole_, pixels, ui::Rgba{1, 1, 1, 1});
    return ink.inColor * 2 > pixels.width() * pixels.height() && ink.inOtherColors > 0;
  }

  void tap(Rect key) {
    host_->advanceTime(0.5);
    auto touch = view().touches().down({key.midX(), key.midY()});
    host_->advanceTime(0.05);
    view().touches().up(touch);
    host_->advanceTime(0.5);
    settle();
  }

  // Each key of `keys` is on the screen, a letter's drawn as a key, and each
  // types when tapped (the first one takes the suggestions away, and with
  // them a toolbar of no height of its own).
  void expectTyping(const std::string& keys) {
    if (whole_) cairo_surface_destroy(whole_);
    whole_ = wholeFrame();
    std::string expected = host_->textField().text();
    for (const char key : keys) {
      const auto frame = visibleKey(typing(key));
      EXPECT_TRUE(frame && (!std::isalpha(key) || looksDrawn(*frame))) << "the " << key << " key";
      if (key == '<')
        expected.pop_back();
      else
        expected += key;
    }
    for (const char key : keys) {
      if (const auto frame = visibleKey(typing(key))) tap(*frame);
    }
    EXPECT_EQ(host_->textField().text(), expected);
  }

  // From the emoji keyboard, by its ABC key.
  void backToLetters() {
    const auto abc = visiblePart(view().findByAccessibilityIdentifier("emoji.abc"));
    ASSERT_TRUE(abc) << "no ABC key";
    tap(*abc);
  }

  // A long press on e, as its input callout and then its action callout
  // show.
  void pressAndHoldE() {
    const auto e = visibleKey(KeyboardAction::character("e"));
    if (!e) return;
    host_->advanceTime(0.5);
    auto touch = view().touches().down({e->midX(), e->midY()});
    host_->advanceTime(0.05);
    settle();
    expectSameEverywhere("pressed", false);
    host_->advanceTime(1);
    settle();
    expectSameEverywhere("held", true);
    view().touches().up(touch);
    host_->advanceTime(0.5);
    settle();
  }

  void dump(const std::string& step, cairo_surface_t* surface) {
    if (const char* folder = std::getenv("KEYLOOM_ODD_NUMBERS")) {
      cairo_surface_write_to_png(surface, (std::string(folder) + "/" + label_ + "-" + step + ".png").c_str());
    }
  }

  std::shared_ptr<platform::SimulatedHost> host_;
  std::shared_ptr<KeyboardInputViewController> controller_;
  std::unique_ptr<ui::HostFrame> window_;
  cairo_surface_t* whole_ = nullptr;
  bool changesHost_ = false;
  std::string label_;
};

// Hands a number to a part of what the developer changes.
template <class Part, class Set>
std::function<void(Changes&, double)> on(std::function<void(Part&)> Changes::*part, Set set) {
  return [part, set](Changes& changes, double value) {
    changes.*part = [set, value](Part& p) { set(p, value); };
  };
}
template <class Set>
std::function<void(Changes&, double)> preset(Set set) {
  return [set](Changes& changes, double value) { changes.presets = [set, value] { set(value); }; };
}
template <class Set>
std::function<void(Changes&, double)> emojiStyle(Set set) {
  return [set](Changes& changes, double value) {
    changes.emojis = true;
    changes.presets = [set, value] { set(EmojiKeyboardStyle::standardPhonePortrait(), value); };
  };
}

using Callout = KeyboardCalloutStyle;
using ActionCallout = KeyboardActionCalloutStyle;
using InputCallout = KeyboardInputCalloutStyle;
using Item = KeyboardLayoutItem;
using Host = platform::SimulatedHostConfiguration;
using EdgeInsets = platform::EdgeInsets;
KeyboardLayoutConfiguration& phone() { return KeyboardLayoutConfiguration::standardPhone(); }
AutocompleteToolbarStyle& toolbar() { return AutocompleteToolbarStyle::standard(); }

// Probe keys: every row's ends, the space bar, return and backspace.
const std::string all = "qpalzm \n<";
const std::string notRowTwo = "qpzm \n<";
const std::string none;

const std::vector<Number>& numbers() {
  static const std::vector<Number> table = {
      {"edge inset top", on(&Changes::edgeInsets, [](EdgeInsets& e, double v) { e.top = v; }), all, none},
      {"edge inset leading", on(&Changes::edgeInsets, [](EdgeInsets& e, double v) { e.leading = v; }), all,
       none},
      {"edge inset bottom", on(&Changes::edgeInsets, [](EdgeInsets& e, double v) { e.bottom = v; }), all,
       none},
      {"edge inset trailing", on(&Changes::edgeInsets, [](EdgeInsets& e, double v) { e.trailing = v; }), all,
       none},
      // Drawn at -20 times its size, the shift key's arrow covers its neighbours.
      {"image scale", on(&Changes::shiftImageScale, [](double& s, double v) { s = v; }), all, "plzm "},
      {"key corner radius",
       on(&Changes::wKeyStyle, [](KeyboardButtonStyle& s, double v) { s.setCornerRadius(v); }), all, all},
      {"key border", on(&Changes::wKeyStyle, [](KeyboardButtonStyle& s, double v) { s.setBorderSize(v); }),
       all, all},
      {"key shadow", on(&Changes::wKeyStyle, [](KeyboardButtonStyle& s, double v) { s.setShadowSize(v); }),
       all, all},
      {"callout key corner radius",
       on(&Changes::callout, [](Callout& s, double v) { s.buttonCornerRadius = v; }), all, all},
      {"callout corner radius", on(&Changes::callout, [](Callout& s, double v) { s.cornerRadius = v; }), all,
       all},
      {"callout curve width", on(&Changes::callout, [](Callout& s, double v) { s.curveSize.width = v; }), all,
       all},
      {"callout curve height", on(&Changes::callout, [](Callout& s, double v) { s.curveSize.height = v; }),
       all, all},
      {"callout shadow", on(&Changes::callout, [](Callout& s, double v) { s.shadowRadius = v; }), all, all},
      {"action key width",
       on(&Changes::actionCallout, [](ActionCallout& s, double v) { s.maxButtonSize.width = v; }), all, all},
      {"action key height",
       on(&Changes::actionCallout, [](ActionCallout& s, double v) { s.maxButtonSize.height = v; }), all, all},
      {"action offset", on(&Changes::actionCallout, [](ActionCallout& s, double v) { s.verticalOffset = v; }),
       all, all},
      {"action text padding",
       on(&Changes::actionCallout, [](ActionCallout& s, double v) { s.verticalTextPadding = v; }), all, all},
      {"input padding", on(&Changes::inputCallout, [](InputCallout& s, double v) { s.calloutPadding = v; }),
       all, all},
      {"input width", on(&Changes::inputCallout, [](InputCallout& s, double v) { s.calloutSize.width = v; }),
       all, all},
      {"input height",
       on(&Changes::inputCallout, [](InputCallout& s, double v) { s.calloutSize.height = v; }), all, all},
      {"toolbar height", preset([](double v) { toolbar().height = v; }), all, none},
      {"toolbar highlight radius",
       preset([](double v) { toolbar().autocompleteBackground.cornerRadius = v; }), all, all},
      {"separator height", preset([](double v) { toolbar().separator.height = v; }), all, all},
      {"separator width", preset([](double v) { toolbar().separator.width = v; }), all, all},
      {"item height", on(&Changes::aKey, [](Item& i, double v) { i.size.height = v; }), all, all},
      {"item inset top", on(&Changes::aKey, [](Item& i, double v) { i.insets.top = v; }), all, none},
      {"item inset leading", on(&Changes::aKey, [](Item& i, double v) { i.insets.leading = v; }), all,
       notRowTwo},
      {"item inset bottom", on(&Changes::aKey, [](Item& i, double v) { i.insets.bottom = v; }), all, none},
      {"item inset trailing", on(&Changes::aKey, [](Item& i, double v) { i.insets.trailing = v; }), all,
       notRowTwo},
      {"item width in points",
       on(&Changes::aKey, [](Item& i, double v) { i.size.width = KeyboardLayoutItemWidth::points(v); }), all,
       notRowTwo},
      {"item width percentage",
       on(&Changes::aKey, [](Item& i, double v) { i.size.width = KeyboardLayoutItemWidth::percentage(v); }),
       all, notRowTwo},
      {"item width input percentage",
       on(&Changes::aKey,
          [](Item& i, double v) { i.size.width = KeyboardLayoutItemWidth::inputPercentage(v); }),
       all, notRowTwo},
      {"preset corner radius", preset([](double v) { phone().buttonCornerRadius = v; }), all, all},
      {"preset inset top", preset([](double v) { phone().buttonInsets.top = v; }), all, none},
      {"preset inset leading", preset([](double v) { phone().buttonInsets.leading = v; }), all, none},
      {"preset inset bottom", preset([](double v) { phone().buttonInsets.bottom = v; }), all, none},
      {"preset inset trailing", preset([](double v) { phone().buttonInsets.trailing = v; }), all, none},
      {"preset row height", preset([](double v) { phone().rowHeight = v; }), all, all},
      // A screen of no size has no keyboard; a huge one, keys too large for
      // the picture.
      {"screen width", on(&Changes::host, [](Host& h, double v) { h.screenSize.width = v; }), none, none},
      {"screen height", on(&Changes::host, [](Host& h, double v) { h.screenSize.height = v; }), none, none},
      {"screen scale", on(&Changes::host, [](Host& h, double v) { h.screenScale = v; }), all, all},
      {"keyboard width", on(&Changes::host, [](Host& h, double v) { h.keyboardWidth = v; }), all, none},
      {"keyboard height", on(&Changes::host, [](Host& h, double v) { h.keyboardHeight = v; }), all, none},
      // On the emoji keyboard: the letters are those its ABC key brings back.
      {"emoji size", emojiStyle([](EmojiKeyboardStyle& s, double v) { s.itemSize = v; }), all, none},
      {"emoji spacing", emojiStyle([](EmojiKeyboardStyle& s, double v) { s.horizontalItemSpacing = v; }), all,
       all},
      {"emoji row spacing", emojiStyle([](EmojiKeyboardStyle& s, double v) { s.verticalItemSpacing = v; }),
       all, none},
      {"emoji stack spacing",
       emojiStyle([](EmojiKeyboardStyle& s, double v) { s.verticalCategoryStackSpacing = v; }), all, none},
      {"emoji title padding",
       emojiStyle([](EmojiKeyboardStyle& s, double v) { s.categoryTitlePadding.top = v; }), all, none},
      // A count has no NaN or infinity: they stand for none and the
      // extremes, drawn as given.
      {"emoji rows", emojiStyle([](EmojiKeyboardStyle& s, double v) {
         s.rows = std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -2e9, 2e9));
       }),
       none, none},
  };
  return table;
}

TEST_F(SystemKeyboardOddNumbers, DrawWhatTheyCanAndLeaveTheRestAsItWas) {
  const double infinite = std::numeric_limits<double>::infinity();
  const char* only = std::getenv("KEYLOOM_ODD_NUMBER");
  start(Changes{});
  cairo_surface_t* before = wholeFrame();
  for (const Number& number : numbers()) {
    if (only && number.name != only) continue;
    for (const double value : {std::nan(""), infinite, -infinite, -20.0, 0.0, 1e9}) {
      label_ = number.name + " " + ui::formatNumber(value);
      SCOPED_TRACE(label_);
      Changes changes;
      number.set(changes, value);
      start(changes);
      // The letters are screenshot held, with their suggestions and callouts.
      expectSameEverywhere("shown", changes.emojis);
      if (!changes.emojis) pressAndHoldE();
      const std::string& untouched = std::isfinite(value) ? number.untouchedWhenFinite : number.untouched;
      if (changes.emojis && !untouched.empty()) backToLetters();
      expectTyping(untouched);
    }
    start(Changes{});
    cairo_surface_t* after = wholeFrame();
    EXPECT_EQ(keyloom::testing::differingPixels(before, after), 0) << "after " << number.name;
    cairo_surface_destroy(after);
  }
  cairo_surface_destroy(before);
}

}  // namespace
}  // namespace keyloom
