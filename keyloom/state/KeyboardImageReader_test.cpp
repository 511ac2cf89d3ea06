#include "keyloom/state/KeyboardImageReader.h"

#include <gtest/gtest.h>

#include "keyloom/state/LocaleDirectionAnalyzer.h"

namespace keyloom {
namespace {

using Reader = KeyboardImageReader;

// Right only where the language is known to be written right to left; a
// locale of unknown direction points left, as its casing is left to right.
TEST(KeyboardImageReader, ArrowsPointRightOnlyForARightToLeftLanguage) {
  struct Row {
    const char* locale;
    bool rightToLeft;
  };
  const Row rows[] = {
      {"en", false},    {"de_CH", false}, {"chr", false}, {"ar", true},  {"he", true},
      {"he_IL", true},  {"fa", true},     {"ckb_PC", true},
      // Unknown directions: no language code, languages no one knows, POSIX's "C".
      {"", false},      {"xx", false},    {"C", false},   {"C.UTF-8", false}, {"POSIX", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.locale);
    const platform::Locale locale(row.locale);
    EXPECT_EQ(isRightToLeft(locale), row.rightToLeft);
    EXPECT_NE(isLeftToRight(locale), isRightToLeft(locale));
    EXPECT_EQ(Reader::keyboardBackspace(locale),
              KeyboardImage::systemSymbol(row.rightToLeft ? "delete.right" : "delete.left"));
    EXPECT_EQ(Reader::keyboardNewline(locale),
              KeyboardImage::systemSymbol(row.rightToLeft ? "arrow.turn.down.right" : "arrow.turn.down.left"));
  }
}

TEST(KeyboardImageReader, EmojiIsALibraryAssetNotASymbol) {
  EXPECT_EQ(Reader::keyboardEmoji(), KeyboardImage::libraryAsset("keyboardEmoji"));
  EXPECT_NE(Reader::keyboardEmoji(), KeyboardImage::systemSymbol("keyboardEmoji"));
  EXPECT_NE(KeyboardImage::mainBundleAsset("x"), KeyboardImage::libraryAsset("x"));
}

}  // namespace
}  // namespace keyloom
