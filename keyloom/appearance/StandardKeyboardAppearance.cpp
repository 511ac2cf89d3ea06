/*
 * Builds every key, callout and toolbar style from the shared KeyboardContext: device type, screen
 * size, colour scheme, orientation, locale and keyboard type. Nothing is cached, so each call
 * reflects the context as it is then. buttonStyle gathers the background, foreground, font, corner
 * radius, border and shadow from the per-action methods below. The callout styles take their
 * corner radius from a plain character key's style.
 */
#include "keyloom/appearance/StandardKeyboardAppearance.h"

#include <algorithm>
#include <cmath>

#include "keyloom/appearance/KeyboardColor.h"
#include "keyloom/state/KeyboardActionCaptions.h"
#include "keyloom/state/KeyboardContext.h"

namespace keyloom {

namespace ka = keyboard_action;
using Colors = KeyboardColorReader;
using platform::ui::Color;

namespace {

// Drawn without a frame of their own: emoji cells and gaps.
bool isFrameless(const KeyboardAction& action) {
  // Emoji, emoji category and empty actions get no border and no shadow.
  return action.is<ka::Emoji>() || action.is<ka::EmojiCategory>() || action.is<ka::None>();
}

}  // namespace

StandardKeyboardAppearance::StandardKeyboardAppearance(std::shared_ptr<KeyboardContext> keyboardContext)
    : keyboardContext_(std::move(keyboardContext)) {}

KeyboardBackgroundStyle StandardKeyboardAppearance::backgroundStyle() const {
  return KeyboardBackgroundStyle::standard();
}

std::optional<Color> StandardKeyboardAppearance::foregroundColor() const { return std::nullopt; }

platform::EdgeInsets StandardKeyboardAppearance::keyboardEdgeInsets() const {
  double bottom = 0;
  // A pad gets 4 below and a phone 0 or -2; any other device type keeps 0.
  switch (keyboardContext_->deviceType.get()) {
    case DeviceType::pad:
      bottom = 4;
      break;
    case DeviceType::phone: {
      // Only the largest phone in portrait sits flush with the bottom edge.
      const platform::Size size = keyboardContext_->screenSize.get();
      // Both sides must be within 10 points of 428 by 926. 430 by 926 matches and gives 0, while
      // the landscape 926 by 428 does not and gives -2.
      const bool isProMaxPortrait = std::abs(size.width - 428) < 10 && std::abs(size.height - 926) < 10;
      bottom = isProMaxPortrait ? 0 : -2;
      break;
    }
    default:
      break;
  }
  return platform::EdgeInsets(0, 0, bottom, 0);
}

KeyboardLayoutConfiguration StandardKeyboardAppearance::keyboardLayoutConfiguration() const {
  return KeyboardLayoutConfiguration::standard(*keyboardContext_);
}

std::optional<KeyboardImage> StandardKeyboardAppearance::buttonImage(const KeyboardAction& action) const {
  return standardButtonImage(action, *keyboardContext_);
}

double StandardKeyboardAppearance::buttonImageScaleFactor(const KeyboardAction&) const {
  // Images on a pad are scaled by 1.2; on every other device by 1.
  return keyboardContext_->deviceType.get() == DeviceType::pad ? 1.2 : 1.0;
}

KeyboardButtonStyle StandardKeyboardAppearance::buttonStyle(const KeyboardAction& action, bool isPressed) const {
  auto background = buttonBackgroundColor(action, isPressed);
  auto foreground = buttonForegroundColor(action, isPressed);
  auto font = buttonFont(action);
  const double radius = buttonCornerRadius(action);
  auto border = buttonBorderStyle(action);
  auto shadow = buttonShadowStyle(action);
  return KeyboardButtonStyle(background, foreground, font, radius, border, shadow, std::nullopt);
}

std::optional<std::string> StandardKeyboardAppearance::buttonText(const KeyboardAction& action) const {
  std::optional<std::string> text = standardButtonText(action, *keyboardContext_);
  // A locale the library bundle has no texts for (one outside the keyboard's
  // list) shows the English caption rather than none.
  if (text && text->empty()) return standardButtonText(action, platform::Locale("en"));
  return text;
}

KeyboardCalloutStyle StandardKeyboardAppearance::calloutStyle() const {
  KeyboardCalloutStyle style = KeyboardCalloutStyle::standard();
  // The corner radius of a key for an empty character, falling back to 5 when the style gives
  // none.
  style.buttonCornerRadius = buttonStyle(KeyboardAction::character(""), false).cornerRadius().value_or(5);
  return style;
}

KeyboardActionCalloutStyle StandardKeyboardAppearance::actionCalloutStyle() const {
  KeyboardActionCalloutStyle style = KeyboardActionCalloutStyle::standard(keyboardContext_->deviceType.get());
  // The action callout and the input callout both take this callout part, so both share the key
  // corner radius.
  style.callout = calloutStyle();
  return style;
}

KeyboardInputCalloutStyle StandardKeyboardAppearance::inputCalloutStyle() const {
  KeyboardInputCalloutStyle style = KeyboardInputCalloutStyle::standard();
  style.callout = calloutStyle();
  return style;
}

AutocompleteToolbarStyle StandardKeyboardAppearance::autocompleteToolbarStyle() const {
  return AutocompleteToolbarStyle::standard();
}

// In dark mode a pressed system key takes the normal key colour and a pressed primary key the dark
// key colour. In light mode both turn white, and every other pressed key takes the dark key
// colour.
Color StandardKeyboardAppearance::pressedBackgroundColor(const KeyboardAction& action) const {
  const bool dark = keyboardContext_->hasDarkColorScheme();
  if (action.isSystemAction()) return dark ? Colors::standardButtonBackground(*keyboardContext_) : Color::white();
  if (action.is<ka::Primary>()) return dark ? Colors::standardDarkButtonBackground(*keyboardContext_) : Color::white();
  return Colors::standardDarkButtonBackground(*keyboardContext_);
}

Color StandardKeyboardAppearance::buttonBackgroundColor(const KeyboardAction& action, bool isPressed) const {
  const auto base = [&]() -> Color {
    if (action.is<ka::CharacterMargin>() || action.is<ka::Emoji>() || action.is<ka::EmojiCategory>()) {
      return Colors::clearInteractable();
    }
    if (action.is<ka::None>()) return Color::clear();
    // An uppercased shift key keeps the pressed colour while it is not held.
    if (isPressed || action.isUppercasedShiftAction()) return pressedBackgroundColor(action);
    if (action.isSystemAction()) return Colors::standardDarkButtonBackground(*keyboardContext_);
    if (action.is<ka::Primary>()) return Color::blue();
    return Colors::standardButtonBackground(*keyboardContext_);
  }();
  // In the light scheme an unpressed key is drawn at 0.95 opacity; in the dark scheme, or while
  // pressed, it is opaque.
  const bool opaque = keyboardContext_->hasDarkColorScheme() || isPressed;
  return base.opacity(opaque ? 1.0 : 0.95);
}

KeyboardButtonBorderStyle StandardKeyboardAppearance::buttonBorderStyle(const KeyboardAction& action) const {
  return isFrameless(action) ? KeyboardButtonBorderStyle::noBorder() : KeyboardButtonBorderStyle::standard();
}

double StandardKeyboardAppearance::buttonCornerRadius(const KeyboardAction&) const {
  return keyboardLayoutConfiguration().buttonCornerRadius;
}

KeyboardFont StandardKeyboardAppearance::buttonFont(const KeyboardAction& action) const {
  return KeyboardFont::system(buttonFontSize(action), buttonFontWeight(action));
}

// The checks run in order, and the first that matches decides. A lowercase character with no image
// gets 26, while any action with an image gets 20 before the caption is looked at.
double StandardKeyboardAppearance::buttonFontSize(const KeyboardAction& action) const {
  if (auto size = buttonFontSizePadOverride(action)) return *size;
  if (buttonImage(action)) return 20;
  if (action.is<ka::Space>()) return 16;
  if (const auto* keyboardType = action.get<ka::KeyboardType>()) return buttonFontSize(keyboardType->type);
  if (action.isInputAction() && isLowercaseCaption(buttonText(action).value_or(""))) return 26;
  if (action.isSystemAction()) return 16;
  if (action.is<ka::Primary>()) return 16;
  return 23;
}

double StandardKeyboardAppearance::buttonFontSize(const KeyboardType& keyboardType) const {
  // Alphabetic 15, numeric 16, and every other keyboard type 14.
  if (keyboardType.isAlphabetic()) return 15;
  if (keyboardType.is<keyboard_type::Numeric>()) return 16;
  return 14;
}

std::optional<double> StandardKeyboardAppearance::buttonFontSizePadOverride(const KeyboardAction& action) const {
  // Only keyboard-type keys on a pad in landscape are overridden; everything else falls through to
  // the normal sizes.
  if (keyboardContext_->deviceType.get() != DeviceType::pad) return std::nullopt;
  if (!isLandscape(keyboardContext_->interfaceOrientation.get())) return std::nullopt;
  const auto* keyboardType = action.get<ka::KeyboardType>();
  if (!keyboardType) return std::nullopt;
  if (keyboardType->type.isAlphabetic()) return 22;
  if (keyboardType->type.is<keyboard_type::Numeric>()) return 22;
  if (keyboardType->type.is<keyboard_type::Symbolic>()) return 20;
  return std::nullopt;
}

std::optional<KeyboardFontWeight> StandardKeyboardAppearance::buttonFontWeight(const KeyboardAction& action) const {
  // Georgian letters read better at the regular weight.
  static const platform::Locale georgian("ka");
  // The locale check comes first, so on an alphabetic Georgian keyboard every key, backspace
  // included, is regular.
  if (keyboardContext_->keyboardType.get().isAlphabetic() && keyboardContext_->locale.get() == georgian) {
    return KeyboardFontWeight::regular;
  }
  if (action.is<ka::Backspace>()) return KeyboardFontWeight::regular;
  if (const auto* character = action.get<ka::Character>()) {
    // Lowercase characters are light, and other characters get no weight (nullopt); characters
    // never reach the image check.
    return isLowercaseCaption(character->text) ? std::optional(KeyboardFontWeight::light) : std::nullopt;
  }
  return buttonImage(action) ? std::optional(KeyboardFontWeight::light) : std::nullopt;
}

Color StandardKeyboardAppearance::buttonForegroundColor(const KeyboardAction& action, bool isPressed) const {
  if (action.is<ka::CharacterMargin>()) return Colors::clearInteractable();
  if (action.is<ka::None>()) return Color::clear();
  if (action.isSystemAction()) return Colors::standardButtonForeground(*keyboardContext_);
  if (action.is<ka::Primary>()) {
    // The primary key's text stays white, except when pressed in the light scheme.
    if (!isPressed || keyboardContext_->hasDarkColorScheme()) return Color::white();
    return Colors::standardButtonForeground(*keyboardContext_);
  }
  return Colors::standardButtonForeground(*keyboardContext_);
}

KeyboardButtonShadowStyle StandardKeyboardAppearance::buttonShadowStyle(const KeyboardAction& action) const {
  // Character margins also lose the shadow, yet keep the standard border, since buttonBorderStyle
  // checks isFrameless only.
  if (isFrameless(action) || action.is<ka::CharacterMargin>()) return KeyboardButtonShadowStyle::noShadow();
  return KeyboardButtonShadowStyle::standard();
}

}  // namespace keyloom
