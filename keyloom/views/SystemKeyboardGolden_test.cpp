// Golden images of the system keyboard, in keyloom/views/goldens. After an
// intended change to how it looks, scripts/update-goldens renews them.
#include <gtest/gtest.h>

#include "keyloom/views/SystemKeyboard.h"
#include "platform/input/SimulatedHost.h"
#include "testing/SystemKeyboardTesting.h"

namespace keyloom {
namespace {

namespace ui = platform::ui;
using testing::HostedKeyboard;

// The platform draws the backdrop behind a keyboard whose appearance has none.
const ui::Color lightBackdrop = ui::Color::rgba(0.82, 0.83, 0.86);
const ui::Color darkBackdrop = ui::Color::rgba(0.17, 0.17, 0.17);

// Phone goldens are compared at scale 3 against the light backdrop unless a test passes otherwise:
// the pad tests pass 2, and the dark test passes the dark backdrop.
void expectMatchesGolden(const ui::ViewHost& host, const std::string& name, double scale = 3,
                         ui::Color backdrop = lightBackdrop) {
  testing::expectMatchesGolden(host, name, scale, backdrop);
}

// Tests set these fields with designated initializers, which must follow this declaration order,
// so a new field must be added where existing calls still list fields in order.
struct Setup {
  platform::UserInterfaceIdiom idiom = platform::UserInterfaceIdiom::phone;
  bool landscape = false;
  KeyboardType type = KeyboardType::alphabetic(KeyboardCase::lowercased);
  bool dark = false;
  // This has an effect only with the phone idiom, because the pad check comes first in the screen
  // size choice below.
  bool narrow = false;  // a phone 320 points wide
  std::string locale = "en_US";
};

// A keyboard in the frame the platform gives it on the device and orientation.
std::unique_ptr<HostedKeyboard> hosted(const Setup& setup) {
  platform::SimulatedHostConfiguration configuration;
  configuration.idiom = setup.idiom;
  // Pad gets 820×1180 whatever `narrow` says; a narrow phone gets 320×568; any other phone gets
  // 390×844. Landscape swaps nothing here and is passed as the orientation instead.
  configuration.screenSize = setup.idiom == platform::UserInterfaceIdiom::pad ? platform::Size{820, 1180}
                             : setup.narrow                                   ? platform::Size{320, 568}
                                                                              : platform::Size{390, 844};
  configuration.orientation =
      setup.landscape ? platform::ScreenOrientation::landscapeLeft : platform::ScreenOrientation::portrait;
  configuration.localeIdentifier = setup.locale;
  auto simulated = platform::SimulatedHost::make(configuration);
  auto keyboard = std::make_unique<HostedKeyboard>();
  // The frame is read from the simulated host before the keyboard context is filled in, so it
  // reflects only the configuration above.
  const platform::Rect frame = simulated->keyboardFrame();
  keyboard->context->deviceType.set(setup.idiom == platform::UserInterfaceIdiom::pad ? DeviceType::pad
                                                                                     : DeviceType::phone);
  // The screen size comes from the main screen's bounds, not from `configuration.screenSize`.
  keyboard->context->screenSize.set(platform::Screen::main().bounds().size);
  keyboard->context->interfaceOrientation.set(setup.landscape ? InterfaceOrientation::landscapeLeft
                                                              : InterfaceOrientation::portrait);
  keyboard->context->keyboardType.set(setup.type);
  // In the frame the platform gives the keyboard: the height it asks for
  // when offered the standard one, which the letters fill.
  keyboard->show(frame.size);
  // The host is asked what height it wants at the offered frame's width and height. If that
  // differs from the frame, the keyboard is resized to the frame's width and the asked height and
  // laid out again. Otherwise the first layout from `show` stands.
  const double asked = keyboard->host->sizeThatFits({frame.width(), frame.height()}).height;
  if (asked != frame.height()) {
    keyboard->size = platform::Size{frame.width(), asked};
    keyboard->host->layout(keyboard->size);
  }
  // The environment is copied, changed and set back, then relaid out, so the dark colour scheme
  // applies before the queue runs and the snapshot is taken.
  if (setup.dark) {
    ui::EnvironmentValues environment = keyboard->host->environment();
    environment.set(ui::colorSchemeKey, ui::ColorScheme::dark);
    keyboard->host->setEnvironment(environment);
    keyboard->host->relayout();
  }
  // Three suggestions fill the toolbar in every golden; only the middle one gets a true third
  // argument.
  keyboard->autocomplete->suggestions.set({AutocompleteSuggestion("hello"),
                                           AutocompleteSuggestion("help", std::nullopt, true),
                                           AutocompleteSuggestion("helm")});
  // Draining the main queue lets the pending context, environment and suggestion updates reach the
  // view before the caller draws it.
  platform::MainQueue::main().runUntilIdle();
  return keyboard;
}

// Each call builds a separate keyboard and host, so goldens within a test share no state.
TEST(SystemKeyboardGolden, PhonePortrait) {
  expectMatchesGolden(*hosted({})->host, "phone-portrait-letters");
  expectMatchesGolden(*hosted({.type = KeyboardType::numeric()})->host, "phone-portrait-numbers");
  expectMatchesGolden(*hosted({.type = KeyboardType::symbolic()})->host, "phone-portrait-symbols");
}

TEST(SystemKeyboardGolden, NarrowPhone) {
  expectMatchesGolden(*hosted({.narrow = true})->host, "phone-320-letters");
  expectMatchesGolden(
      *hosted({.type = KeyboardType::alphabetic(KeyboardCase::uppercased), .narrow = true})->host,
      "phone-320-capitals");
}

TEST(SystemKeyboardGolden, PhoneLandscape) {
  expectMatchesGolden(*hosted({.landscape = true})->host, "phone-landscape-letters");
  expectMatchesGolden(*hosted({.landscape = true, .type = KeyboardType::numeric()})->host,
                      "phone-landscape-numbers");
  expectMatchesGolden(*hosted({.landscape = true, .type = KeyboardType::symbolic()})->host,
                      "phone-landscape-symbols");
}

// The standard input sets are made for the device of their first use in a
// test, so each device has tests of its own.
TEST(SystemKeyboardGolden, Pad) {
  expectMatchesGolden(*hosted({.idiom = platform::UserInterfaceIdiom::pad})->host, "pad-portrait-letters", 2);
  // Backspace and return point to the right.
  expectMatchesGolden(*hosted({.idiom = platform::UserInterfaceIdiom::pad, .locale = "ar"})->host,
                      "pad-portrait-right-to-left", 2);
}

TEST(SystemKeyboardGolden, DarkAndEmoji) {
  // The dark golden alone uses the dark backdrop, matching the colour scheme set by `dark`.
  expectMatchesGolden(*hosted({.dark = true})->host, "phone-portrait-dark", 3, darkBackdrop);
  expectMatchesGolden(*hosted({.type = KeyboardType::emojis()})->host, "phone-portrait-emojis");
}

TEST(SystemKeyboardGolden, PressedKeyWithItsInputCallout) {
  auto keyboard = hosted({});
  // The touch stays down while the golden is taken, so the key is drawn pressed with its callout;
  // it is lifted only afterwards.
  auto touch = keyboard->host->touches().down(keyboard->center(KeyboardAction::character("g")));
  platform::MainQueue::main().runUntilIdle();
  expectMatchesGolden(*keyboard->host, "phone-portrait-pressed-g");
  keyboard->host->touches().up(touch);
}

TEST(SystemKeyboardGolden, OpenSecondaryCharacterCallout) {
  auto keyboard = hosted({});
  const platform::Point e = keyboard->center(KeyboardAction::character("e"));
  auto touch = keyboard->host->touches().down(e);
  // Advancing 0.6 seconds before moving lets the press count as held, so the secondary character
  // callout opens. The two moves, 40 and then 80 points to the right, travel across it before the
  // golden is drawn.
  testing::advance(0.6);
  keyboard->host->touches().move(touch, {e.x + 40, e.y});
  keyboard->host->touches().move(touch, {e.x + 80, e.y});
  platform::MainQueue::main().runUntilIdle();
  expectMatchesGolden(*keyboard->host, "phone-portrait-callout-e");
  keyboard->host->touches().up(touch);
}

}  // namespace
}  // namespace keyloom
