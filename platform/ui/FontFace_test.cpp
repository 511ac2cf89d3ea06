#include "platform/ui/FontFace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::ui {
namespace {

// Each script and symbol the keyboard draws has a glyph in the named fonts,
// in each weight and design; a character no font has is reported rather
// than drawn as a box unnoticed.
TEST(FontFace, TextOutsideTheNamedFonts) {
  struct Case {
    const char* text;
    std::vector<std::string> outside;
  };
  const Case cases[] = {
      {"Hello, \u0417\u0434\u0440\u0430\u0432\u0441\u0442\u0432\u0443\u0439, \u05E9\u05DC\u05D5\u05DD", {}},
      {"\u13E3\u13B3\u13A9", {}},                             // Cherokee
      {"\U0001D509\U0001D52C \U0001D4D5 \U0001D67F", {}},     // the font bar's letters
      {"\u21E7 \u232B \U0001F310\uFE0E \u2328", {}},          // key symbols
      {"\U0001F600 \U0001F43B\u200D\u2744\uFE0F", {}},        // colour emoji
      {"a\u0378b", {"\u0378 (no glyph)"}},                    // unassigned
      {"\u13E3\U000F0000\u13B3", {"\U000F0000 (no glyph)"}},  // private use
  };
  for (const Font& font : {Font::system(17), Font::system(17, FontWeight::light), Font::system(17).bold(),
                           Font::system(17).italic(), Font::system(17, std::nullopt, FontDesign::serif),
                           Font::system(17, std::nullopt, FontDesign::monospaced)}) {
    for (const Case& c : cases) {
      EXPECT_EQ(textOutsideFontFaces(c.text, font), c.outside) << c.text << " in " << font.description();
    }
  }
}

}  // namespace
}  // namespace platform::ui
