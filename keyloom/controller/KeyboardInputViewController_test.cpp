/*
 * Tests a keyboard controller by presenting it in a simulated host, driving that host's lifecycle,
 * traits and text, and checking the contexts, services and hosted view the controller publishes.
 * The fixture makes a host, presents the controller through a factory and drains the main queue,
 * so most checks see state after deferred work has run; tests that need the earlier state drain
 * the queue themselves. Spy subclasses override hooks or service getters, record each call and
 * then defer to the base class. Parameterized and table-driven cases cover the two text targets,
 * field casing and the host bundle lookup. Tests that change process-wide state (the reading flag,
 * the shared repeat timer, the host process lookup) set it back at their end.
 */
#include "keyloom/controller/KeyboardInputViewController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "keyloom/autocomplete/DisabledAutocompleteProvider.h"
#include "keyloom/autocomplete/DisabledKeyboardDictationService.h"
#include "keyloom/controller/KeyboardHostingController.h"
#include "keyloom/layout/StandardInputSetProvider.h"
#include "keyloom/layout/StandardKeyboardLayoutProvider.h"
#include "keyloom/services/KeyboardUrlOpener.h"
#include "keyloom/services/NextKeyboardController.h"
#include "keyloom/state/PreviewTextDocumentProxy.h"
#include "keyloom/state/RepeatGestureTimer.h"
#include "keyloom/state/StandardKeyboardBehavior.h"
#include "keyloom/text/ProxyState.h"
#include "keyloom/text/TextInputProxy.h"
#include "platform/feedback/FeedbackLog.h"
#include "platform/foundation/MainQueue.h"
#include "platform/input/HostProcessLookup.h"
#include "platform/input/InMemoryTextDocumentProxy.h"
#include "platform/input/SimulatedHost.h"
#include "platform/ui/Modifier.h"
#include "platform/ui/Primitives.h"
#include "platform/ui/TypeName.h"

namespace keyloom {
namespace {

using platform::SimulatedHost;
using platform::SimulatedHostConfiguration;
using ::testing::ElementsAre;

// The default factory for present(): each call builds a new base controller with no overrides,
// owned by a shared_ptr.
std::shared_ptr<KeyboardInputViewController> makeController() {
  return std::make_shared<KeyboardInputViewController>();
}

// Holds one simulated host and the controller it presents; both are replaced on each present()
// call, so a test may present several times in a loop.
class KeyboardInputViewControllerTest : public ::testing::Test {
 protected:
  // Making a new host drops the previous one, so each call starts clean. The host hands back its
  // base controller type, so the result is cast back to the concrete controller. The queue is
  // drained last so tests begin after the syncs the controller defers.
  void present(SimulatedHostConfiguration configuration = {},
               SimulatedHost::ControllerFactory factory = makeController) {
    host = SimulatedHost::make(std::move(configuration));
    controller = std::static_pointer_cast<KeyboardInputViewController>(host->presentKeyboard(factory));
    host->runMainQueue();
  }
  // The host's own field, kept apart from the controller's proxies so tests can tell host edits
  // from edits made in a keyboard-side field.
  std::string hostText() const { return host->textField().text(); }

  // Owns the simulated platform that presents, hides, shows and releases the keyboard and records
  // what the controller asked of it.
  std::shared_ptr<SimulatedHost> host;
  std::shared_ptr<KeyboardInputViewController> controller;
};

// ---- Lifecycle

// Records the hooks in the order the platform and the base class run them.
class LifecycleSpy : public KeyboardInputViewController {
 public:
  // Each override records its name before it calls the base, so the list shows the order in which
  // hooks are entered, including hooks that the base class calls from inside another hook.
  void viewDidLoad() override {
    events.push_back("load");
    KeyboardInputViewController::viewDidLoad();
  }
  void viewWillAppear(bool animated) override {
    events.push_back("willAppear");
    KeyboardInputViewController::viewWillAppear(animated);
  }
  void viewWillSetupKeyboard() override {
    events.push_back("setup");
    KeyboardInputViewController::viewWillSetupKeyboard();
  }
  void viewWillSyncWithContext() override {
    events.push_back("sync");
    KeyboardInputViewController::viewWillSyncWithContext();
  }
  void viewDidLayoutSubviews() override {
    events.push_back("layout");
    KeyboardInputViewController::viewDidLayoutSubviews();
  }
  void viewDidAppear(bool animated) override {
    events.push_back("didAppear");
    KeyboardInputViewController::viewDidAppear(animated);
  }
  void viewWillHandleDictationResult() override {
    events.push_back("dictationResult");
    KeyboardInputViewController::viewWillHandleDictationResult();
  }
  std::vector<std::string> events;
};

// The spy's events show all seven hooks, once each, in this order on the first appearance.
TEST_F(KeyboardInputViewControllerTest, FirstAppearanceRunsTheHooksInPlatformOrder) {
  present({}, [] { return std::make_shared<LifecycleSpy>(); });
  auto spy = std::static_pointer_cast<LifecycleSpy>(controller);
  EXPECT_THAT(spy->events,
              ElementsAre("load", "willAppear", "setup", "sync", "layout", "didAppear", "dictationResult"));
  // 390 is the width of the default simulated screen, which the read-only test also expects as
  // {390, 844}.
  EXPECT_EQ(controller->view()->frame().width(), 390) << "widened to the screen";
  // The platform's primary language is kept equal to the identifier of the keyboard context's
  // locale.
  EXPECT_EQ(controller->primaryLanguage(), controller->keyboardContext()->locale.get().identifier());
}

// Hiding and showing again must build a new hosting controller. The weak_ptr expires only if
// nothing keeps the old one alive, so it also proves that the old one left the child list and the
// view tree.
TEST_F(KeyboardInputViewControllerTest, EachAppearanceReplacesTheHostedView) {
  present();
  std::weak_ptr<KeyboardHostingController> first = controller->hostingController();
  ASSERT_FALSE(first.expired());
  host->hideKeyboard();
  host->showKeyboard();
  EXPECT_TRUE(first.expired()) << "the old hosting controller is released";

  auto hosting = controller->hostingController();
  ASSERT_TRUE(hosting);
  ASSERT_EQ(controller->children().size(), 1u);
  EXPECT_EQ(controller->children()[0], hosting);
  ASSERT_EQ(controller->view()->subviews().size(), 1u);
  auto hosted = controller->view()->subviews()[0];
  EXPECT_EQ(hosted, hosting->view());
  // Four constraints, one per edge of the single hosted view; a count above four would mean
  // constraints from an earlier view remained.
  EXPECT_EQ(controller->view()->constraints().size(), 4u) << "the old view's constraints left with it";

  // Pinned to all four edges, clear, and its tree laid out in its bounds.
  EXPECT_EQ(hosted->frame(), controller->view()->bounds());
  EXPECT_EQ(hosted->backgroundColor(), platform::View::Color::clear());
  EXPECT_FALSE(hosted->translatesAutoresizingMaskIntoConstraints());
  EXPECT_EQ(hosting->viewHost().layoutBounds(), controller->view()->bounds());
}

// The root of the hosted view gets six environment objects; the order is compared through their
// readable type names.
TEST_F(KeyboardInputViewControllerTest, TheRootViewGetsTheSixContextsInOrder) {
  present();
  auto root = controller->hostingController()->viewHost().root();
  std::vector<std::string> objects;
  // Only writes named "environmentObject" count; other environment writes on the root are ignored.
  for (const auto* write : root->modifiersOfType<platform::ui::EnvironmentWrite>()) {
    if (write->name == "environmentObject") objects.push_back(write->value);
  }
  using platform::ui::readableTypeName;
  EXPECT_THAT(objects, ElementsAre(readableTypeName(typeid(AutocompleteContext)),
                                   readableTypeName(typeid(KeyboardCalloutContext)),
                                   readableTypeName(typeid(DictationContext)),
                                   readableTypeName(typeid(KeyboardContext)),
                                   readableTypeName(typeid(KeyboardFeedbackSettings)),
                                   readableTypeName(typeid(KeyboardTextContext))));
  // Pointer equality shows that the first child reads the very instances the controller exposes,
  // not other objects of the same types.
  const auto& environment = root->children()[0]->environment();
  EXPECT_EQ(environment.object<KeyboardContext>(), controller->keyboardContext());
  EXPECT_EQ(environment.object<KeyboardTextContext>(), controller->keyboardTextContext());
  EXPECT_EQ(environment.object<KeyboardCalloutContext>(), controller->calloutContext());
}

// setup() builds the view once at once; later, changes to the keyboard context or the autocomplete
// context rebuild it after the queue drains, while text context and feedback settings changes do
// not.
TEST_F(KeyboardInputViewControllerTest, KeyboardChangesRebuildTheRootViewAndTextChangesDoNot) {
  present();
  int builds = 0;
  std::shared_ptr<KeyboardInputViewController> given;
  // The builder is handed the controller itself, which the test keeps in given to compare.
  controller->setup([&](const std::shared_ptr<KeyboardInputViewController>& c) {
    ++builds;
    given = c;
    return platform::ui::Text("keys");
  });
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(given, controller);
  // Drops the test's extra strong reference to the controller; later rebuilds assign it again.
  given.reset();

  controller->keyboardContext()->keyboardType = KeyboardType::numeric();
  host->runMainQueue();
  EXPECT_EQ(builds, 2);
  controller->autocompleteContext()->suggestions = {AutocompleteSuggestion("a")};
  host->runMainQueue();
  EXPECT_EQ(builds, 3);
  controller->keyboardTextContext()->documentContextBeforeInput = std::string("typed");
  controller->keyboardFeedbackSettings()->disableAudioFeedback();
  host->runMainQueue();
  EXPECT_EQ(builds, 3);
}

// Once the controller is freed, a change to its surviving keyboard context must not rebuild the
// view, and the hosted view no longer shows the built text.
TEST_F(KeyboardInputViewControllerTest, TheHostedViewNeverKeepsTheControllerAndIsEmptyOnceItIsGone) {
  present();
  int builds = 0;
  controller->setup([&](const std::shared_ptr<KeyboardInputViewController>&) {
    ++builds;
    return platform::ui::Text("keys");
  });
  auto hosting = controller->hostingController();
  auto context = controller->keyboardContext();
  // The test still holds the hosting controller and the keyboard context, so the expiry of this
  // weak_ptr proves that neither of them keeps the controller alive.
  std::weak_ptr<KeyboardInputViewController> weak = controller;
  host->releaseKeyboard();
  controller.reset();
  host->runMainQueue();
  ASSERT_TRUE(weak.expired());

  // Before the controller was freed, this change would have caused a second build.
  context->keyboardType = KeyboardType::numeric();
  host->runMainQueue();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(hosting->viewHost().findText("keys"), nullptr);
}

// Both shared registries start empty, so no earlier test may leave a controller registered;
// presenting registers the controller in each.
TEST_F(KeyboardInputViewControllerTest, ARegisteredControllerIsReachableOnlyWhileItLives) {
  EXPECT_EQ(NextKeyboardController::shared(), nullptr);
  present();
  EXPECT_EQ(NextKeyboardController::shared(), controller);
  EXPECT_EQ(KeyboardUrlOpener::shared().controller(), controller);

  // The globe key and the settings link reach the loaded controller.
  KeyboardUrlOpener::shared().open(platform::URL::fromString("app-settings:"));
  EXPECT_EQ(host->records().openedURLs.size(), 1u);

  std::weak_ptr<KeyboardInputViewController> weak = controller;
  host->releaseKeyboard();
  controller.reset();
  host->runMainQueue();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(NextKeyboardController::shared(), nullptr);
  EXPECT_EQ(KeyboardUrlOpener::shared().controller(), nullptr);
  // With no live controller, the shared opener throws UrlError, even for an absent URL.
  EXPECT_THROW(KeyboardUrlOpener::shared().open(std::nullopt), KeyboardUrlOpener::UrlError);
}

// A provider that records the locales it is given together with the
// platform's primary language at that moment.
class LocaleRecordingProvider : public DisabledAutocompleteProvider {
 public:
  // A weak reference, since the controller owns this provider; a strong one would make a cycle
  // that keeps both alive.
  explicit LocaleRecordingProvider(std::weak_ptr<KeyboardInputViewController> controller)
      : controller_(std::move(controller)) {}
  void setLocale(platform::Locale locale) override {
    auto controller = controller_.lock();
    // Each entry is "locale/primary language", with "-" when the platform has no primary language;
    // lock() relies on the controller being alive while it sets locales.
    seen.push_back(locale.identifier() + "/" + controller->primaryLanguage().value_or("-"));
    DisabledAutocompleteProvider::setLocale(std::move(locale));
  }
  std::vector<std::string> seen;

 private:
  std::weak_ptr<KeyboardInputViewController> controller_;
};

// A product keyboard replaces services before the base class loads.
class ProductController : public KeyboardInputViewController {
 public:
  // The provider is installed before the base viewDidLoad, so the first locale the base sets
  // already goes to it. weak_from_this needs the controller to be owned by a shared_ptr, which the
  // factory's make_shared ensures.
  void viewDidLoad() override {
    provider = std::make_shared<LocaleRecordingProvider>(
        std::static_pointer_cast<KeyboardInputViewController>(weak_from_this().lock()));
    setAutocompleteProvider(provider);
    KeyboardInputViewController::viewDidLoad();
  }
  std::shared_ptr<LocaleRecordingProvider> provider;
};

// Each locale entry shows the primary language already matching it: "en/en" from loading, then
// "de/de" after the switch, never "de/en".
TEST_F(KeyboardInputViewControllerTest, TheLocaleSetsThePrimaryLanguageBeforeTheProvidersLocale) {
  SimulatedHostConfiguration configuration;
  configuration.localeIdentifier = "en";
  present(configuration, [] { return std::make_shared<ProductController>(); });
  auto product = std::static_pointer_cast<ProductController>(controller);
  controller->keyboardContext()->setLocale(KeyboardLocale::german);
  EXPECT_THAT(product->provider->seen, ElementsAre("en/en", "de/de"));
  // The last primary language the host saw written is the German locale's identifier.
  EXPECT_EQ(host->records().primaryLanguageWrites.back(), "de");
}

// ---- Context sync through the lifecycle

TEST_F(KeyboardInputViewControllerTest, ContextsFollowTheHostAcrossAppearancesAndTraitChanges) {
  // The host starts with no full access; the default is read back as false.
  present();
  auto context = controller->keyboardContext();
  EXPECT_FALSE(context->hasFullAccess.get());

  // Granted while the keyboard was hidden: seen once it shows again.
  host->hideKeyboard();
  host->setHasFullAccess(true);
  host->setHasDictationKey(true);
  host->setInputMode(platform::TextInputMode{"de-CH", {}});
  host->showKeyboard();
  host->runMainQueue();
  EXPECT_TRUE(context->hasFullAccess.get());
  EXPECT_TRUE(context->hasDictationKey.get());
  EXPECT_EQ(context->textInputMode.get(), (platform::TextInputMode{"de-CH", {}}));

  // A trait change alone, with no reappearance, is enough to reach the context once the queue
  // drains.
  host->setUserInterfaceStyle(platform::UserInterfaceStyle::dark);
  host->runMainQueue();
  EXPECT_TRUE(context->hasDarkColorScheme());

  // A host text change reaches the text context after the queue drains.
  host->setText("Hi there");
  host->runMainQueue();
  EXPECT_EQ(controller->keyboardTextContext()->documentContextBeforeInput.get(), "Hi there");
}

// The host is built by hand because the reading flag must be set before the keyboard is presented;
// the flag is process-wide and is cleared at the end. While it is set, the sync made at creation
// and layout syncs publish, but appearance, trait and proxy syncs do not, and the text context is
// never filled.
TEST_F(KeyboardInputViewControllerTest, WhileTheDocumentIsReadOnlyCreationAndLayoutSyncsPublish) {
  SimulatedHostConfiguration configuration;
  configuration.text = "Hello";
  host = SimulatedHost::make(configuration);
  setReadingFullDocumentContext(true);
  controller = std::static_pointer_cast<KeyboardInputViewController>(host->presentKeyboard(makeController));
  host->runMainQueue();
  auto context = controller->keyboardContext();
  // Even while reading, the sync made at creation published the screen size.
  EXPECT_EQ(context->screenSize.get(), (platform::Size{390, 844})) << "the sync made at creation";
  EXPECT_EQ(controller->keyboardTextContext()->documentContextBeforeInput.get(), std::nullopt);

  // Full access, a reappearance, a dark style and a proxy change all happen while reading; none of
  // them may reach the context.
  host->setHasFullAccess(true);
  host->hideKeyboard();
  host->showKeyboard();
  host->setUserInterfaceStyle(platform::UserInterfaceStyle::dark);
  controller->setTextInputProxy(nullptr);
  host->runMainQueue();
  EXPECT_FALSE(context->hasFullAccess.get());
  EXPECT_FALSE(context->hasDarkColorScheme());
  EXPECT_EQ(controller->keyboardTextContext()->documentContextBeforeInput.get(), std::nullopt);

  // A rotation causes a layout sync, which publishes even while the flag is set.
  host->rotate(platform::ScreenOrientation::landscapeLeft);
  host->runMainQueue();
  EXPECT_EQ(context->interfaceOrientation.get(), InterfaceOrientation::landscapeLeft);
  // Clears the process-wide flag so later tests see normal syncing.
  setReadingFullDocumentContext(false);
}

// ---- Contexts and services

TEST_F(KeyboardInputViewControllerTest, ContextsAndServicesAreMadeOnceWithTheirDefaults) {
  // The contexts and services are made once and come with these defaults.
  present();
  auto context = controller->keyboardContext();
  // A second read returns the same instance, so the context is made once and kept.
  EXPECT_EQ(controller->keyboardContext(), context);
  // The context holds the host's proxy once the sync that follows creation has run.
  EXPECT_EQ(context->textDocumentProxy.get(), host->hostProxy()) << "synced after creation";

  auto behavior = std::dynamic_pointer_cast<StandardKeyboardBehavior>(controller->keyboardBehavior());
  ASSERT_TRUE(behavior);
  EXPECT_EQ(behavior->keyboardContext(), context);
  // The default double-tap and end-of-sentence thresholds, compared exactly.
  EXPECT_EQ(behavior->doubleTapThreshold(), 0.5);
  EXPECT_EQ(behavior->endSentenceThreshold(), 3.0);
  EXPECT_EQ(behavior->repeatGestureTimer(), RepeatGestureTimer::shared());

  // The default idiom is a phone, which enables the input callout.
  EXPECT_TRUE(controller->calloutContext()->input()->isEnabled.get()) << "a phone";
  EXPECT_EQ(controller->calloutContext()->action()->actionHandler(), controller->keyboardActionHandler());
  EXPECT_EQ(controller->calloutContext()->action()->actionProvider(), controller->calloutActionProvider());
  // The autocomplete provider has been given the context's current locale.
  EXPECT_EQ(controller->autocompleteProvider()->locale(), context->locale.get());
}

// Records which of the two services the callout context reads, in order.
class CalloutServicesSpy : public KeyboardInputViewController {
 public:
  // Each getter records its name before deferring to the base, so the order of first reads is
  // visible.
  std::shared_ptr<KeyboardActionHandler> keyboardActionHandler() override {
    reads.push_back("action handler");
    return KeyboardInputViewController::keyboardActionHandler();
  }
  std::shared_ptr<CalloutActionProvider> calloutActionProvider() override {
    reads.push_back("callout action provider");
    return KeyboardInputViewController::calloutActionProvider();
  }
  std::vector<std::string> reads;
};

// attachHost without presenting: the callout context can be made before the view loads, and making
// it reads the action handler first, then the callout action provider.
TEST_F(KeyboardInputViewControllerTest, TheCalloutContextMakesTheActionHandlerBeforeTheCalloutActionProvider) {
  host = SimulatedHost::make();
  auto spy = std::make_shared<CalloutServicesSpy>();
  spy->attachHost(host);
  auto callouts = spy->calloutContext();
  // Checked before the getters are called again below, since each later call adds more entries to
  // reads.
  EXPECT_THAT(spy->reads, ElementsAre("action handler", "callout action provider"));
  EXPECT_EQ(callouts->action()->actionHandler(), spy->keyboardActionHandler());
  EXPECT_EQ(callouts->action()->actionProvider(), spy->calloutActionProvider());
}

// A pad idiom, with a pad-sized screen, turns the input callout off.
TEST_F(KeyboardInputViewControllerTest, APadGetsNoInputCallout) {
  SimulatedHostConfiguration configuration;
  configuration.idiom = platform::UserInterfaceIdiom::pad;
  configuration.screenSize = {1024, 1366};
  present(configuration);
  EXPECT_FALSE(controller->calloutContext()->input()->isEnabled.get());
}

// Setting an input set provider must rebuild the layout provider around it. Setting the appearance
// leaves the callout action context as it was, while setting the callout action provider, even to
// the same object, makes a new one.
TEST_F(KeyboardInputViewControllerTest, ReplacingTheInputSetProviderRewiresLayoutAndCallouts) {
  host = SimulatedHost::make();
  auto fresh = makeController();
  fresh->attachHost(host);
  auto provider = std::make_shared<StandardInputSetProvider>(
      fresh->keyboardContext(), std::vector<std::shared_ptr<LocalizedInputSetProvider>>{});
  fresh->setInputSetProvider(provider);
  auto layout = std::dynamic_pointer_cast<StandardKeyboardLayoutProvider>(fresh->keyboardLayoutProvider());
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->inputSetProvider(), provider);
  auto action = fresh->calloutContext()->action();
  EXPECT_EQ(action->actionHandler(), fresh->keyboardActionHandler());

  // The current appearance is set back again; the action context must stay the same object.
  fresh->setKeyboardAppearance(fresh->keyboardAppearance());
  EXPECT_EQ(fresh->calloutContext()->action(), action) << "other services rewire nothing";
  fresh->setCalloutActionProvider(fresh->calloutActionProvider());
  // A new action context even though the provider set is the one already in use.
  EXPECT_NE(fresh->calloutContext()->action(), action);
}

// Services made before keep the context they were built with; swapping the controller's context
// does not reach them.
TEST_F(KeyboardInputViewControllerTest, AReplacedContextDoesNotReachServicesMadeBefore) {
  present();
  auto before = controller->keyboardContext();
  auto behavior = std::static_pointer_cast<StandardKeyboardBehavior>(controller->keyboardBehavior());
  auto replacement = std::make_shared<KeyboardContext>();
  controller->setKeyboardContext(replacement);
  EXPECT_EQ(controller->keyboardContext(), replacement);
  EXPECT_EQ(behavior->keyboardContext(), before);
}

// ---- Text operations

struct Target {
  // Used as the suffix of the generated test name.
  const char* name;
  // True to type into a keyboard-side field instead of the host's field.
  bool inKeyboardField;
};

class TextOperationsTest : public KeyboardInputViewControllerTest, public ::testing::WithParamInterface<Target> {
 protected:
  // Both targets start with the text "Hello", so one set of expectations fits either.
  void SetUp() override {
    SimulatedHostConfiguration configuration;
    configuration.text = "Hello";
    present(configuration);
    if (GetParam().inKeyboardField) {
      // A separate in-memory document with the same text, set as the controller's text input proxy
      // so edits go there.
      input = platform::InMemoryTextDocumentProxy::make("Hello")->sharedInput();
      controller->setTextInputProxy(std::make_shared<TextInputProxy>(input));
    }
  }
  // For the field, the text is what lies before the cursor followed by what lies after it; an
  // absent side counts as empty.
  std::string text() const {
    return GetParam().inKeyboardField ? controller->textDocumentProxy()->documentContextBeforeInput().value_or("") +
                                            controller->textDocumentProxy()->documentContextAfterInput().value_or("")
                                      : hostText();
  }
  std::shared_ptr<platform::TextInput> input;
};

// Trace: "Hello" plus " world" gives "Hello world"; moving back 6 puts the cursor after "Hello",
// so the comma gives "Hello, world". Moving forward 6 reaches the end; deleting 2 and then 1
// leaves "Hello, wo". The suggestion replaces the current word "wo" and adds a space, giving
// "Hello, world ".
TEST_P(TextOperationsTest, EveryOperationEditsTheCurrentTarget) {
  controller->insertText(" world");
  controller->adjustTextPosition(-6);
  controller->insertText(",");
  EXPECT_EQ(text(), "Hello, world");
  controller->adjustTextPosition(6);
  controller->deleteBackward(2);
  controller->deleteBackward();
  EXPECT_EQ(text(), "Hello, wo");
  controller->insertAutocompleteSuggestion(AutocompleteSuggestion("world"));
  EXPECT_EQ(text(), "Hello, world ");
  if (GetParam().inKeyboardField) {
    // With a keyboard-side field, every edit went there and the host keeps its first text.
    EXPECT_EQ(hostText(), "Hello") << "the host's text is untouched";
  }
}

// The lambda names the instances after each Target, so they run as .../host and .../field.
INSTANTIATE_TEST_SUITE_P(Targets, TextOperationsTest,
                         ::testing::Values(Target{"host", false}, Target{"field", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Held backspace: with a 0.5 interval, 3.0 of simulated time gives six ticks, which delete the six
// letters of "sixsix" one by one. The seventh tick removes "four " as a whole word.
TEST_F(KeyboardInputViewControllerTest, HeldBackspaceDeletesCharactersThenWords) {
  SimulatedHostConfiguration configuration;
  configuration.text = "one two three four sixsix";
  present(configuration);
  auto timer = RepeatGestureTimer::shared();
  timer->setTimeInterval(0.5);
  // The closure holds its own copy of the controller pointer, keeping the controller alive while
  // the shared timer holds it.
  timer->start([keyboard = controller] { keyboard->deleteBackward(); });
  host->advanceTime(3.0);  // six ticks, the last one exactly at 3 s
  EXPECT_EQ(hostText(), "one two three four ");
  host->advanceTime(0.5);
  EXPECT_EQ(hostText(), "one two three ");
  // The timer is shared by the process, so it is stopped to keep it from firing in later tests.
  timer->stop();
}

// A dismissal goes to the platform, which counts exactly one.
TEST_F(KeyboardInputViewControllerTest, DismissesThroughThePlatform) {
  present();
  controller->dismissKeyboard();
  EXPECT_EQ(host->records().dismissals, 1);
}

// With two locales, both selectNextKeyboard and selectNextLocale step to the next locale and wrap
// around, and neither advances the host's input mode. With one locale, a next keyboard still
// publishes once and stays on English.
TEST_F(KeyboardInputViewControllerTest, NextKeyboardAndNextLocaleBothCycleLocales) {
  present();
  auto context = controller->keyboardContext();
  context->setLocales(std::vector{KeyboardLocale::english, KeyboardLocale::german});
  context->setLocale(KeyboardLocale::english);
  controller->selectNextKeyboard();
  EXPECT_EQ(context->locale.get(), platform::Locale("de"));
  controller->selectNextLocale();
  EXPECT_EQ(context->locale.get(), platform::Locale("en"));
  EXPECT_EQ(host->records().inputModeAdvances, 0);

  context->setLocales(std::vector{KeyboardLocale::english});
  int published = 0;
  // The subscription is made after setLocales and setLocale, so only the publication from the
  // select call below is counted.
  auto subscription = context->locale.didSet().sink([&](const platform::Locale&) { ++published; });
  controller->selectNextKeyboard();
  EXPECT_EQ(published, 1);
  EXPECT_EQ(context->locale.get(), platform::Locale("en"));
}

// Setting a keyboard type equal to the current one still publishes, so two equal calls publish
// twice.
TEST_F(KeyboardInputViewControllerTest, SetKeyboardTypeAlwaysPublishes) {
  present();
  auto context = controller->keyboardContext();
  int published = 0;
  auto subscription = context->keyboardType.didSet().sink([&](const KeyboardType&) { ++published; });
  controller->setKeyboardType(KeyboardType::numeric());
  controller->setKeyboardType(KeyboardType::numeric());
  EXPECT_EQ(context->keyboardType.get(), KeyboardType::numeric());
  EXPECT_EQ(published, 2);
}

// openUrl passes even an absent URL to the host, which records both. Once the host refuses to open
// URLs, nothing more is recorded.
TEST_F(KeyboardInputViewControllerTest, OpensUrlsThroughTheResponderChain) {
  present();
  const auto url = platform::URL::fromString("https://example.com/a");
  ASSERT_TRUE(url);
  controller->openUrl(url);
  controller->openUrl(std::nullopt);
  EXPECT_EQ(host->records().openedURLs, (std::vector<std::optional<platform::URL>>{url, std::nullopt}));

  host->setOpensURLs(false);
  controller->openUrl(url);
  EXPECT_EQ(host->records().openedURLs.size(), 2u);
}

// A text-will-change from the host swaps the context's proxy back to the host's proxy at once,
// with no queue drain. A later change with the same proxy does not publish again.
TEST_F(KeyboardInputViewControllerTest, TextWillChangePublishesANewProxyAtOnce) {
  present();
  auto context = controller->keyboardContext();
  context->textDocumentProxy = std::make_shared<PreviewTextDocumentProxy>();
  int published = 0;
  // Subscribed after the preview proxy was set, so the one publication counted is the swap back to
  // the host's proxy.
  auto subscription = context->textDocumentProxy.didSet().sink([&](const auto&) { ++published; });
  host->insertText("a");
  EXPECT_EQ(context->textDocumentProxy.get(), host->hostProxy());
  host->insertText("b");
  EXPECT_EQ(published, 1) << "the same proxy is not published again";
}

// With sentence capitalization, text ending in ". " switches the keyboard to uppercase at once,
// while the text context itself updates only after the queue drains.
TEST_F(KeyboardInputViewControllerTest, TextDidChangeSyncsTextAndSwitchesToThePreferredType) {
  SimulatedHostConfiguration configuration;
  configuration.fieldTraits.autocapitalizationType = platform::AutocapitalizationType::sentences;
  configuration.text = "Hi";
  present(configuration);
  auto context = controller->keyboardContext();
  context->keyboardType = KeyboardType::alphabetic(KeyboardCase::lowercased);

  host->setText("Hi. ");
  EXPECT_EQ(context->keyboardType.get(), KeyboardType::alphabetic(KeyboardCase::uppercased));
  EXPECT_NE(controller->keyboardTextContext()->documentContextBeforeInput.get(), "Hi. ");
  host->runMainQueue();
  EXPECT_EQ(controller->keyboardTextContext()->documentContextBeforeInput.get(), "Hi. ");
}

// The caption of the keyboard's Q key as laid out in the hosted view: "Q"
// or "q"; "" when the keyboard shows no such key.
std::string qCaption(KeyboardInputViewController& controller) {
  // No hosting controller means no keyboard has been shown, so there is no key.
  auto hosting = controller.hostingController();
  if (!hosting) return "";
  // Lower case is tried first; the first letter whose key is laid out with its own caption wins.
  for (const char* letter : {"q", "Q"}) {
    auto key = hosting->viewHost().findAttached(KeyboardAction::character(letter));
    // A key with no positive width has not been laid out, so it counts as not shown.
    if (!key || key->frame.width() <= 0) continue;
    for (const auto& text : key->findAll(platform::ui::NodeKind::text)) {
      if (text->text() == letter) return letter;
    }
  }
  return "";
}

// A keyboard shows the casing its field asks for from its first frame, on a
// phone and a pad, shown again and moved onto that field from another, with
// the host never editing the text.
TEST_F(KeyboardInputViewControllerTest, TheFirstFrameShowsTheCasingTheFieldAsksFor) {
  using platform::AutocapitalizationType;
  struct Field {
    // The table: sentences ask for upper case on an empty field or after ". ", words on an empty
    // field or after a space, and all characters ask for it always. None, or no answer, gives
    // lower case, as does any spot inside a word.
    std::optional<AutocapitalizationType> autocapitalization;  // absent: not answered
    const char* text;
    const char* caption;
  };
  const Field fields[] = {
      {AutocapitalizationType::sentences, "", "Q"},     {AutocapitalizationType::sentences, "Hi. ", "Q"},
      {AutocapitalizationType::sentences, "Hi", "q"},   {AutocapitalizationType::words, "", "Q"},
      {AutocapitalizationType::words, "Hi ", "Q"},      {AutocapitalizationType::words, "Hi", "q"},
      {AutocapitalizationType::allCharacters, "hi", "Q"}, {AutocapitalizationType::none, "", "q"},
      {std::nullopt, "", "q"},
  };
  // Every table row runs on both idioms, each with a new host and controller.
  for (const auto idiom : {platform::UserInterfaceIdiom::phone, platform::UserInterfaceIdiom::pad}) {
    for (const Field& field : fields) {
      // Labels failures with the idiom, the trait name or "no trait", and the field text.
      SCOPED_TRACE(::testing::Message() << (idiom == platform::UserInterfaceIdiom::pad ? "pad" : "phone") << ", "
                                        << (field.autocapitalization ? name(*field.autocapitalization) : "no trait")
                                        << ", \"" << field.text << "\"");
      SimulatedHostConfiguration configuration;
      configuration.idiom = idiom;
      // A pad needs a pad-sized screen; the phone keeps the default one.
      if (idiom == platform::UserInterfaceIdiom::pad) configuration.screenSize = {820, 1180};
      configuration.text = field.text;
      configuration.fieldTraits.autocapitalizationType = field.autocapitalization;
      host = SimulatedHost::make(configuration);
      controller = std::static_pointer_cast<KeyboardInputViewController>(host->presentKeyboard(makeController));
      // Read before the queue drains, so it checks what the very first frame shows.
      EXPECT_EQ(qCaption(*controller), field.caption) << "the first frame";
      host->runMainQueue();
      // Drains and lays out again, so the casing also survives deferred syncs and a later layout.
      host->layout();
      EXPECT_EQ(qCaption(*controller), field.caption) << "settled";
      host->hideKeyboard();
      host->showKeyboard();
      EXPECT_EQ(qCaption(*controller), field.caption) << "shown again";

      // From a field that asks for the other casing to this one.
      platform::TextInputTraits other;
      // The other field asks for the opposite casing: none when this row expects "Q", all
      // characters when it expects "q".
      other.autocapitalizationType = std::string(field.caption) == "Q" ? AutocapitalizationType::none
                                                                       : AutocapitalizationType::allCharacters;
      host->beginNewDocument("", other);
      // If the other field did not change the casing, moving back would prove nothing, so the row
      // stops here.
      ASSERT_NE(qCaption(*controller), field.caption);
      host->beginNewDocument(field.text, configuration.fieldTraits);
      EXPECT_EQ(qCaption(*controller), field.caption) << "moved onto the field";
      // Releases the keyboard before the next row replaces the host.
      host->releaseKeyboard();
    }
  }
}

// A keyboard-side field takes over textDocumentProxy at once, while mainTextDocumentProxy stays
// the host's. The keyboard context and text context follow it only after the queue drains, and
// clearing the field hands both back to the host.
TEST_F(KeyboardInputViewControllerTest, AnInKeyboardFieldTakesTheTypingAndTheSyncs) {
  SimulatedHostConfiguration configuration;
  configuration.text = "host";
  present(configuration);
  auto input = platform::InMemoryTextDocumentProxy::make("field")->sharedInput();
  auto field = std::make_shared<TextInputProxy>(input);
  controller->setTextInputProxy(field);
  EXPECT_EQ(controller->textDocumentProxy(), field);
  EXPECT_EQ(controller->mainTextDocumentProxy(), host->hostProxy());
  host->runMainQueue();
  EXPECT_EQ(controller->keyboardContext()->textDocumentProxy.get(), field);
  EXPECT_EQ(controller->keyboardTextContext()->documentContextBeforeInput.get(), "field");

  controller->setTextInputProxy(nullptr);
  EXPECT_EQ(controller->textDocumentProxy(), host->hostProxy());
  host->runMainQueue();
  EXPECT_EQ(controller->keyboardContext()->textDocumentProxy.get(), host->hostProxy());
}

// Inserting a suggestion into the host leaves an auto-inserted space. Moving to another field
// resets that state, so typing "." there keeps the field's own trailing space and gives "field .".
TEST_F(KeyboardInputViewControllerTest, AnAutocompleteSpaceIsNeverRemovedFromAnotherField) {
  SimulatedHostConfiguration configuration;
  configuration.text = "Helo";
  present(configuration);
  controller->insertAutocompleteSuggestion(AutocompleteSuggestion("Hello"));
  EXPECT_EQ(hostText(), "Hello ");
  EXPECT_EQ(autocompleteSpaceState(), AutocompleteSpaceState::autoInserted);

  auto input = platform::InMemoryTextDocumentProxy::make("field ")->sharedInput();
  controller->setTextInputProxy(std::make_shared<TextInputProxy>(input));
  EXPECT_EQ(autocompleteSpaceState(), AutocompleteSpaceState::none);
  controller->keyboardActionHandler()->handle(KeyboardGesture::release, KeyboardAction::character("."));
  EXPECT_EQ(controller->textDocumentProxy()->documentContextBeforeInput(), "field .");

  // Sets the field already in use once more, then inserts a suggestion there; clearing the field
  // must again leave no auto-inserted space pending.
  controller->setTextInputProxy(controller->textInputProxy());
  controller->insertAutocompleteSuggestion(AutocompleteSuggestion("x"));
  controller->setTextInputProxy(nullptr);
  EXPECT_EQ(autocompleteSpaceState(), AutocompleteSpaceState::none);
}

// ---- Autocomplete

// Keeps each request's completion to answer later, in any order.
class DeferredProvider : public DisabledAutocompleteProvider {
 public:
  // Calls no completion; each request's text and completion are kept at the same index, so a test
  // can answer them later, in any order and from any thread.
  void autocompleteSuggestions(const std::string& text, const AutocompleteCompletion& completion) override {
    requests.push_back(text);
    completions.push_back(completion);
  }
  static AutocompleteResult suggest(const std::string& text) {
    // A result holding one suggestion for the given text.
    return std::vector<AutocompleteSuggestion>{AutocompleteSuggestion(text, std::nullopt, true)};
  }
  std::vector<std::string> requests;
  std::vector<AutocompleteCompletion> completions;
};

class AutocompleteTest : public KeyboardInputViewControllerTest {
 protected:
  // The host text is "he". The provider is set after presenting, so requests made while the
  // keyboard loaded are not recorded here.
  void SetUp() override {
    SimulatedHostConfiguration configuration;
    configuration.text = "he";
    present(configuration);
    provider = std::make_shared<DeferredProvider>();
    controller->setAutocompleteProvider(provider);
    context = controller->autocompleteContext();
  }
  // The texts of the suggestions now published, in order.
  std::vector<std::string> published() const {
    std::vector<std::string> texts;
    for (const auto& suggestion : context->suggestions.get()) texts.push_back(suggestion.text);
    return texts;
  }
  std::shared_ptr<DeferredProvider> provider;
  std::shared_ptr<AutocompleteContext> context;
};

// The completion is called at once, yet nothing is published until the next main queue turn.
TEST_F(AutocompleteTest, PublishesTheAnswerForTheCurrentWordOnALaterTurn) {
  controller->performAutocomplete();
  ASSERT_THAT(provider->requests, ElementsAre("he"));
  provider->completions[0](DeferredProvider::suggest("hello"));
  EXPECT_TRUE(published().empty()) << "never during the call";
  host->runMainQueue();
  EXPECT_THAT(published(), ElementsAre("hello"));
}

// The answer comes from a worker thread; after join the publication is queued, and it appears only
// when the main queue drains.
TEST_F(AutocompleteTest, AnAnswerFromAnotherThreadIsPublishedOnTheMainQueue) {
  controller->performAutocomplete();
  std::thread worker([this] { provider->completions[0](DeferredProvider::suggest("hello")); });
  worker.join();
  host->runMainQueue();
  EXPECT_THAT(published(), ElementsAre("hello"));
}

// Requests for "he" and then "hel" are answered newest first. Only "help", for the current "hel",
// is published; the stale "hey" is dropped.
TEST_F(AutocompleteTest, LateOrOutOfOrderAnswersAreNeverPublished) {
  controller->performAutocomplete();  // "he"
  host->insertText("l");              // text did change: asks for "hel"
  ASSERT_THAT(provider->requests, ElementsAre("he", "hel"));
  provider->completions[1](DeferredProvider::suggest("help"));
  provider->completions[0](DeferredProvider::suggest("hey"));
  host->runMainQueue();
  EXPECT_THAT(published(), ElementsAre("help"));

  // The newest request, but the word has changed under it meanwhile.
  controller->performAutocomplete();
  controller->insertText("p");
  provider->completions[2](DeferredProvider::suggest("hello"));
  host->runMainQueue();
  EXPECT_THAT(published(), ElementsAre("help"));

  // So the next space never applies another word's suggestion.
  controller->keyboardActionHandler()->handle(KeyboardGesture::release, KeyboardAction::space());
  EXPECT_EQ(hostText(), "help ");
}

// A failure clears the suggestions and sets lastError; the next success publishes again and clears
// the error.
TEST_F(AutocompleteTest, ASuccessClearsTheErrorAndAFailureClearsTheSuggestions) {
  controller->performAutocomplete();
  provider->completions[0](DeferredProvider::suggest("hello"));
  host->runMainQueue();
  controller->performAutocomplete();
  provider->completions[1](AutocompleteError(std::make_shared<platform::Error>("offline")));
  host->runMainQueue();
  EXPECT_TRUE(published().empty());
  ASSERT_TRUE(context->lastError.get());
  controller->performAutocomplete();
  provider->completions[2](DeferredProvider::suggest("hello"));
  host->runMainQueue();
  EXPECT_THAT(published(), ElementsAre("hello"));
  EXPECT_EQ(context->lastError.get(), nullptr);
}

// A field whose input is gone has no current word: autocomplete resets at once without asking the
// provider, clearing suggestions and the loading flag.
TEST_F(AutocompleteTest, NoWordResetsAndDisabledOrReadingDoesNothing) {
  // A field whose input is gone answers no text at all: no current word.
  auto input = platform::InMemoryTextDocumentProxy::make("he")->sharedInput();
  controller->setTextInputProxy(std::make_shared<TextInputProxy>(input));
  input.reset();
  context->suggestions = {AutocompleteSuggestion("x")};
  context->isLoading = true;
  controller->performAutocomplete();
  EXPECT_TRUE(provider->requests.empty()) << "not asked";
  EXPECT_TRUE(published().empty());
  EXPECT_FALSE(context->isLoading.get());
  controller->setTextInputProxy(nullptr);

  // Neither a disabled context nor the reading flag asks the provider; the emptiness check below
  // covers both calls. Once both are back to normal, the host's "he" is asked for.
  context->isEnabled = false;
  controller->performAutocomplete();
  setReadingFullDocumentContext(true);
  context->isEnabled = true;
  controller->performAutocomplete();
  setReadingFullDocumentContext(false);
  EXPECT_TRUE(provider->requests.empty());
  controller->performAutocomplete();
  EXPECT_THAT(provider->requests, ElementsAre("he"));
}

// A word exactly longestAutocompleteWord long is still looked up; one more letter goes past the
// limit, so there is no request and the suggestions are cleared. A space ends that word, and the
// next word "b" is looked up again.
TEST_F(AutocompleteTest, AWordLongerThanAnySuggestionIsNotLookedUp) {
  const std::string longest(KeyboardInputViewController::longestAutocompleteWord, 'a');
  host->insertText(" " + longest);
  ASSERT_FALSE(provider->requests.empty());
  EXPECT_EQ(provider->requests.back(), longest);
  context->suggestions = {AutocompleteSuggestion("x")};
  provider->requests.clear();
  host->insertText("a");
  EXPECT_TRUE(provider->requests.empty()) << provider->requests.front().size() << " characters looked up";
  EXPECT_TRUE(published().empty());
  host->insertText(" b");
  EXPECT_THAT(provider->requests, ElementsAre("b"));
}

// Counts objectWillChange: the same suggestions again publish nothing, while a different list
// publishes once.
TEST_F(AutocompleteTest, TheSameSuggestionsAgainPublishNothing) {
  int changes = 0;
  auto subscription = context->objectWillChange().sink([&] { ++changes; });
  const auto answer = [&](AutocompleteResult result) {
    controller->performAutocomplete();
    provider->completions.back()(std::move(result));
    host->runMainQueue();
  };
  answer(DeferredProvider::suggest("hello"));
  ASSERT_EQ(changes, 1);
  answer(DeferredProvider::suggest("hello"));
  EXPECT_EQ(changes, 1);
  answer(DeferredProvider::suggest("help"));
  EXPECT_EQ(changes, 2);
  EXPECT_THAT(published(), ElementsAre("help"));
  // Information that cannot be compared is taken as new.
  AutocompleteSuggestion withInfo("help", std::nullopt, true, false, std::nullopt, {{"rank", 1}});
  answer(std::vector<AutocompleteSuggestion>{withInfo});
  EXPECT_EQ(changes, 3);
  answer(std::vector<AutocompleteSuggestion>{withInfo});
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(context->suggestions.get().at(0).additionalInfo.size(), 1u);
}

// A cursor move with no text change clears both the suggestions and the last error.
TEST_F(AutocompleteTest, AMovedSelectionResetsAutocomplete) {
  context->suggestions = {AutocompleteSuggestion("hello")};
  context->lastError = AutocompleteError(std::make_shared<platform::Error>("x"));
  host->moveCursor(1);
  EXPECT_TRUE(published().empty());
  EXPECT_EQ(context->lastError.get(), nullptr);
}

// Setting "he he" asks for the second "he"; moving back 3 puts the cursor after the first "he".
// The word is the same but the spot is not, so the answer is dropped.
TEST_F(AutocompleteTest, AnAnswerIsShownOnlyWhereItWasAskedEvenForTheSameWord) {
  host->setText("he he");              // asks for the second "he"
  controller->adjustTextPosition(-3);  // the same word, elsewhere: "he| he"
  provider->completions.back()(DeferredProvider::suggest("hello"));
  host->runMainQueue();
  EXPECT_TRUE(published().empty());
}

// Moving the typing into a keyboard-side field takes the host's suggestions down at once. A space
// in that field then ends "he" there without applying "hello", and the host keeps "he".
TEST_F(AutocompleteTest, AFieldInTheKeyboardTakingTheTypingTakesTheHostsSuggestionsDown) {
  controller->performAutocomplete();
  provider->completions[0](DeferredProvider::suggest("hello"));
  host->runMainQueue();
  ASSERT_THAT(published(), ElementsAre("hello"));
  // The same text as the host's, in another field.
  auto field = platform::InMemoryTextDocumentProxy::make("he")->sharedInput();
  controller->setTextInputProxy(std::make_shared<TextInputProxy>(field));
  EXPECT_TRUE(published().empty());
  host->runMainQueue();  // the keyboard context follows the field
  controller->keyboardActionHandler()->handle(KeyboardGesture::release, KeyboardAction::space());
  EXPECT_EQ(field->text(), "he ");
  EXPECT_EQ(hostText(), "he");
}

// Inserting a suggestion plays no feedback, and the release it makes runs autocomplete on the new,
// empty word, seen as a request for "".
TEST_F(AutocompleteTest, AnInsertedSuggestionReleasesAnEmptyCharacterWithoutFeedback) {
  platform::FeedbackLog::clear();
  controller->insertAutocompleteSuggestion(AutocompleteSuggestion("hello"));
  EXPECT_EQ(hostText(), "hello ");
  EXPECT_TRUE(platform::FeedbackLog::played().empty());
  EXPECT_THAT(provider->requests, ElementsAre("")) << "the release ran autocomplete";
}

// ---- Dictation

// A dictation service that fails with the given error.
class FailingDictationService : public DisabledKeyboardDictationService {
 public:
  using DisabledKeyboardDictationService::DisabledKeyboardDictationService;
  void startDictationFromKeyboard(const KeyboardDictationConfiguration& configuration,
                                  DictationCompletion completion) override {
    // Each configuration the controller starts dictation with is kept, and each attempt is
    // completed with an error.
    configurations.push_back(configuration);
    complete(completion, std::make_shared<platform::Error>("no microphone"));
  }
  void handleDictationResultInKeyboard(DictationCompletion completion) override {
    complete(completion, std::make_shared<platform::Error>("no result"));
  }
  std::vector<KeyboardDictationConfiguration> configurations;
};

// The dictation configuration starts as two empty strings; the context's app deep link fills its
// second field. The failure of a start lands in the context only after the queue drains. A later
// appearance handles the dictation result, and that failure replaces the error.
TEST_F(KeyboardInputViewControllerTest, DictationFailuresLandInTheContext) {
  present();
  EXPECT_EQ(controller->dictationConfig(), KeyboardDictationConfiguration("", ""));
  auto service = std::make_shared<FailingDictationService>(controller->dictationContext());
  controller->setDictationService(service);
  controller->dictationContext()->appDeepLink = "keyloom://dictation";
  controller->performDictation();
  EXPECT_EQ(controller->dictationContext()->lastError.get(), nullptr) << "a task on a later turn";
  host->runMainQueue();
  ASSERT_EQ(service->configurations.size(), 1u);
  EXPECT_EQ(service->configurations[0], KeyboardDictationConfiguration("", "keyloom://dictation"));
  ASSERT_TRUE(controller->dictationContext()->lastError.get());
  EXPECT_EQ(controller->dictationContext()->lastError.get()->description(), "no microphone");

  host->hideKeyboard();
  host->showKeyboard();
  host->runMainQueue();
  EXPECT_EQ(controller->dictationContext()->lastError.get()->description(), "no result");
}

// ---- The host application

class FixedLookup : public platform::HostProcessLookup {
 public:
  // Knows only process 42; any other id finds no bundle identifier.
  std::optional<std::string> bundleIdentifier(std::int64_t pid) const override {
    return pid == 42 ? std::optional<std::string>("com.example.notes") : std::nullopt;
  }
};

// The bundle identifier is read from the hosting object first: a string is used as it is, while
// "<null>" or a non-string value falls back to a lookup by the host process id. An unknown id, or
// no properties at all, gives no identifier.
TEST_F(KeyboardInputViewControllerTest, HostBundleIdAsksTheHostingObjectThenThePlatform) {
  struct Case {
    platform::PropertyBag properties;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {{{"_hostBundleID", std::string("com.example.mail")}}, "com.example.mail"},
      {{{"_hostBundleID", std::string("<null>")}}, std::nullopt},
      {{{"_hostBundleID", std::string("<null>")}, {"_hostPID", std::int64_t{42}}}, "com.example.notes"},
      {{{"_hostBundleID", std::int64_t{7}}, {"_hostPID", std::int64_t{42}}}, "com.example.notes"},
      {{{"_hostPID", std::int64_t{41}}}, std::nullopt},
      {{}, std::nullopt},
  };
  // The lookup is process-wide, so it is set back to the default with nullptr after the table.
  platform::HostProcessLookup::setCurrent(std::make_shared<FixedLookup>());
  for (const auto& c : cases) {
    SimulatedHostConfiguration configuration;
    configuration.parentProperties = c.properties;
    present(configuration);
    EXPECT_EQ(controller->hostBundleId(), c.expected);
  }
  // With the default lookup, even process 42 finds no bundle identifier.
  platform::HostProcessLookup::setCurrent(nullptr);
  SimulatedHostConfiguration configuration;
  configuration.parentProperties = {{"_hostPID", std::int64_t{42}}};
  present(configuration);
  EXPECT_EQ(controller->hostBundleId(), std::nullopt) << "the default lookup answers nothing";
}

}  // namespace
}  // namespace keyloom
