/*
 * Checks how KLL10n texts are looked up. The fixture writes small string tables into a fresh
 * temporary bundle and points every lookup at it with setKLL10nBundle, so each test decides
 * exactly which language folders and entries exist. The tests without the fixture read the shipped
 * library bundle instead. They check every keyboard locale's captions against the English texts,
 * the locale's script and the installed fonts. Folder choice is probed with identifiers written
 * several ways, and the fallbacks with keys that a table leaves out.
 */
#include "keyloom/state/KLL10n.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "keyloom/resources/KeyloomBundle.h"
#include "platform/foundation/Text.h"
#include "platform/ui/PangoTextMetrics.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/UI.h"

namespace keyloom {
namespace {

namespace fs = std::filesystem;

// Gives every test its own empty bundle directory and removes it afterwards; table adds one
// language folder at a time.
class KLL10nTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the parent directory unique across concurrent runs and
    // across tests. The bundle itself sits inside it under keyloomBundleName.
    bundle_ = fs::temp_directory_path() /
              ("keyloom-kll10n-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
              keyloomBundleName;
    // Clears anything left by an earlier run with the same pid and test name, so none of that
    // run's tables can leak into this test.
    fs::remove_all(bundle_.parent_path());
    fs::create_directories(bundle_);
  }
  void TearDown() override { fs::remove_all(bundle_.parent_path()); }

  // Writes text as the whole Localizable.strings of "<language>.lproj", e.g. table("de_CH", ...)
  // creates de_CH.lproj. The stream is a temporary, so it is flushed and closed at the end of the
  // statement, before any lookup reads the file.
  void table(const std::string& language, const std::string& text) {
    fs::create_directories(bundle_ / (language + ".lproj"));
    std::ofstream(bundle_ / (language + ".lproj") / "Localizable.strings") << text;
  }

  fs::path bundle_;
};

TEST(KLL10n, RawValuesAreTheTableKeys) {
  // allCases must give the 13 cases in declaration order, from done to searchEmoji, and each raw
  // value must map back to its own case.
  const auto cases = allCases<KLL10n>();
  ASSERT_EQ(cases.size(), 13u);
  EXPECT_EQ(cases.front(), KLL10n::done);
  EXPECT_EQ(cases.back(), KLL10n::searchEmoji);
  EXPECT_EQ(key(KLL10n::return_), "return");
  EXPECT_EQ(id(KLL10n::keyboardTypeNumeric), "keyboardTypeNumeric");
  for (KLL10n text : cases) EXPECT_EQ(fromRawValue<KLL10n>(key(text)), text);

  EXPECT_EQ(fromRawValue<KLL10n>("searchEmoji"), KLL10n::searchEmoji);
  // Matching is exact: "Done" differs from "done" only in case and still finds no case.
  EXPECT_EQ(fromRawValue<KLL10n>("Done"), std::nullopt);
  EXPECT_EQ(fromRawValue<KLL10n>(""), std::nullopt);
}

TEST_F(KLL10nTest, LocaleTextsComeFromTheLanguageFolder) {
  table("en", "\"done\" = \"done\"; \"space\" = \"space\";");
  table("de", "\"done\" = \"Fertig\";");
  table("de_CH", "\"space\" = \"Leerschlag\";");
  setKLL10nBundle(platform::Bundle(bundle_));

  // de_AT has no folder here, so both the platform locale and the keyboard locale fall back to the
  // de folder.
  EXPECT_EQ(text(KLL10n::done, platform::Locale("de_AT")), "Fertig");
  EXPECT_EQ(text(KLL10n::done, KeyboardLocale::german_austria), "Fertig");
  // The identifier's own folder wins, even for a key only the language folder has.
  EXPECT_EQ(text(KLL10n::space, platform::Locale("de_CH")), "Leerschlag");
  // Only one folder is read: de_CH exists, so done is not taken from de but from the English
  // table.
  EXPECT_EQ(text(KLL10n::done, KeyboardLocale::german_switzerland), "done");
  // A key the folder's table lacks shows the English table's words, and the
  // key where that lacks it too.
  EXPECT_EQ(text(KLL10n::space, platform::Locale("de")), "space");
  // go is in neither de nor en, so the key itself is shown; textForKey does the same for any key.
  EXPECT_EQ(text(KLL10n::go, platform::Locale("de")), "go");
  EXPECT_EQ(textForKey("Emoji.GrinningFace", platform::Locale("de")), "Emoji.GrinningFace");
}

TEST_F(KLL10nTest, ALanguageWithoutFolderHasEmptyTextsButTheDefaultStillWorks) {
  table("en", "\"done\" = \"done\"; \"space\" = \"space\";");
  setKLL10nBundle(platform::Bundle(bundle_));

  // sv_SE and sv have no folder, so every locale lookup is empty even though en exists. The
  // bundle's default table is still read by text without a locale.
  for (KLL10n key : allCases<KLL10n>()) {
    EXPECT_EQ(text(key, platform::Locale("sv_SE")), "") << rawValue(key);
    EXPECT_EQ(text(key, KeyboardLocale::swedish), "") << rawValue(key);
  }
  EXPECT_EQ(textForKey("anything", platform::Locale("sv")), "");
  EXPECT_EQ(text(KLL10n::done), "done");
  EXPECT_EQ(text(KLL10n::go), "go");  // missing from the table: the key
}

TEST_F(KLL10nTest, AReplacedBundleIsHonouredByEveryLookup) {
  table("en", "\"space\" = \"gap\";");
  table("fr", "\"space\" = \"trou\";");
  // No lookup goes to the library bundle: without one, nothing stops.
  setKeyloomBundleCandidates({std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
  setKLL10nBundle(platform::Bundle(bundle_));
  EXPECT_EQ(kll10nBundle().bundlePath(), bundle_);
  EXPECT_EQ(text(KLL10n::space), "gap");
  EXPECT_EQ(text(KLL10n::space, platform::Locale("fr")), "trou");
  // textForKey with a keyboard locale also picks the fr folder of the replacement bundle.
  EXPECT_EQ(textForKey("space", KeyboardLocale::french), "trou");
}

// The English texts, which are also what a key whose word is left out shows.
const std::map<KLL10n, std::string>& englishTexts() {
  // Built once on first use and shared by the tests. "OK", "ABC", "123" and "#+=" are the English
  // texts that differ from their keys.
  static const std::map<KLL10n, std::string> english = {
      {KLL10n::done, "done"},       {KLL10n::go, "go"},
      {KLL10n::join, "join"},       {KLL10n::next, "next"},
      {KLL10n::ok, "OK"},           {KLL10n::return_, "return"},
      {KLL10n::search, "search"},   {KLL10n::send, "send"},
      {KLL10n::space, "space"},     {KLL10n::keyboardTypeAlphabetic, "ABC"},
      {KLL10n::keyboardTypeNumeric, "123"}, {KLL10n::keyboardTypeSymbolic, "#+="},
      {KLL10n::searchEmoji, "Search Emoji"}};
  return english;
}

// ok and the three keyboard-type captions are not treated as words: the shipped-tables test
// neither requires them to differ from English nor checks their script.
bool isWord(KLL10n key) {
  return key != KLL10n::ok && key != KLL10n::keyboardTypeAlphabetic && key != KLL10n::keyboardTypeNumeric &&
         key != KLL10n::keyboardTypeSymbolic;
}

// Whether a letter is of the script the locale's words are written in (by its
// Unicode block; Latin, with the okina, for the languages not listed).
bool isOfLocalesScript(char32_t letter, const std::string& identifier) {
  // Each listed language code maps to the first and last code point of its block; std::less<>
  // allows lookup without building a key string.
  static const std::map<std::string, std::pair<char32_t, char32_t>, std::less<>> blocks = {
      {"ar", {0x0600, 0x06FF}}, {"fa", {0x0600, 0x06FF}}, {"ckb", {0x0600, 0x06FF}}, {"he", {0x0590, 0x05FF}},
      {"el", {0x0370, 0x03FF}}, {"hy", {0x0530, 0x058F}}, {"ka", {0x10A0, 0x10FF}}, {"be", {0x0400, 0x04FF}},
      {"bg", {0x0400, 0x04FF}}, {"kk", {0x0400, 0x04FF}}, {"mk", {0x0400, 0x04FF}}, {"mn", {0x0400, 0x04FF}},
      {"ru", {0x0400, 0x04FF}}, {"sr", {0x0400, 0x04FF}}, {"uk", {0x0400, 0x04FF}}};
  // An identifier without a language code gives "", which finds no entry and so gets the Latin
  // check.
  const std::string language = platform::Locale(identifier).languageCode().value_or("");
  // Only the exact identifier "sr-Latn" skips the table; every other Serbian identifier uses the
  // sr range.
  const auto found = identifier == "sr-Latn" ? blocks.end() : blocks.find(language);
  // For example 0xE4 (ä) passes and 0x02BB is let through as well; any other letter above 0x024F
  // fails.
  if (found == blocks.end()) return letter <= 0x024F || letter == 0x02BB;
  return letter >= found->second.first && letter <= found->second.second;
}

// How many characters of the texts the installed fonts draw as missing-glyph boxes.
int unknownGlyphs(const std::vector<std::string>& texts) {
  namespace ui = platform::ui;
  // Lays the texts out one per line in the 17-point system font, measured with Pango, in a 400 by
  // 600 area. It then renders them to a PNG at scale 1. Every call overwrites the same file in the
  // test temp directory, and only the reported count is used.
  std::vector<ui::View> lines;
  for (const std::string& shown : texts) lines.push_back(ui::Text(shown));
  ui::ViewHost host(ui::VStack(std::move(lines)).font(ui::Font::system(17)));
  host.setFontMetrics(ui::PangoTextMetrics::shared());
  host.layout(platform::Size{400, 600});
  return ui::renderPNG(host, (fs::path(::testing::TempDir()) / "keyloom-kll10n-texts.png").string(), 1)
      .unknownGlyphs;
}

// Keys a table leaves out until a speaker gives the words: they show the English ones.
const std::map<std::string, std::set<KLL10n>, std::less<>> leftOut = {
    {"chr",
     {KLL10n::done, KLL10n::go, KLL10n::join, KLL10n::next, KLL10n::return_, KLL10n::search, KLL10n::send,
      KLL10n::space, KLL10n::searchEmoji}},
    {"fo", {KLL10n::join, KLL10n::return_}},
    {"haw", {KLL10n::next, KLL10n::space}},
};

// For each keyboard locale, every key needs a non-empty caption. English captions and non-word
// captions must equal the English text, except ok. Keys the language leaves out must show English.
// All other keys must be translated: neither the key nor the English word, and written in the
// locale's script. Last, all of the locale's captions together must render with no missing glyphs.
TEST(KLL10nLibraryBundle, EveryLocaleHasEveryTextInItsOwnLanguageAndScriptDrawnByTheInstalledFonts) {
  // The shipped tables, found beside this program.
  EXPECT_EQ(kll10nBundle(), keyloomBundle());
  // Without a locale, the default localization must give exactly the English texts.
  for (const auto& [key, english] : englishTexts()) EXPECT_EQ(text(key), english);
  for (KeyboardLocale locale : allCases<KeyboardLocale>()) {
    const std::string identifier = localeIdentifier(locale);
    // The language code selects the leftOut entry, so every locale of one language shares it.
    const std::string language = keyloom::locale(locale).languageCode().value_or("");
    const auto missing = leftOut.find(language);
    std::vector<std::string> texts;
    for (KLL10n key : allCases<KLL10n>()) {
      // Names the locale and the key in any failure inside this iteration.
      SCOPED_TRACE(identifier + " " + std::string(rawValue(key)));
      const std::string shown = text(key, locale);
      texts.push_back(shown);
      // ASSERT ends the whole test at the first empty caption, so a missing language folder is
      // reported once, not again for every later comparison.
      ASSERT_FALSE(shown.empty());
      if (language == "en" || !isWord(key)) {
        // The letters page is the same Latin one in every locale, and so are its keys' captions.
        if (key != KLL10n::ok) {
          // ok is skipped here, so its caption may be in the locale's own language.
          EXPECT_EQ(shown, englishTexts().at(key));
        }
        continue;
      }
      // For example Faroese join and return show "join" and "return".
      if (missing != leftOut.end() && missing->second.contains(key)) {
        EXPECT_EQ(shown, englishTexts().at(key));
        continue;
      }
      // A caption equal to the raw key means neither the locale's table nor the English table had
      // the entry.
      EXPECT_NE(shown, rawValue(key)) << "missing from the table";
      // A caption spelled exactly like the English one counts as untranslated.
      EXPECT_NE(shown, englishTexts().at(key));
      if (key == KLL10n::searchEmoji) continue;  // may keep the Latin word "emoji"
      for (char32_t scalar : platform::text::toScalars(shown)) {
        // Only letters and digits are checked, so spaces and punctuation in a caption never fail.
        if (platform::text::isAlphanumeric(scalar)) {
          EXPECT_TRUE(isOfLocalesScript(scalar, identifier)) << std::hex << unsigned(scalar) << " in "
                                                             << shown;
        }
      }
    }
    // Rendered once per locale, with all of its captions, after the key loop.
    EXPECT_EQ(unknownGlyphs(texts), 0) << identifier;
  }
}

// Locales of one language read their own folder first, then the language's.
TEST(KLL10nLibraryBundle, LocalesOfOneLanguageShowTheirOwnWords) {
  struct Case {
    KeyboardLocale locale;
    KLL10n key;
    std::string shown;
  };
  // Each row gives a keyboard locale, a key and the exact word its lookup must return. serbian and
  // serbian_latin differ by script, while portuguese and portuguese_brazil differ by region.
  const Case cases[] = {
      {KeyboardLocale::german, KLL10n::space, "Leerzeichen"},
      {KeyboardLocale::german_austria, KLL10n::space, "Leerzeichen"},
      {KeyboardLocale::german_switzerland, KLL10n::space, "Leerschlag"},
      {KeyboardLocale::dutch_belgium, KLL10n::space, "spatie"},
      {KeyboardLocale::french_switzerland, KLL10n::send, "Envoyer"},
      {KeyboardLocale::portuguese, KLL10n::search, "Pesquisar"},
      {KeyboardLocale::portuguese_brazil, KLL10n::search, "Buscar"},
      {KeyboardLocale::serbian, KLL10n::space, "размак"},
      {KeyboardLocale::serbian_latin, KLL10n::space, "razmak"},
      {KeyboardLocale::kurdish_sorani_arabic, KLL10n::space, "بۆشایی"},
      {KeyboardLocale::kurdish_sorani_pc, KLL10n::space, "بۆشایی"},
      {KeyboardLocale::hebrew, KLL10n::space, "רווח"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(c.key, c.locale), c.shown) << localeIdentifier(c.locale);
  }
  // Platform locales however written: a script's folder before the
  // language's, a region's before the language's, the language's for the rest.
  const std::pair<const char*, const char*> spaces[] = {
      {"sr_RS", "размак"},      {"sr_Cyrl_RS", "размак"}, {"sr-Latn", "razmak"},    {"sr_Latn", "razmak"},
      {"sr-Latn-RS", "razmak"}, {"sr_Latn_RS", "razmak"}, {"sr_Latn_BA", "razmak"}, {"sr_Latn_ME", "razmak"},
      {"de-CH", "Leerschlag"},  {"de_LI", "Leerzeichen"}, {"pt", "espaço"},         {"xx", ""},
  };
  // For example sr_Latn_BA has no folder of its own, so its script's folder gives "razmak". de_LI
  // has neither a script nor a region folder, so de gives "Leerzeichen". xx matches no folder and
  // gives "".
  for (const auto& [identifier, space] : spaces) {
    EXPECT_EQ(text(KLL10n::space, platform::Locale(identifier)), space) << identifier;
  }
  // Bare "pt" gives "Buscar", the same word as portuguese_brazil, while pt-PT reads its region's
  // folder and gets "Pesquisar".
  EXPECT_EQ(text(KLL10n::search, platform::Locale("pt")), "Buscar");
  EXPECT_EQ(text(KLL10n::search, platform::Locale("pt-PT")), "Pesquisar");
}

}  // namespace
}  // namespace keyloom
