// The system keyboard as a person uses it: hosted by the controller in the
// simulated host, touched at clock times, typing into the host's text field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "keyloom/autocomplete/DisabledAutocompleteProvider.h"
#include "keyloom/controller/KeyboardHostingController.h"
#include "keyloom/controller/KeyboardInputViewController.h"
#include "keyloom/layout/LocaleContextMenu.h"
#include "keyloom/layout/StaticKeyboardLayoutProvider.h"
#include "keyloom/services/StandardCalloutActionProvider.h"
#include "keyloom/state/EmojiCategory.h"
#include "keyloom/state/LocaleDirectionAnalyzer.h"
#include "keyloom/state/SpaceLongPressBehavior.h"
#include "keyloom/views/ActionCallout.h"
#include "keyloom/views/AutocompleteToolbar.h"
#include "keyloom/views/InputCallout.h"
#include "keyloom/views/SystemKeyboard.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/Text.h"
#include "platform/input/SimulatedHost.h"
#include "platform/ui/MenuPresentation.h"
#include "platform/ui/UI.h"

namespace keyloom {
namespace {

namespace ui = platform::ui;
using platform::Point;

// Shorthand for a character key's action, the value most tests use to find a key on screen.
KeyboardAction ch(const char* text) { return KeyboardAction::character(text); }

class SystemKeyboardEndToEnd : public ::testing::Test {
 protected:
  // Every test starts with a keyboard presented on a device without a home button, in en_US.
  void SetUp() override { present(false); }

  void present(bool homeButton, std::string locale = "en_US") {
    // The previous host's keyboard is released before a new host is made, so tests that present
    // again in a loop start each pass with a fresh keyboard and controller.
    if (host) host->releaseKeyboard();
    platform::SimulatedHostConfiguration configuration;
    configuration.localeIdentifier = std::move(locale);
    configuration.hasHomeButton = homeButton;
    host = platform::SimulatedHost::make(configuration);
    // The factory passed here always makes a KeyboardInputViewController, which is what makes the
    // static cast valid.
    controller = std::static_pointer_cast<KeyboardInputViewController>(
        host->presentKeyboard([] { return std::make_shared<KeyboardInputViewController>(); }));
    settle();
  }

  // Queued work runs once before and once after layout, so anything posted while laying out has
  // also run before a test inspects the view.
  void settle() {
    host->runMainQueue();
    host->layout();
    host->runMainQueue();
  }
  ui::ViewHost& view() { return controller->hostingController()->viewHost(); }
  // Keys are found by the action they were attached with, since each row item attaches its key
  // under its action.
  std::shared_ptr<ui::Node> key(const KeyboardAction& action) { return view().findAttached(action); }
  // A missing node fails the expectation but yields the origin, so the test goes on and reports
  // further failures instead of crashing.
  Point center(const std::shared_ptr<ui::Node>& node) {
    EXPECT_TRUE(node);
    return node ? Point{node->frame.midX(), node->frame.midY()} : Point{};
  }
  Point center(const KeyboardAction& action) { return center(key(action)); }
  // A tap holds for 0.05 s, far shorter than the 0.7 s used for long presses. It then waits 0.3 s
  // after the lift so the release's effects, such as a callout closing or the casing changing,
  // have happened before the next step.
  void tap(Point point) {
    auto touch = view().touches().down(point);
    host->advanceTime(0.05);
    view().touches().up(touch);
    host->advanceTime(0.3);
    settle();
  }
  std::string text() const { return host->textField().text(); }

  void useLocaleKey(const std::vector<std::string>& locales);
  // A long press on the locale key, then the finger lifts.
  void openLocaleMenu() {
    auto touch = view().touches().down(center(KeyboardAction::nextLocale()));
    host->advanceTime(0.7);
    view().touches().up(touch);
    host->advanceTime(0.3);
    settle();
    // This is a fatal assertion inside a helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test when no menu opened.
    ASSERT_TRUE(view().presentedMenu());
  }
  std::shared_ptr<ui::Node> menuPanel() {
    // Exactly one menu presentation is expected. Its first scroll view holds the entries, and
    // nullptr stands for none.
    auto presentations = view().findAllOfType<ui::MenuPresentation>();
    EXPECT_EQ(presentations.size(), 1u);
    return presentations.empty() ? nullptr : presentations.front()->findAll(ui::NodeKind::scrollView).at(0);
  }
  // The texts of the open menu's entries, top to bottom.
  std::vector<std::string> menuEntries() {
    std::vector<std::string> entries;
    if (auto panel = menuPanel()) {
      // An entry node without text contributes an empty string, so positions in the list stay
      // aligned with the menu.
      for (const auto& node : panel->findAll(ui::NodeKind::text)) entries.push_back(node->text().value_or(""));
    }
    return entries;
  }

  std::shared_ptr<platform::SimulatedHost> host;
  std::shared_ptr<KeyboardInputViewController> controller;
};

// The controller's default root view is a single SystemKeyboard with letter keys, a space bar and
// the autocomplete toolbar.
TEST_F(SystemKeyboardEndToEnd, TheDefaultRootViewIsTheSystemKeyboardWithItsToolbar) {
  EXPECT_EQ(view().findAllOfType<SystemKeyboard>().size(), 1u);
  EXPECT_TRUE(key(ch("q")));
  EXPECT_TRUE(key(KeyboardAction::space()));
  EXPECT_FALSE(view().findAllOfType<AutocompleteToolbar>().empty());
}

TEST_F(SystemKeyboardEndToEnd, FromTheControllerWithoutAWidthTakesItsViewsWidth) {
  // With no width given, the keyboard takes the controller view's width, which is 390 points in
  // the simulated host. An explicit 300 is used as given.
  SystemKeyboard keyboard(controller, SystemKeyboard::AutocompleteToolbarMode::none, nullptr, std::nullopt,
                          true);
  EXPECT_DOUBLE_EQ(keyboard.keyboardWidth(), controller->view()->frame().width());
  EXPECT_DOUBLE_EQ(keyboard.keyboardWidth(), 390);
  SystemKeyboard narrow(controller, SystemKeyboard::AutocompleteToolbarMode::none, nullptr, 300.0, true);
  EXPECT_DOUBLE_EQ(narrow.keyboardWidth(), 300);
}

TEST_F(SystemKeyboardEndToEnd, ASuggestionTappedAfterTheControllerIsGoneDoesNothing) {
  // A second keyboard hosted apart from the controller, laid out at 390 by 260, outlives the
  // controller. Tapping its suggestion afterwards must leave the text field empty.
  ui::ViewHost detached(ui::View(SystemKeyboard(
      controller, SystemKeyboard::AutocompleteToolbarMode::automatic, nullptr, std::nullopt, true)));
  detached.layout(platform::Size{390, 260});
  controller->autocompleteContext()->suggestions.set({AutocompleteSuggestion("hello")});
  host->runMainQueue();
  // The keyboard is released and the last controller reference dropped before the tap, so the tap
  // finds no controller behind the keyboard.
  host->releaseKeyboard();
  controller.reset();
  auto suggestion = detached.findText("hello");
  ASSERT_TRUE(suggestion);
  detached.touches().tap(center(suggestion));
  host->runMainQueue();
  EXPECT_EQ(text(), "");
}

TEST_F(SystemKeyboardEndToEnd, TapOnATypesItAndShowsTheInputCalloutWhilePressed) {
  // While the finger is still down, the input callout is active and shows the letter. After the
  // lift it is inactive and the letter is in the field.
  auto touch = view().touches().down(center(ch("a")));
  host->advanceTime(0.05);
  const auto input = controller->calloutContext()->input();
  EXPECT_EQ(input->input(), std::optional<std::string>("a"));
  EXPECT_TRUE(input->isActive());
  view().touches().up(touch);
  host->advanceTime(0.3);
  settle();
  EXPECT_EQ(text(), "a");
  EXPECT_FALSE(input->isActive());
}

TEST_F(SystemKeyboardEndToEnd, ACalloutShownAndHiddenRedrawsItsOverlayNotEveryKey) {
  tap(center(ch("a")));  // the casing settles after the first letter
  const auto keyboard = view().findAllOfType<SystemKeyboard>().at(0);
  const auto overlay = view().findAllOfType<InputCallout>().at(0);
  // Evaluation counts are taken after the first tap. Showing and hiding the callout for the second
  // letter must evaluate the overlay again but leave the keyboard's count unchanged.
  const std::size_t keyboardEvaluations = keyboard->evaluationCount();
  const std::size_t overlayEvaluations = overlay->evaluationCount();
  tap(center(ch("s")));
  EXPECT_EQ(text(), "as");
  EXPECT_GT(overlay->evaluationCount(), overlayEvaluations);
  EXPECT_EQ(keyboard->evaluationCount(), keyboardEvaluations);
}

TEST_F(SystemKeyboardEndToEnd, LongPressOnESlideAndReleaseTypesTheSelectedAccent) {
  const Point e = center(ch("e"));
  auto touch = view().touches().down(e);
  // A 0.7 s hold opens the action callout with e's accented forms, the plain e first.
  host->advanceTime(0.7);
  const auto action = controller->calloutContext()->action();
  ASSERT_TRUE(action->isActive());
  EXPECT_EQ(action->actions.get(),
            (std::vector<KeyboardAction>{ch("e"), ch("\u00E8"), ch("\u00E9"), ch("\u00EA"), ch("\u00EB"),
                                         ch("\u0113"), ch("\u0117"), ch("\u0119")}));
  // Two moves of 40 points, ending 80 points right of the key, land the selection on the third
  // entry, é, which the lift then types.
  view().touches().move(touch, {e.x + 40, e.y});
  host->advanceTime(0.05);
  view().touches().move(touch, {e.x + 80, e.y});
  host->advanceTime(0.05);
  view().touches().up(touch);
  settle();
  EXPECT_EQ(text(), "\u00E9");
  EXPECT_FALSE(action->isActive());
}

TEST_F(SystemKeyboardEndToEnd, ReplacingTheCalloutProviderKeepsLongPressCallouts) {
  // A standard provider built fresh on the controller's own context replaces the default. A long
  // press must still open the callout and show that provider's entries.
  controller->setCalloutActionProvider(std::make_shared<StandardCalloutActionProvider>(
      controller->keyboardContext(), std::vector<std::shared_ptr<LocalizedCalloutActionProvider>>{
                                         StandardCalloutActionProvider::standardProvider()}));
  settle();
  const Point e = center(ch("e"));
  auto touch = view().touches().down(e);
  host->advanceTime(0.7);
  settle();
  ASSERT_TRUE(controller->calloutContext()->action()->isActive());
  // The overlay shows the entries of the context the keys now fill.
  EXPECT_TRUE(view().findAttached(ActionCalloutEntry{ch("\u00E9")}));
  view().touches().up(touch);
  settle();
}

TEST_F(SystemKeyboardEndToEnd, LongPressAndDragOnTheSpaceBarMovesTheCursor) {
  host->setText("hello world");
  settle();
  const Point space = center(KeyboardAction::space());
  auto touch = view().touches().down(space);
  host->advanceTime(0.7);
  // Ten steps of 12 points leftward, 120 points in all, 0.02 s apart, after the long press has
  // started the drag.
  for (int step = 1; step <= 10; ++step) {
    view().touches().move(touch, {space.x - 12.0 * step, space.y});
    host->advanceTime(0.02);
  }
  view().touches().up(touch);
  settle();
  EXPECT_EQ(text(), "hello world") << "no space is typed after a long press";
  const auto before = host->hostProxy()->documentContextBeforeInput();
  ASSERT_TRUE(before);
  EXPECT_LT(before->size(), std::string("hello world").size()) << "the cursor moved left";
}

TEST_F(SystemKeyboardEndToEnd, WithoutAHomeButtonTheEmojiKeyStandsWhereTheGlobeWould) {
  // The platform shows its own globe below the keyboard.
  EXPECT_FALSE(key(KeyboardAction::nextKeyboard()));
  tap(center(KeyboardAction::keyboardType(KeyboardType::emojis())));
  EXPECT_EQ(controller->keyboardContext()->keyboardType.get(), KeyboardType::emojis());
  EXPECT_TRUE(view().findAttached(EmojiCategory::animals));
}

TEST_F(SystemKeyboardEndToEnd, TheGlobeKeyHandsItsTouchToTheInputModeSwitch) {
  // A host with a home button, where the layout shows the globe key in place of the emoji key.
  present(true);
  EXPECT_FALSE(key(KeyboardAction::keyboardType(KeyboardType::emojis())));
  auto globe = key(KeyboardAction::nextKeyboard());
  ASSERT_TRUE(globe);
  tap(center(globe));
  // The tap on the globe is recorded as a call to the host's input-mode list rather than a
  // keyboard-type change.
  EXPECT_FALSE(host->records().inputModeListCalls.empty());
}

TEST_F(SystemKeyboardEndToEnd, TapOnASuggestionReplacesTheCurrentWord) {
  host->setText("hel");
  settle();
  // Suggestions are set straight on the autocomplete context. The tapped one replaces "hel" and is
  // followed by a space.
  controller->autocompleteContext()->suggestions.set(
      {AutocompleteSuggestion("hello"), AutocompleteSuggestion("help")});
  settle();
  auto suggestion = view().findText("hello");
  ASSERT_TRUE(suggestion);
  tap(center(suggestion));
  EXPECT_EQ(text(), "hello ");
}

TEST_F(SystemKeyboardEndToEnd, EmojiCategoryThenEmojiTypesIt) {
  controller->keyboardContext()->keyboardType.set(KeyboardType::emojis());
  settle();
  EXPECT_FALSE(key(ch("q")));
  auto animals = view().findAttached(EmojiCategory::animals);
  ASSERT_TRUE(animals);
  tap(center(animals));
  // The category's first emoji; its cell is found by the emoji string it was attached with.
  const std::string first = emojis(EmojiCategory::animals).front().char_();
  auto cell = view().findAttached(first);
  ASSERT_TRUE(cell);
  tap(center(cell));
  EXPECT_EQ(text(), first);
}

TEST_F(SystemKeyboardEndToEnd, KeyboardTypeAndLocaleChangesRedrawTheRows) {
  tap(center(KeyboardAction::keyboardType(KeyboardType::numeric())));
  EXPECT_FALSE(key(ch("q")));
  EXPECT_TRUE(key(ch("1")));
  // The numeric keyboard's "ABC" key is found by its text and returns to letters.
  tap(center(view().findText("ABC")));
  EXPECT_TRUE(key(ch("q")));
  const auto before = key(ch("q"));
  controller->keyboardContext()->setLocale(platform::Locale("en_GB"));
  settle();
  EXPECT_TRUE(key(ch("q")));
  // Node pointers are compared: the q key found after the locale change must be a different node
  // from the one before.
  EXPECT_NE(key(ch("q")), before) << "a new locale draws new keys";
}

// Two locales give the space bar and the locale key the locale menu; one tap
// must still be one release: two would type two spaces (a sentence end) or
// step the locale twice, back to where it was.
TEST_F(SystemKeyboardEndToEnd, OneTapOnASpaceBarWithTheLocaleMenuTypesOneSpace) {
  auto context = controller->keyboardContext();
  // Two locales, together with the openLocaleContextMenu behaviour, give the space bar the locale
  // menu, so a LocaleContextMenu appears in the tree.
  context->setLocales(std::vector<platform::Locale>{platform::Locale("en"), platform::Locale("de")});
  context->spaceLongPressBehavior.set(SpaceLongPressBehavior::openLocaleContextMenu);
  settle();
  ASSERT_FALSE(view().findAllOfType<LocaleContextMenu>().empty());
  // h, i, space, x typed as separate taps must give exactly one space between the words.
  for (const auto& action : {ch("h"), ch("i"), KeyboardAction::space(), ch("x")}) tap(center(action));
  EXPECT_EQ(text(), "hi x");
  // A long press is not a tap: it types nothing.
  auto touch = view().touches().down(center(KeyboardAction::space()));
  // A 0.7 s hold on the space bar opens the menu but must add nothing to the text.
  host->advanceTime(0.7);
  view().touches().up(touch);
  settle();
  EXPECT_EQ(text(), "hi x");
}

// The standard layouts with the locale key in the globe's place.
class LocaleKeyLayoutProvider : public KeyboardLayoutProvider {
 public:
  explicit LocaleKeyLayoutProvider(std::shared_ptr<KeyboardLayoutProvider> standard)
      : standard_(std::move(standard)) {}
  void register_(std::shared_ptr<InputSetProvider> provider) override {
    standard_->register_(std::move(provider));
  }
  std::shared_ptr<KeyboardLayout> keyboardLayout(const KeyboardContext& context) override {
    // The standard layout is copied, so the wrapped provider's own layout object stays untouched.
    // The copied rows then have each nextKeyboard item swapped for nextLocale.
    auto layout = std::make_shared<KeyboardLayout>(*standard_->keyboardLayout(context));
    auto rows = layout->itemRows();
    for (auto& row : rows) {
      for (auto& item : row) {
        if (item.action == KeyboardAction::nextKeyboard()) item.action = KeyboardAction::nextLocale();
      }
    }
    layout->setItemRows(std::move(rows));
    return layout;
  }

 private:
  std::shared_ptr<KeyboardLayoutProvider> standard_;
};

// The locale key in the globe's place, and the given locales with the first current.
void SystemKeyboardEndToEnd::useLocaleKey(const std::vector<std::string>& locales) {
  present(true);  // the globe key, which becomes the locale key
  auto context = controller->keyboardContext();
  controller->setKeyboardLayoutProvider(
      std::make_shared<LocaleKeyLayoutProvider>(controller->keyboardLayoutProvider()));
  std::vector<platform::Locale> all;
  for (const auto& identifier : locales) all.emplace_back(identifier);
  context->setLocales(all);
  // setLocales is followed by setLocale, so the first listed locale is the current one.
  context->setLocale(all.front());
  settle();
}

TEST_F(SystemKeyboardEndToEnd, OneTapOnTheLocaleKeyStepsToTheNextLocale) {
  useLocaleKey({"en", "de"});
  auto context = controller->keyboardContext();
  // Each tap steps once through the two locales and wraps back to the first.
  tap(center(KeyboardAction::nextLocale()));
  EXPECT_EQ(context->locale.get().identifier(), "de");
  tap(center(KeyboardAction::nextLocale()));
  EXPECT_EQ(context->locale.get().identifier(), "en");
}

// A long press on a key with the locale menu opens the menu over the keys;
// the key itself neither types nor switches, however long it is held.
TEST_F(SystemKeyboardEndToEnd, ALongPressOnAKeyWithTheLocaleMenuOpensItAndDoesNothingElse) {
  // Runs once for the locale key and once for the space bar given the menu. useLocaleKey presents
  // a fresh keyboard on each pass.
  for (const bool spaceBar : {false, true}) {
    SCOPED_TRACE(spaceBar ? "space bar" : "locale key");
    useLocaleKey({"en", "de", "fr"});
    auto context = controller->keyboardContext();
    KeyboardAction key = KeyboardAction::nextLocale();
    if (spaceBar) {
      context->spaceLongPressBehavior.set(SpaceLongPressBehavior::openLocaleContextMenu);
      key = KeyboardAction::space();
      settle();
    }
    host->setText("hi");
    settle();
    auto touch = view().touches().down(center(key));
    // A 1.5 s hold, over twice the usual long press, shows that holding longer still neither types
    // nor steps the locale.
    host->advanceTime(1.5);
    view().touches().up(touch);
    host->advanceTime(0.3);
    settle();
    EXPECT_EQ(context->locale.get().identifier(), "en");
    EXPECT_EQ(text(), "hi");
    ASSERT_TRUE(view().presentedMenu());
    // The menu names each locale in its own language, in the order given, with the current one
    // first.
    EXPECT_EQ(menuEntries(), (std::vector<std::string>{"English", "Deutsch", "français"}));
  }
}

TEST_F(SystemKeyboardEndToEnd, AnEntryOfTheLocaleMenuSelectsItsLocaleAndATapBesideClosesIt) {
  useLocaleKey({"en", "de", "fr"});
  auto context = controller->keyboardContext();
  ASSERT_NO_FATAL_FAILURE(openLocaleMenu());
  auto deutsch = menuPanel()->findText("Deutsch");
  ASSERT_TRUE(deutsch);
  tap(center(deutsch));
  EXPECT_EQ(context->locale.get().identifier(), "de");
  // After a choice, both the presented-menu flag and the presentation node are gone.
  EXPECT_FALSE(view().presentedMenu());
  EXPECT_TRUE(view().findAllOfType<ui::MenuPresentation>().empty());

  ASSERT_NO_FATAL_FAILURE(openLocaleMenu());
  EXPECT_EQ(menuEntries(), (std::vector<std::string>{"Deutsch", "English", "français"})) << "the current first";
  const Point q = center(ch("q"));
  // q must lie outside the menu panel for this tap to count as a tap beside the menu.
  ASSERT_FALSE(menuPanel()->frame.contains(q));
  tap(q);
  EXPECT_FALSE(view().presentedMenu());
  EXPECT_EQ(context->locale.get().identifier(), "de");
  EXPECT_EQ(text(), "") << "the tap beside the menu only closes it";
  // Once the menu is closed, the same tap types again.
  tap(q);
  EXPECT_EQ(text(), "q");
}

TEST_F(SystemKeyboardEndToEnd, TheLocaleMenuClosesWhenTheKeyboardHidesTurnsOrChangesLocaleElsewhere) {
  // Three ways of closing the menu: hiding and showing the keyboard, the app setting a locale, and
  // rotating the device. After each, the menu must be gone and keys must type again.
  const std::vector<std::pair<std::string, std::function<void()>>> closers = {
      {"hidden and shown",
       [this] {
         host->hideKeyboard();
         settle();
         host->showKeyboard();
       }},
      {"locale set by the app", [this] { controller->keyboardContext()->setLocale(platform::Locale("de")); }},
      {"device turned", [this] { host->rotate(platform::ScreenOrientation::landscapeRight); }},
  };
  for (const auto& [name, close] : closers) {
    SCOPED_TRACE(name);
    useLocaleKey({"en", "de"});
    ASSERT_NO_FATAL_FAILURE(openLocaleMenu());
    close();
    settle();
    EXPECT_FALSE(view().presentedMenu());
    EXPECT_TRUE(view().findAllOfType<ui::MenuPresentation>().empty());
    tap(center(ch("q")));
    EXPECT_EQ(text(), "q");
  }
}

// At a sentence's start, each way of changing the locale shows at once the
// casing the new locale prefers there, as a fresh keyboard in it does:
// capitals in English and German, none in Hebrew and Arabic, both ways.
TEST_F(SystemKeyboardEndToEnd, EveryWayOfChangingTheLocaleShowsItsCasingAtOnce) {
  // Three ways of changing the locale: a locale-key tap, a menu entry, and setLocale called by the
  // host. Each is tried against every pair of locales below.
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> ways = {
      {"the locale key", [this](const std::string&) { tap(center(KeyboardAction::nextLocale())); }},
      {"the locale menu",
       [this](const std::string& to) {
         openLocaleMenu();
         // The entry is found by the target locale's name in its own language, as the menu shows
         // it.
         tap(center(menuPanel()->findText(*platform::Locale(to).localizedStringForIdentifier(to))));
       }},
      {"the host's setLocale",
       [this](const std::string& to) { controller->keyboardContext()->setLocale(platform::Locale(to)); }},
  };
  // Pairs that cross between left-to-right and right-to-left scripts, in both directions.
  const std::pair<std::string, std::string> changes[] = {
      {"he_IL", "en"}, {"en", "he_IL"}, {"de", "ar"}, {"ar", "de"}};
  for (const auto& [way, change] : ways) {
    for (const auto& [from, to] : changes) {
      SCOPED_TRACE(way + " from " + from + " to " + to);
      useLocaleKey({from, to});
      // A new document "Hi. " with sentence capitalisation leaves the cursor at a sentence start.
      platform::TextInputTraits sentences;
      sentences.autocapitalizationType = platform::AutocapitalizationType::sentences;
      host->beginNewDocument("Hi. ", sentences);
      settle();
      change(to);
      settle();
      auto context = controller->keyboardContext();
      ASSERT_EQ(context->locale->identifier(), to);
      // Uppercase is expected exactly when the new locale is not right-to-left.
      const bool capitals = !isRightToLeft(context->locale.get());
      EXPECT_EQ(context->keyboardType.get(),
                KeyboardType::alphabetic(capitals ? KeyboardCase::uppercased : KeyboardCase::lowercased));
      // The letter key is looked up by its cased action, so a keyboard in the wrong case would
      // have no such key.
      tap(center(key(ch(capitals ? "A" : "a"))));
      EXPECT_EQ(text(), capitals ? "Hi. A" : "Hi. a");
    }
  }
}

// What the person chose stays: locked capitals in another locale, and the
// casing they set when the same locale is only published again (as a font
// change does to rebuild the keys); the numbers have no casing to change.
TEST_F(SystemKeyboardEndToEnd, ALocaleChangeKeepsLockedCapitalsAndTheCasingOfTheSameLocale) {
  useLocaleKey({"en", "he_IL"});
  auto context = controller->keyboardContext();
  // Caps lock is set directly before the locale key is tapped; the lock must survive the switch.
  context->keyboardType = KeyboardType::alphabetic(KeyboardCase::capsLocked);
  tap(center(KeyboardAction::nextLocale()));
  EXPECT_EQ(context->keyboardType.get(), KeyboardType::alphabetic(KeyboardCase::capsLocked));

  useLocaleKey({"en", "de"});
  context = controller->keyboardContext();
  host->setText("hi");
  settle();
  // Shift tapped while lowercase, after "hi" where no sentence starts, makes uppercase the
  // person's own choice.
  tap(center(KeyboardAction::shift(KeyboardCase::lowercased)));
  ASSERT_EQ(context->keyboardType.get(), KeyboardType::alphabetic(KeyboardCase::uppercased));
  // Publishing the same locale again must not reset the casing that shift chose.
  context->locale.set(context->locale.get());
  settle();
  EXPECT_EQ(context->keyboardType.get(), KeyboardType::alphabetic(KeyboardCase::uppercased));

  host->setText("Hi. ");
  settle();
  // A numeric keyboard at a sentence start stays numeric across a locale change.
  context->keyboardType = KeyboardType::numeric();
  context->setLocale(platform::Locale("de"));
  settle();
  EXPECT_EQ(context->keyboardType.get(), KeyboardType::numeric());
}

// Shift locks capitals only on two taps with no other key between, however
// quickly a letter, backspace or space comes between two shifts.
TEST_F(SystemKeyboardEndToEnd, ShiftLocksCapitalsOnlyOnTwoTapsWithNothingBetween) {
  struct Row {
    const char* name;
    std::vector<std::string> keys;  // "shift", "backspace", "space" or a letter
    double gap;                     // seconds from one touch down to the next
    const char* typed;
    KeyboardCase casing;  // at the end
  };
  const Row rows[] = {
      {"two shifts", {"shift", "shift", "d", "o"}, 0.3, "DO", KeyboardCase::capsLocked},
      {"two shifts too far apart", {"shift", "shift", "d"}, 0.55, "d", KeyboardCase::lowercased},
      {"a name", {"shift", "m", "c", "shift", "d", "o"}, 0.12, "McDo", KeyboardCase::lowercased},
      {"a word in capitals", {"shift", "o", "shift", "k"}, 0.12, "OK", KeyboardCase::lowercased},
      {"backspace between", {"shift", "backspace", "shift", "d"}, 0.12, "d", KeyboardCase::lowercased},
      {"space between", {"shift", "space", "shift", "d"}, 0.12, " D", KeyboardCase::lowercased},
      {"a third shift after a lock", {"shift", "shift", "shift", "d"}, 0.12, "d", KeyboardCase::lowercased},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    present(false);
    host->advanceTime(1);
    // Each key's action is built from the casing at that moment. Shift carries the current case,
    // and a letter is uppercased unless the keyboard is lowercase, so the lookup finds the key
    // actually shown.
    for (const std::string& name : row.keys) {
      const auto* letters = controller->keyboardContext()->keyboardType->get<keyboard_type::Alphabetic>();
      ASSERT_TRUE(letters);
      const KeyboardCase casing = letters->casing;
      const KeyboardAction action = name == "shift"       ? KeyboardAction::shift(casing)
                                    : name == "backspace" ? KeyboardAction::backspace()
                                    : name == "space"     ? KeyboardAction::space()
                                                          : KeyboardAction::character(
                                                                casing == KeyboardCase::lowercased
                                                                    ? name
                                                                    : platform::text::uppercased(name));
      const Point point = center(action);
      auto touch = view().touches().down(point);
      host->advanceTime(0.05);
      view().touches().up(touch);
      // Waits the rest of the gap, so touch-downs are exactly row.gap seconds apart. For example,
      // with a gap of 0.55 s the second shift comes too late to lock.
      host->advanceTime(row.gap - 0.05);
      settle();
    }
    EXPECT_EQ(text(), row.typed);
    EXPECT_EQ(controller->keyboardContext()->keyboardType.get(), KeyboardType::alphabetic(row.casing));
  }
}

// A keyboard hosted in a platform locale of a script (Serbian in Latin, however
// the identifier is written) shows its script's words, as sr-Latn does.
TEST_F(SystemKeyboardEndToEnd, APlatformLocaleWithAScriptShowsTheWordsOfItsScript) {
  // Each platform identifier is paired with the space bar's word expected for its script. The
  // Latin forms, however written, show razmak, and plain sr_RS shows the Cyrillic word.
  const std::pair<const char*, const char*> cases[] = {
      {"sr_Latn", "razmak"},    {"sr-Latn-RS", "razmak"}, {"sr_Latn_RS", "razmak"},
      {"sr_Latn_BA", "razmak"}, {"sr_Latn_ME", "razmak"}, {"sr_RS", "размак"},
      {"sr_RS@latin", "razmak"}, {"sr@latin", "razmak"},
  };
  for (const auto& [identifier, space] : cases) {
    SCOPED_TRACE(identifier);
    present(false, identifier);
    host->advanceTime(5);  // the locale's name on the space bar makes way for its word
    settle();
    // The keyboard keeps the identifier exactly as the host wrote it.
    EXPECT_EQ(controller->keyboardContext()->locale->identifier(), identifier);
    EXPECT_TRUE(view().findText(space));
  }
}

// A touch taken away is not lifted: the callout entry under it is not typed.
TEST_F(SystemKeyboardEndToEnd, ATouchTakenAwayFromAnOpenCalloutTypesNothingAndClosesIt) {
  // Two ways of taking the touch away: an explicit cancel, and hiding the keyboard while the
  // finger is down.
  const std::vector<std::pair<std::string, std::function<void(ui::TouchId)>>> takeAways = {
      {"cancelled", [this](ui::TouchId touch) { view().touches().cancel(touch); }},
      {"keyboard hidden", [this](ui::TouchId) { host->hideKeyboard(); }},
  };
  for (const auto& [name, takeAway] : takeAways) {
    SCOPED_TRACE(name);
    present(false);
    const Point e = center(ch("e"));
    auto touch = view().touches().down(e);
    host->advanceTime(0.7);
    view().touches().move(touch, {e.x + 80, e.y});
    host->advanceTime(0.05);
    const auto action = controller->calloutContext()->action();
    // After the long press and an 80-point slide, é is selected, as in the accent test.
    ASSERT_EQ(action->selectedAction(), ch("\u00E9"));
    takeAway(touch);
    // The keyboard is shown again so the view can be checked. The touch must be inactive, nothing
    // typed, and the callout closed.
    host->showKeyboard();
    settle();
    EXPECT_FALSE(view().touches().isActive(touch));
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(action->isActive());
  }
}

// Answers a second after it is asked, on the main queue: by then the next
// key has been typed. It completes every word it is asked for with "her"
// and proposes that as the autocomplete.
class LateProvider : public DisabledAutocompleteProvider {
 public:
  void autocompleteSuggestions(const std::string& text, const AutocompleteCompletion& completion) override {
    const std::string word = text + "her";
    // The completion and the word are captured by value, so the delayed block does not depend on
    // the provider or the text argument.
    platform::MainQueue::main().asyncAfter(1.0, [completion, word] {
      completion(std::vector<AutocompleteSuggestion>{AutocompleteSuggestion(word, std::nullopt, true)});
    });
  }
};

// What applies the shown suggestion, and what moves the cursor or changes
// the word under it before that.
enum class Apply { returnKey, space, tapOnSuggestion };
enum class Change { typedKey, spaceDrag, hostCursorMove, hostTextChange, silentHostCursorMove };

// Test names, in the order of the enumerations.
constexpr const char* kChangeNames[] = {"TypedKey", "SpaceDrag", "HostCursorMove", "HostTextChange",
                                        "SilentHostCursorMove"};
constexpr const char* kApplyNames[] = {"Return", "Space", "Tap"};
// The names are indexed by enumerator value, so each array must stay in the order of its
// enumeration.
std::string describe(Change change) { return kChangeNames[static_cast<int>(change)]; }
std::string describe(Apply apply) { return kApplyNames[static_cast<int>(apply)]; }

// "nice wea" typed, and the late answer for "wea" shown: "weaher".
class SuggestionsBelongToTheirWord : public SystemKeyboardEndToEnd {
 protected:
  void SetUp() override {
    SystemKeyboardEndToEnd::SetUp();
    controller->setAutocompleteProvider(std::make_shared<LateProvider>());
    host->setText("nice ");
    settle();
    // Letters are typed on top of "nice " set by the host, each as a full tap.
    for (const char* letter : {"w", "e", "a"}) tap(center(ch(letter)));
    // One more second lets the late answer asked for after "a" arrive, so "weaher" is on screen.
    host->advanceTime(1.0);
    settle();
    auto suggestion = view().findText("weaher");
    ASSERT_TRUE(suggestion) << "the answer for \"wea\" is shown";
    // The suggestion's place is recorded now, so the tap-on-suggestion case can hit that spot even
    // after the suggestion has been removed.
    suggestionPlace = center(suggestion);
  }

  // A long press on the space bar, then a slide of `points` (negative: to
  // the left) in small steps, then the lift.
  void dragSpace(double points) {
    const Point space = center(KeyboardAction::space());
    auto touch = view().touches().down(space);
    host->advanceTime(0.7);
    // Steps of 2 points in the direction of `points`, each 0.02 s apart.
    const double step = points < 0 ? -2 : 2;
    for (double moved = 0; std::abs(moved) < std::abs(points); moved += step) {
      view().touches().move(touch, {space.x + moved, space.y});
      host->advanceTime(0.02);
    }
    // A final move to exactly `points` before the lift, so the slid distance is exact whatever the
    // step.
    view().touches().move(touch, {space.x + points, space.y});
    view().touches().up(touch);
    settle();
  }

  // Each way moves the cursor or alters the word under it. A typed t, a 24-point space drag, a
  // host cursor move and a host deletion are all seen by the keyboard. A selection set on the text
  // field itself is not.
  void change(Change how) {
    switch (how) {
      case Change::typedKey: tap(center(ch("t"))); break;
      case Change::spaceDrag: dragSpace(-24); break;
      case Change::hostCursorMove: host->moveCursor(4); break;
      case Change::hostTextChange: host->deleteBackward(); break;
      case Change::silentHostCursorMove: host->textField().select(4); break;
    }
    settle();
  }

  void apply(Apply how) {
    switch (how) {
      case Apply::returnKey: return tap(center(KeyboardAction::primary(KeyboardReturnKeyType::return_())));
      case Apply::space: return tap(center(KeyboardAction::space()));
      // Taps where the suggestion was shown in SetUp, whether or not it is still there.
      case Apply::tapOnSuggestion: return tap(suggestionPlace);
    }
  }

  // What the key types by itself at the cursor.
  static std::string typedBy(Apply how) {
    switch (how) {
      case Apply::returnKey: return "\n";
      case Apply::space: return " ";
      case Apply::tapOnSuggestion: return "";
    }
    return "";
  }

  std::string before() const { return host->hostProxy()->documentContextBeforeInput().value_or(""); }
  std::string after() const { return host->hostProxy()->documentContextAfterInput().value_or(""); }

  Point suggestionPlace;
};

class ASuggestionForAnotherWord : public SuggestionsBelongToTheirWord,
                                  public ::testing::WithParamInterface<std::tuple<Change, Apply>> {};

TEST_P(ASuggestionForAnotherWord, IsTakenDownAndNeverApplied) {
  const auto [how, applied] = GetParam();
  change(how);
  if (how != Change::silentHostCursorMove) {
    // A host that moves the cursor without telling the keyboard leaves the
    // suggestion on screen; it still must not apply there.
    EXPECT_FALSE(view().findText("weaher")) << "the word under the suggestion changed";
    EXPECT_TRUE(controller->autocompleteContext()->suggestions.get().empty());
  }
  // A 24-point drag to the left must leave the cursor right after "nice".
  if (how == Change::spaceDrag) {
    ASSERT_EQ(before(), "nice") << "four characters back";
  }
  // The key's own text is inserted at the cursor, with the text on both sides left as it was, so
  // the old suggestion adds nothing.
  const std::string expected = before() + typedBy(applied) + after();
  apply(applied);
  EXPECT_EQ(text(), expected);
}

// All 15 pairs of change and apply, named like TypedKeyReturn.
INSTANTIATE_TEST_SUITE_P(EveryWayAndEveryKey, ASuggestionForAnotherWord,
                         ::testing::Combine(::testing::Values(Change::typedKey, Change::spaceDrag,
                                                              Change::hostCursorMove, Change::hostTextChange,
                                                              Change::silentHostCursorMove),
                                            ::testing::Values(Apply::returnKey, Apply::space,
                                                              Apply::tapOnSuggestion)),
                         [](const auto& info) {
                           return describe(std::get<0>(info.param)) + describe(std::get<1>(info.param));
                         });

class ASuggestionForTheCurrentWord : public SuggestionsBelongToTheirWord,
                                     public ::testing::WithParamInterface<std::tuple<Apply, std::string>> {};

TEST_P(ASuggestionForTheCurrentWord, ReplacesIt) {
  const auto& [applied, expected] = GetParam();
  apply(applied);
  EXPECT_EQ(text(), expected);
}

// With no change, the shown answer replaces "wea". Return adds a newline; the space key and the
// tap both add a space.
INSTANTIATE_TEST_SUITE_P(EveryKey, ASuggestionForTheCurrentWord,
                         ::testing::Values(std::tuple{Apply::returnKey, std::string("nice weaher\n")},
                                           std::tuple{Apply::space, std::string("nice weaher ")},
                                           std::tuple{Apply::tapOnSuggestion, std::string("nice weaher ")}),
                         [](const auto& info) { return describe(std::get<0>(info.param)); });

TEST_F(SuggestionsBelongToTheirWord, ASpaceTypedBeforeTheAnswerForTheNewWordAppliesNoOtherWordsSuggestion) {
  // Typing t makes the current word "weat", so the shown answer for "wea" must go at once.
  tap(center(ch("t")));
  EXPECT_FALSE(view().findText("weaher")) << "computed for another word";
  EXPECT_TRUE(controller->autocompleteContext()->suggestions.get().empty());
  tap(center(KeyboardAction::space()));
  EXPECT_EQ(text(), "nice weat ");

  // The answer for "weat" is due one second after it was asked, and two seconds covers it. It must
  // not be shown or applied to the word that has ended.
  host->advanceTime(2.0);  // the answers for "weat" come in after the word ended
  settle();
  EXPECT_FALSE(view().findText("weather"));
  EXPECT_EQ(text(), "nice weat ");
}

TEST_F(SuggestionsBelongToTheirWord, AnAnswerAskedForBeforeADragIsNotShownAfterIt) {
  // The long press asks again for "wea"; the answer comes once the cursor
  // stands after "nice".
  dragSpace(-24);
  ASSERT_EQ(before(), "nice");
  host->advanceTime(2.0);
  settle();
  EXPECT_FALSE(view().findText("weaher"));
  tap(center(KeyboardAction::primary(KeyboardReturnKeyType::return_())));
  // The return typed where the cursor stands, after "nice", splits the text there, and the old
  // answer is not applied.
  EXPECT_EQ(text(), "nice\n wea");
}

TEST_F(SystemKeyboardEndToEnd, ALayoutWithoutRowsStillShowsTheToolbar) {
  // A static provider whose layout has no item rows at all.
  controller->setKeyboardLayoutProvider(std::make_shared<StaticKeyboardLayoutProvider>(
      std::make_shared<KeyboardLayout>(KeyboardLayoutItemRows{})));
  controller->keyboardContext()->setLocale(platform::Locale("en_GB"));  // any change rebuilds the keyboard
  settle();
  EXPECT_FALSE(key(KeyboardAction::space()));
  // With no keys at all, the toolbar and the single SystemKeyboard remain.
  EXPECT_FALSE(view().findAllOfType<AutocompleteToolbar>().empty());
  EXPECT_EQ(view().findAllOfType<SystemKeyboard>().size(), 1u);
}

}  // namespace
}  // namespace keyloom
