/*
 * Turns a keyboard action into what its key shows: a caption, a picture, or neither. Captions for
 * the return, space and keyboard-type keys come from the KLL10n lookups, and the next-locale
 * caption from the locale's language code. Characters and emoji show themselves.
 * standardButtonImage first asks standardButtonTextImageReplacement, which computes the caption,
 * so a caption of exactly one newline arrow becomes the locale's newline picture. Only after that
 * is the action's own picture chosen. Each KeyboardContext form reads context.locale.get() at call
 * time and forwards to the locale form.
 */
#include "keyloom/state/KeyboardActionCaptions.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "keyloom/state/KLL10n.h"
#include "keyloom/state/KeyboardContext.h"
#include "keyloom/state/KeyboardImageReader.h"
#include "keyloom/text/CasingAnalyzer.h"
#include "platform/foundation/Text.h"

namespace keyloom {

namespace ka = keyboard_action;

namespace {

// A character action whose text is exactly this string is captioned with zeroWidthSpaceCaption
// instead, since the space itself draws nothing.
constexpr std::string_view zeroWidthSpace = "\u200B";
constexpr std::string_view zeroWidthSpaceCaption = "\u205E";  // ⁞
// These are the two captions that standardButtonTextImageReplacement turns into the newline
// picture. Only exact equality counts, so "x↵" stays text.
constexpr std::string_view returnArrow = "\u21B5";            // ↵
constexpr std::string_view newlineArrow = "\u21B3";           // ↳

}  // namespace

// Visits the return key type's variant, and every named branch returns. The trailing nullopt is
// reached only by cases no branch names. For example Send with locale "fr" gives "Envoyer", and a
// locale without a folder gives "" rather than nullopt.
std::optional<std::string> standardButtonText(const KeyboardReturnKeyType& type, const platform::Locale& locale) {
  namespace rk = keyboard_return_key_type;
  return std::visit(
      [&locale](const auto& value) -> std::optional<std::string> {
        using Case = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Case, rk::Return>) return text(KLL10n::return_, locale);
        if constexpr (std::is_same_v<Case, rk::Done>) return text(KLL10n::done, locale);
        if constexpr (std::is_same_v<Case, rk::Go>) return text(KLL10n::go, locale);
        if constexpr (std::is_same_v<Case, rk::Join>) return text(KLL10n::join, locale);
        // newLine has no caption, so its picture comes from the return key type in
        // standardButtonImage.
        if constexpr (std::is_same_v<Case, rk::NewLine>) return std::nullopt;
        if constexpr (std::is_same_v<Case, rk::Next>) return text(KLL10n::next, locale);
        if constexpr (std::is_same_v<Case, rk::Ok>) return text(KLL10n::ok, locale);
        if constexpr (std::is_same_v<Case, rk::Search>) return text(KLL10n::search, locale);
        if constexpr (std::is_same_v<Case, rk::Send>) return text(KLL10n::send, locale);
        // Returned unchanged even when empty: custom("") gives "", not nullopt.
        if constexpr (std::is_same_v<Case, rk::Custom>) return value.title;
        return std::nullopt;
      },
      type.value());
}

std::optional<std::string> standardButtonText(const KeyboardType& type, const platform::Locale& locale) {
  // isAlphabetic matches the alphabetic type whatever its casing, so alphabetic(uppercased) gets
  // the same caption as any other alphabetic type.
  if (type.isAlphabetic()) return text(KLL10n::keyboardTypeAlphabetic, locale);
  if (type.is<keyboard_type::Numeric>()) return text(KLL10n::keyboardTypeNumeric, locale);
  if (type.is<keyboard_type::Symbolic>()) return text(KLL10n::keyboardTypeSymbolic, locale);
  // Email, emoji, image and custom types have no caption; standardButtonImage gives them a picture
  // or nothing.
  return std::nullopt;
}

// Tries the action cases in turn and returns at the first match. Any other action, such as
// backspace, shift, characterMargin, custom or url, has no caption.
std::optional<std::string> standardButtonText(const KeyboardAction& action, const platform::Locale& locale) {
  if (const auto* character = action.get<ka::Character>()) {
    // Only the exact zero-width space is replaced; every other character text is returned
    // unchanged.
    if (character->text == zeroWidthSpace) return std::string(zeroWidthSpaceCaption);
    return character->text;
  }
  if (const auto* emoji = action.get<ka::Emoji>()) return emoji->emoji.char_();
  if (const auto* category = action.get<ka::EmojiCategory>()) {
    // A category key shows the emoji that fallbackDisplayEmoji picks for that category.
    return fallbackDisplayEmoji(category->category).char_();
  }
  if (const auto* keyboardType = action.get<ka::KeyboardType>()) {
    return standardButtonText(keyboardType->type, locale);
  }
  if (const auto* primary = action.get<ka::Primary>()) return standardButtonText(primary->returnKeyType, locale);
  if (action.is<ka::NextLocale>()) {
    // The caption is the locale's language code in capitals, e.g. "de_CH" gives "DE". A locale
    // without a language code gives no caption at all.
    const std::optional<std::string> language = locale.languageCode();
    if (!language) return std::nullopt;
    return platform::text::uppercased(*language);
  }
  // Present even when the locale has no folder: the result is then "", not nullopt.
  if (action.is<ka::Space>()) return text(KLL10n::space, locale);
  return std::nullopt;
}

std::optional<KeyboardImage> standardButtonTextImageReplacement(const KeyboardAction& action,
                                                                const platform::Locale& locale) {
  // Uses the full caption, so a character action and a custom return key type whose text is "↵"
  // are treated alike.
  const std::optional<std::string> caption = standardButtonText(action, locale);
  // keyboardNewline takes the locale, so Arabic and Hebrew get arrow.turn.down.right where English
  // gets arrow.turn.down.left.
  if (caption == returnArrow || caption == newlineArrow) return KeyboardImageReader::keyboardNewline(locale);
  return std::nullopt;
}

std::optional<KeyboardImage> standardButtonImage(const KeyboardAction& action, const platform::Locale& locale) {
  // Checked first because Character actions have no branch in the visit below, so an arrow
  // character would otherwise get no picture.
  if (std::optional<KeyboardImage> replacement = standardButtonTextImageReplacement(action, locale)) {
    return replacement;
  }
  using Reader = KeyboardImageReader;
  return std::visit(
      [&locale](const auto& value) -> std::optional<KeyboardImage> {
        using Case = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Case, ka::Backspace>) return Reader::keyboardBackspace(locale);
        if constexpr (std::is_same_v<Case, ka::Command>) return Reader::keyboardCommand();
        if constexpr (std::is_same_v<Case, ka::Control>) return Reader::keyboardControl();
        if constexpr (std::is_same_v<Case, ka::Dictation>) return Reader::keyboardDictation();
        if constexpr (std::is_same_v<Case, ka::DismissKeyboard>) return Reader::keyboardDismiss();
        // Here an Image action names an asset of the application's main bundle, unlike image(),
        // which reads the same name from the library bundle.
        if constexpr (std::is_same_v<Case, ka::Image>) return KeyboardImage::mainBundleAsset(value.keyboardImageName);
        if constexpr (std::is_same_v<Case, ka::KeyboardType>) return value.type.standardButtonImage();
        if constexpr (std::is_same_v<Case, ka::MoveCursorBackward>) return Reader::keyboardLeft();
        if constexpr (std::is_same_v<Case, ka::MoveCursorForward>) return Reader::keyboardRight();
        if constexpr (std::is_same_v<Case, ka::NextKeyboard>) return Reader::keyboardGlobe();
        if constexpr (std::is_same_v<Case, ka::Option>) return Reader::keyboardOption();
        // The return key type picks its own picture for the locale; newLine, which has no caption,
        // gets its newline picture this way.
        if constexpr (std::is_same_v<Case, ka::Primary>) return value.returnKeyType.standardButtonImage(locale);
        if constexpr (std::is_same_v<Case, ka::Settings>) return Reader::keyboardSettings();
        // Shift's picture follows its current casing, e.g. uppercased gives shift.fill and
        // capsLocked gives capslock.fill.
        if constexpr (std::is_same_v<Case, ka::Shift>) return keyloom::standardButtonImage(value.currentCasing);
        if constexpr (std::is_same_v<Case, ka::SystemImage>) {
          return KeyboardImage::systemSymbol(value.keyboardImageName);
        }
        if constexpr (std::is_same_v<Case, ka::SystemSettings>) return Reader::keyboardSettings();
        if constexpr (std::is_same_v<Case, ka::Tab>) return Reader::keyboardTab();
        // Actions without a branch here, such as character, emoji, space and url, have no picture
        // of their own.
        return std::nullopt;
      },
      action.value());
}

std::optional<std::string> standardButtonText(const KeyboardType& type, const KeyboardContext& context) {
  return standardButtonText(type, context.locale.get());
}

std::optional<std::string> standardButtonText(const KeyboardAction& action, const KeyboardContext& context) {
  return standardButtonText(action, context.locale.get());
}

std::optional<KeyboardImage> standardButtonTextImageReplacement(const KeyboardAction& action,
                                                                const KeyboardContext& context) {
  return standardButtonTextImageReplacement(action, context.locale.get());
}

std::optional<KeyboardImage> standardButtonImage(const KeyboardAction& action, const KeyboardContext& context) {
  return standardButtonImage(action, context.locale.get());
}

// Looks only at the action, with no locale, and reads an Image action's name from the library
// bundle rather than the main bundle.
std::optional<KeyboardImage> image(const KeyboardAction& action) {
  if (const auto* asset = action.get<ka::Image>()) return KeyboardImage::libraryAsset(asset->keyboardImageName);
  if (const auto* symbol = action.get<ka::SystemImage>()) return KeyboardImage::systemSymbol(symbol->keyboardImageName);
  return std::nullopt;
}

// For example "space" is lower case; "OK" has a capital and "123" has no small letter, so neither
// is. A caption such as "мала" has non-ASCII bytes and goes to isLowercased.
bool isLowercaseCaption(std::string_view caption) {
  // Plain ASCII (most captions) needs no case mapping: no capital, some small letter.
  const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  // A byte at or above 0x80 is part of a multi-byte UTF-8 character, which the ASCII letter ranges
  // cannot judge.
  if (std::all_of(caption.begin(), caption.end(), isAscii)) {
    return std::none_of(caption.begin(), caption.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) &&
           std::any_of(caption.begin(), caption.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  }
  return isLowercased(caption);
}

}  // namespace keyloom
