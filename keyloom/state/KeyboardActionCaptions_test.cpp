/*
 * Pins what every kind of keyboard action shows, caption and picture, for an English and an Arabic
 * keyboard context, with the words of the library bundle's tables. Further tests cover the newline
 * picture in a right-to-left locale, a locale without a language, German and French captions, and
 * the asset that image() reads.
 */
#include "keyloom/state/KeyboardActionCaptions.h"

#include <gtest/gtest.h>

#include "keyloom/state/KLL10n.h"
#include "keyloom/state/KeyboardContext.h"
#include "keyloom/state/KeyboardImageReader.h"

namespace keyloom {
namespace {

using Image = std::optional<KeyboardImage>;
using Text = std::optional<std::string>;

// Builds the expected system-symbol picture by name, so that it can be compared with what the
// readers return.
KeyboardImage symbol(const char* name) { return KeyboardImage::systemSymbol(name); }

// What a key shows for an English and an Arabic keyboard, with the words of
// the library bundle's tables.
struct Expected {
  // The action under test; its stream form labels each failure.
  KeyboardAction action;
  // An absent value means no caption, which differs from a present empty one such as custom("").
  Text englishText;
  Text arabicText;
  Image englishImage;
  Image arabicImage;
};

// One row per action case. Cases whose result depends on their payload, such as character,
// keyboard type, primary and shift, get several rows.
std::vector<Expected> expectations() {
  using RK = KeyboardReturnKeyType;
  const Image newline = symbol("arrow.turn.down.left");
  // Right-to-left locales get the mirrored newline arrow.
  const Image newlineRtl = symbol("arrow.turn.down.right");
  const Text none;
  const Image noImage;
  // Computed the same way as the code under test, so the row checks only that a category key shows
  // its category's fallback emoji.
  const std::string smiley = fallbackDisplayEmoji(EmojiCategory::smileys).char_();
  // The keyboard-type captions "ABC", "123" and "#+=" are the same in Arabic, while the return key
  // words and space are translated.
  return {
      {KeyboardAction::backspace(), none, none, symbol("delete.left"), symbol("delete.right")},
      {KeyboardAction::character("a"), "a", "a", noImage, noImage},
      {KeyboardAction::character("\u200B"), "\u205E", "\u205E", noImage, noImage},
      {KeyboardAction::character("\u21B5"), "\u21B5", "\u21B5", newline, newlineRtl},
      {KeyboardAction::character("\u21B3"), "\u21B3", "\u21B3", newline, newlineRtl},
      {KeyboardAction::character("x\u21B5"), "x\u21B5", "x\u21B5", noImage, noImage},
      {KeyboardAction::characterMargin("a"), none, none, noImage, noImage},
      {KeyboardAction::command(), none, none, symbol("command"), symbol("command")},
      {KeyboardAction::control(), none, none, symbol("control"), symbol("control")},
      {KeyboardAction::custom("x"), none, none, noImage, noImage},
      {KeyboardAction::dictation(), none, none, symbol("mic"), symbol("mic")},
      {KeyboardAction::dismissKeyboard(), none, none, symbol("keyboard.chevron.compact.down"),
       symbol("keyboard.chevron.compact.down")},
      {KeyboardAction::emoji(Emoji("\U0001F600")), "\U0001F600", "\U0001F600", noImage, noImage},
      {KeyboardAction::emojiCategory(EmojiCategory::smileys), smiley, smiley, noImage, noImage},
      {KeyboardAction::escape(), none, none, noImage, noImage},
      {KeyboardAction::function(), none, none, noImage, noImage},
      {KeyboardAction::image("A cat", "kb-cat", "cat"), none, none, KeyboardImage::mainBundleAsset("kb-cat"),
       KeyboardImage::mainBundleAsset("kb-cat")},
      {KeyboardAction::keyboardType(KeyboardType::alphabetic(KeyboardCase::uppercased)), "ABC", "ABC",
       noImage, noImage},
      {KeyboardAction::keyboardType(KeyboardType::numeric()), "123", "123", noImage, noImage},
      {KeyboardAction::keyboardType(KeyboardType::symbolic()), "#+=", "#+=", noImage, noImage},
      {KeyboardAction::keyboardType(KeyboardType::email()), none, none, symbol("envelope"), symbol("envelope")},
      {KeyboardAction::keyboardType(KeyboardType::emojis()), none, none, KeyboardImage::libraryAsset("keyboardEmoji"),
       KeyboardImage::libraryAsset("keyboardEmoji")},
      {KeyboardAction::keyboardType(KeyboardType::images()), none, none, symbol("photo"), symbol("photo")},
      {KeyboardAction::keyboardType(KeyboardType::custom("x")), none, none, noImage, noImage},
      {KeyboardAction::moveCursorBackward(), none, none, symbol("arrow.left"), symbol("arrow.left")},
      {KeyboardAction::moveCursorForward(), none, none, symbol("arrow.right"), symbol("arrow.right")},
      {KeyboardAction::nextKeyboard(), none, none, symbol("globe"), symbol("globe")},
      {KeyboardAction::nextLocale(), "EN", "AR", noImage, noImage},
      {KeyboardAction::none(), none, none, noImage, noImage},
      {KeyboardAction::option(), none, none, symbol("option"), symbol("option")},
      {KeyboardAction::primary(RK::return_()), "return", "إدخال", noImage, noImage},
      {KeyboardAction::primary(RK::done()), "done", "تم", noImage, noImage},
      {KeyboardAction::primary(RK::go()), "go", "انتقال", noImage, noImage},
      {KeyboardAction::primary(RK::join()), "join", "انضمام", noImage, noImage},
      {KeyboardAction::primary(RK::newLine()), none, none, newline, newlineRtl},
      {KeyboardAction::primary(RK::next()), "next", "التالي", noImage, noImage},
      {KeyboardAction::primary(RK::ok()), "OK", "موافق", noImage, noImage},
      {KeyboardAction::primary(RK::search()), "search", "بحث", noImage, noImage},
      {KeyboardAction::primary(RK::send()), "send", "إرسال", noImage, noImage},
      {KeyboardAction::primary(RK::custom("Post")), "Post", "Post", noImage, noImage},
      {KeyboardAction::primary(RK::custom("")), "", "", noImage, noImage},
      {KeyboardAction::primary(RK::custom("\u21B5")), "\u21B5", "\u21B5", newline, newlineRtl},
      {KeyboardAction::settings(), none, none, symbol("gearshape"), symbol("gearshape")},
      {KeyboardAction::shift(KeyboardCase::auto_), none, none, symbol("shift"), symbol("shift")},
      {KeyboardAction::shift(KeyboardCase::lowercased), none, none, symbol("shift"), symbol("shift")},
      {KeyboardAction::shift(KeyboardCase::uppercased), none, none, symbol("shift.fill"), symbol("shift.fill")},
      {KeyboardAction::shift(KeyboardCase::capsLocked), none, none, symbol("capslock.fill"),
       symbol("capslock.fill")},
      {KeyboardAction::space(), "space", "مسافة", noImage, noImage},
      {KeyboardAction::systemImage("Star", "star.fill", "star"), none, none, symbol("star.fill"),
       symbol("star.fill")},
      {KeyboardAction::systemSettings(), none, none, symbol("gearshape"), symbol("gearshape")},
      {KeyboardAction::tab(), none, none, symbol("arrow.right.to.line"), symbol("arrow.right.to.line")},
      {KeyboardAction::url(platform::URL::fromString("https://example.com"), "id"), none, none, noImage, noImage},
  };
}

// One context is reused for every row; its locale is set again at the start of each row because
// the previous row left it Arabic.
TEST(KeyboardActionCaptions, EveryKeysCaptionAndImageForLeftToRightAndRightToLeftLocales) {
  auto context = std::make_shared<KeyboardContext>();
  for (const Expected& expected : expectations()) {
    context->setLocale(KeyboardLocale::english_us);
    EXPECT_EQ(standardButtonText(expected.action, *context), expected.englishText) << expected.action;
    EXPECT_EQ(standardButtonImage(expected.action, *context), expected.englishImage) << expected.action;

    context->setLocale(KeyboardLocale::arabic);
    EXPECT_EQ(standardButtonText(expected.action, *context), expected.arabicText) << expected.action;
    EXPECT_EQ(standardButtonImage(expected.action, *context), expected.arabicImage) << expected.action;
  }
}

// Hebrew is right-to-left, so the arrow character gets the mirrored picture. The newLine return
// key has no caption and so no replacement, though standardButtonImage still gives it a picture.
// Backspace has neither.
TEST(KeyboardActionCaptions, TheNewlinePictureReplacesOnlyAnArrowCaption) {
  auto context = std::make_shared<KeyboardContext>();
  context->setLocale(platform::Locale("he_IL"));
  EXPECT_EQ(standardButtonTextImageReplacement(KeyboardAction::character("\u21B5"), *context),
            symbol("arrow.turn.down.right"));
  EXPECT_EQ(standardButtonTextImageReplacement(KeyboardAction::primary(KeyboardReturnKeyType::newLine()), *context),
            std::nullopt);
  EXPECT_EQ(standardButtonTextImageReplacement(KeyboardAction::backspace(), *context), std::nullopt);
}

// An empty identifier has no language code. The next-locale key loses its caption, and space keeps
// an empty one because no folder matches. Backspace points left, as in a left-to-right locale.
TEST(KeyboardActionCaptions, ALocaleWithoutLanguageHasNoLocaleCaptionAndLeftArrows) {
  const platform::Locale unknown("");
  EXPECT_EQ(standardButtonText(KeyboardAction::nextLocale(), unknown), std::nullopt);
  EXPECT_EQ(standardButtonText(KeyboardAction::space(), unknown), "");
  EXPECT_EQ(standardButtonImage(KeyboardAction::backspace(), unknown), symbol("delete.left"));
  // Only the language part of the identifier is shown, in capitals.
  EXPECT_EQ(standardButtonText(KeyboardAction::nextLocale(), platform::Locale("de_CH")), "DE");
}

// de_AT takes its words from the de folder. The numeric caption stays "123", and email has no
// caption.
TEST(KeyboardActionCaptions, CaptionsFollowTheLanguageFolderOfTheLocale) {
  auto context = std::make_shared<KeyboardContext>();
  context->setLocale(KeyboardLocale::german_austria);
  EXPECT_EQ(standardButtonText(KeyboardAction::space(), *context), "Leerzeichen");
  EXPECT_EQ(standardButtonText(KeyboardType::numeric(), *context), "123");
  EXPECT_EQ(standardButtonText(KeyboardType::email(), *context), std::nullopt);
  EXPECT_EQ(text(KLL10n::done, *context), "Fertig");
  // A plain platform locale works without a context.
  EXPECT_EQ(standardButtonText(KeyboardReturnKeyType::send(), platform::Locale("fr")), "Envoyer");
  EXPECT_EQ(standardButtonText(KeyboardReturnKeyType::newLine(), platform::Locale("fr")), std::nullopt);
}

// image() ignores the locale and reads an Image action's name as a library-bundle asset, where
// standardButtonImage uses the main bundle.
TEST(KeyboardActionCaptions, ImageActionsCarryTheirPictures) {
  EXPECT_EQ(image(KeyboardAction::image("A cat", "kb-cat", "cat")), KeyboardImage::libraryAsset("kb-cat"));
  EXPECT_EQ(image(KeyboardAction::systemImage("Star", "star.fill", "star")), symbol("star.fill"));
  // Every action other than image and system image gives none.
  EXPECT_EQ(image(KeyboardAction::backspace()), std::nullopt);
  EXPECT_EQ(image(KeyboardAction::character("a")), std::nullopt);
}

}  // namespace
}  // namespace keyloom
