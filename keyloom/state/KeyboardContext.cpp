/*
 * Implements the keyboard's observable state and how it follows the controller. The constructor
 * reads the device and the current locale and subscribes to `keyboardType`, so every write of it
 * recomputes `prefersAutocomplete`. The derived values read the published fields anew on each
 * call, and `preferredKeyboardType` can itself write `keyboardType`. `sync` queues `syncValues` on
 * the main queue with a strong reference, so the context must already be owned by a
 * `std::shared_ptr`. `syncAfterLayout` updates the floating flag at once and does a full sync only
 * when the orientation changed.
 */
#include "keyloom/state/KeyboardContext.h"

#include <cassert>
#include <utility>

#include "keyloom/state/LocaleDirectionAnalyzer.h"
#include "keyloom/state/PrefersAutocompleteResolver.h"
#include "keyloom/state/PreviewTextDocumentProxy.h"
#include "keyloom/state/SyncableInputViewController.h"
#include "keyloom/text/TextDocumentProxyOperations.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/ProcessState.h"
#include "platform/foundation/Text.h"
#include "platform/input/Screen.h"
#include "platform/input/View.h"

namespace keyloom {

namespace {

// The function-local static runs its initializer once, on first use. That initializer registers a
// hook that sets the flag back to false on a process reset. The getter and the setter share this
// one storage.
bool& tempIsPreviewModeStorage() {
  static bool value = [] {
    platform::registerProcessReset([] { tempIsPreviewModeStorage() = false; });
    return false;
  }();
  return value;
}

// The screen the controller's view is shown on; none while it is in no window.
const platform::Screen* screenOf(SyncableInputViewController& controller) {
  // A view that is in no window has no screen, so both helpers below fall back to defaults.
  const auto window = controller.view()->window();
  return window ? &window->screen() : nullptr;
}

// With no screen this reports portrait, and `syncAfterLayout` compares against that value.
InterfaceOrientation orientationOf(SyncableInputViewController& controller) {
  const platform::Screen* screen = screenOf(controller);
  return screen ? interfaceOrientation(*screen) : InterfaceOrientation::portrait;
}

// With no screen this gives a zero size, and then `syncIsKeyboardFloating` compares the view's
// width with 0, so the keyboard never counts as floating.
platform::Size screenSizeOf(SyncableInputViewController& controller) {
  const platform::Screen* screen = screenOf(controller);
  return screen ? screen->bounds().size : platform::Size{};
}

// Exactly one space ends the text: "12 " but not "12  ".
bool endsWithSingleSpace(const std::string& text) {
  // For "12 " the last grapheme is " " and the last two are "2 ", so this is true; for "12  " the
  // last two are "  ", so it is false.
  return platform::text::lastGrapheme(text) == " " && platform::text::lastGraphemes(text, 2) != "  ";
}

}  // namespace

// The two proxies start as preview proxies and hold them until a sync installs the controller's
// proxies. The subscription is stored in the last-declared member, so `keyboardType` and
// `prefersAutocomplete` are already built when it is created.
KeyboardContext::KeyboardContext()
    : deviceType(*this, currentDeviceType()),
      locale(*this, platform::Locale::current()),
      locales(*this, {platform::Locale::current()}),
      mainTextDocumentProxy(*this, std::make_shared<PreviewTextDocumentProxy>()),
      textDocumentProxy(*this, std::make_shared<PreviewTextDocumentProxy>()),
      // Whatever shows another keyboard type (a key, the controller, a host)
      // shows the suggestion bar it wants at once, not at the next sync.
      prefersAutocompleteFollowsKeyboardType_(keyboardType.didSet().sink([this](const KeyboardType& type) {
        // Reads the proxy the context holds at the moment of the write, and publishes only when
        // the result differs.
        prefersAutocomplete.setIfChanged(keyloom::prefersAutocomplete(type, textDocumentProxy->get()));
      })) {}

std::shared_ptr<KeyboardContext> KeyboardContext::make(
    const std::shared_ptr<SyncableInputViewController>& controller) {
  // `sync` only queues its work, so the returned context keeps its defaults until the main queue
  // runs that work.
  auto context = std::make_shared<KeyboardContext>();
  if (controller) context->sync(controller);
  return context;
}

bool KeyboardContext::tempIsPreviewMode() { return tempIsPreviewModeStorage(); }

void KeyboardContext::setTempIsPreviewMode(bool value) { tempIsPreviewModeStorage() = value; }

// ---- Derived values

KeyboardType KeyboardContext::preferredKeyboardType() {
  // Example: the numeric keyboard is showing after "Hi. ". The keyboard switches to lower-case
  // letters, which publishes and recomputes `prefersAutocomplete`. The host field's casing then
  // decides, and may give upper case. With auto-capitalization off, the final line returns the
  // lower-case type just written.
  const KeyboardType current = keyboardType.get();
  // Caps lock outranks anything the host field asks for.
  if (current.isAlphabetic(KeyboardCase::capsLocked)) return current;
  // This yields nothing for a keyboard that is not alphabetic, so it applies only to letter
  // keyboards.
  if (auto autocapitalized = autocapitalizedKeyboardType()) return *autocapitalized;
  // An alphabetic keyboard with no casing rule falls back to lower case, even when it is upper
  // case now.
  if (current.isAlphabetic()) return KeyboardType::alphabetic(KeyboardCase::lowercased);
  if (current == KeyboardType::numeric() || current == KeyboardType::symbolic()) {
    const auto before = textDocumentProxy.get()->documentContextBeforeInput();
    if (before && endsWithSingleSpace(*before)) {
      keyboardType = KeyboardType::alphabetic(KeyboardCase::lowercased);
      if (auto autocapitalized = autocapitalizedKeyboardType()) return *autocapitalized;
    }
  }
  // Reads `keyboardType` again, not `current`, because the branch above may have replaced it.
  return keyboardType.get();
}

std::optional<KeyboardType> KeyboardContext::autocapitalizedKeyboardType() {
  // The function gives no answer when auto-capitalization is off, when no casing type is known, or
  // when the keyboard is not alphabetic. In each of those cases `preferredKeyboardType` falls
  // through to its later steps.
  if (!isAutoCapitalizationEnabled.get()) return std::nullopt;
  const auto type = autocapitalizationType();
  if (!type || !keyboardType->isAlphabetic()) return std::nullopt;
  // A right-to-left locale always gets lower case, even when the field asks for all characters.
  if (isRightToLeft(locale.get())) return KeyboardType::alphabetic(KeyboardCase::lowercased);
  const auto& proxy = *textDocumentProxy.get();
  bool upper = false;
  switch (*type) {
    case KeyboardAutocapitalizationType::allCharacters:
      upper = true;
      break;
    case KeyboardAutocapitalizationType::sentences:
      upper = isCursorAtNewSentenceWithTrailingWhitespace(proxy);
      break;
    case KeyboardAutocapitalizationType::words:
      upper = isCursorAtNewWord(proxy);
      break;
    case KeyboardAutocapitalizationType::none:
      upper = false;
      break;
  }
  return KeyboardType::alphabetic(upper ? KeyboardCase::uppercased : KeyboardCase::lowercased);
}

std::optional<KeyboardAutocapitalizationType> KeyboardContext::autocapitalizationType() const {
  // A set override wins even when the host's proxy answers with its own trait.
  if (autocapitalizationTypeOverride.get()) return autocapitalizationTypeOverride.get();
  if (auto platformType = textDocumentProxy.get()->autocapitalizationType())
    return keyloom::keyboardType(*platformType);
  return std::nullopt;
}

platform::ui::ColorScheme KeyboardContext::colorScheme() const {
  return traitCollection->userInterfaceStyle == platform::UserInterfaceStyle::dark
             ? platform::ui::ColorScheme::dark
             : platform::ui::ColorScheme::light;
}

bool KeyboardContext::hasDarkColorScheme() const { return colorScheme() == platform::ui::ColorScheme::dark; }

// The platform's default appearance is used when the proxy has none.
platform::KeyboardAppearance KeyboardContext::keyboardAppearance() const {
  return textDocumentProxy.get()->keyboardAppearance().value_or(platform::KeyboardAppearance::default_);
}

std::optional<KeyboardLocale> KeyboardContext::keyboardLocale() const {
  return keyloom::keyboardLocale(locale->identifier());
}

bool KeyboardContext::hasMultipleLocales() const { return locales->size() > 1; }

// Compares the identifier strings exactly, so the result depends on the locale's identifier being
// spelled the same way.
bool KeyboardContext::hasKeyboardLocale(KeyboardLocale keyboardLocale) const {
  return locale->identifier() == localeIdentifier(keyboardLocale);
}

bool KeyboardContext::hasKeyboardType(const KeyboardType& type) const { return keyboardType.get() == type; }

// ---- Operations

void KeyboardContext::selectNextLocale() {
  // Example with `locales` [en, de, fr]: from de it picks fr; from fr it finds no next entry and
  // keeps the first, en; from sv, which is not in the list, it also picks en. When the list holds
  // duplicates, the first match decides.
  const auto& all = locales.get();
  platform::Locale next = all.empty() ? locale.get() : all.front();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == locale.get()) {
      if (i + 1 < all.size()) next = all[i + 1];
      break;
    }
  }
  locale = std::move(next);
}

void KeyboardContext::setKeyboardType(const KeyboardType& type) { keyboardType = type; }

void KeyboardContext::setLocale(const platform::Locale& newLocale) { locale = newLocale; }

void KeyboardContext::setLocale(KeyboardLocale newLocale) { locale = keyloom::locale(newLocale); }

void KeyboardContext::setLocales(const std::vector<platform::Locale>& newLocales) { locales = newLocales; }

// Converts each supported locale, keeping the order and any duplicates.
void KeyboardContext::setLocales(const std::vector<KeyboardLocale>& newLocales) {
  std::vector<platform::Locale> converted;
  converted.reserve(newLocales.size());
  for (KeyboardLocale each : newLocales) converted.push_back(keyloom::locale(each));
  locales = std::move(converted);
}

// ---- Following the controller

void KeyboardContext::sync(const std::shared_ptr<SyncableInputViewController>& controller) {
  // A null controller is ignored.
  if (!controller) return;
  // The lock is empty when the context is not owned by a `std::shared_ptr`. Without asserts, such
  // a sync is then dropped.
  auto self = weak_from_this().lock();
  assert(self && "a context that syncs must be owned by a std::shared_ptr");
  if (!self) return;
  // The lambda holds strong references to the context and the controller, so neither can be
  // destroyed before `syncValues` runs.
  platform::MainQueue::main().async([self, controller] { self->syncValues(*controller); });
}

// Each `setIfChanged` publishes only a real change, so a sync that finds nothing new makes no view
// redraw.
void KeyboardContext::syncValues(SyncableInputViewController& controller) {
  hasDictationKey.setIfChanged(controller.hasDictationKey());
  hasFullAccess.setIfChanged(controller.hasFullAccess());
  needsInputModeSwitchKey.setIfChanged(controller.needsInputModeSwitchKey());
  primaryLanguage.setIfChanged(controller.primaryLanguage());
  interfaceOrientation.setIfChanged(orientationOf(controller));

  // Asked of the proxy this run is about to install, so a change of the
  // target field is reflected in the same run.
  const auto proxy = controller.textDocumentProxy();
  prefersAutocomplete.setIfChanged(keyloom::prefersAutocomplete(keyboardType.get(), proxy.get()));

  screenSize.setIfChanged(screenSizeOf(controller));
  // The platform always has a proxy; a missing one would leave readers nothing to read.
  if (auto main = controller.mainTextDocumentProxy()) mainTextDocumentProxy.setIfChanged(std::move(main));
  // A null proxy leaves the proxy already installed in place.
  if (proxy) textDocumentProxy.setIfChanged(proxy);
  textInputMode.setIfChanged(controller.textInputMode());
  traitCollection.setIfChanged(controller.traitCollection());
}

void KeyboardContext::syncAfterLayout(const std::shared_ptr<SyncableInputViewController>& controller) {
  if (!controller) return;
  // This runs before the orientation check, so the floating state follows every layout. It reads
  // the published screen size, and the asynchronous sync below updates that size only later.
  syncIsKeyboardFloating(*controller);
  if (orientationOf(*controller) == interfaceOrientation.get()) return;
  sync(controller);
}

void KeyboardContext::syncIsKeyboardFloating(SyncableInputViewController& controller) {
  const double width = controller.view()->frame().width();
  // Example: a 400-point view on a 1024-point screen is floating, since 400 < 512; on a 768-point
  // screen it is not, since 400 ≥ 384.
  isKeyboardFloating.setIfChanged(width < 0.5 * screenSize->width);
}

}  // namespace keyloom
