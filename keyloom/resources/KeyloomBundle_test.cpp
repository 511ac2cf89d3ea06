/*
 * Tests how the library's resource bundle is found and how a locale picks a language folder inside
 * it. Each test gets its own folder under the system temp directory and deletes it afterwards.
 * `place` and `makeBundle` build the directories the search looks at. The tests check the order of
 * the candidates, that the first one holding a bundle wins, that the result is kept after the
 * first search, the message shown when no bundle is found, and the language-folder fallbacks,
 * including identifiers that contain path parts.
 */
#include "keyloom/resources/KeyloomBundle.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Locale.h"

namespace keyloom {
namespace {

namespace fs = std::filesystem;

class KeyloomBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep concurrent runs and sibling tests from sharing a folder.
    root_ = fs::temp_directory_path() /
            ("keyloom-library-bundle-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything a run with the same process id and test name left behind.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A directory under the root holding a library bundle, or not.
  fs::path place(const std::string& name, bool withBundle) {
    const fs::path directory = root_ / name;
    // With a bundle, create_directories also makes the directory itself, since the bundle is
    // nested in it; without one, only the bare directory exists.
    fs::create_directories(withBundle ? directory / keyloomBundleName : directory);
    return directory;
  }

  fs::path makeBundle(const std::vector<std::string>& languages) {
    // The bundle sits at root_/lookup/<bundle name> with one "<language>.lproj" folder per
    // language, so {"de"} gives .../lookup/<bundle name>/de.lproj.
    const fs::path bundle = root_ / "lookup" / keyloomBundleName;
    for (const std::string& language : languages) fs::create_directories(bundle / (language + ".lproj"));
    return bundle;
  }

  fs::path root_;
};

TEST_F(KeyloomBundleTest, CandidatesAreTheMainAndCodeDirectoriesTheCodeDirectorysAncestorsThenTheInstalled) {
  // Worked case: the code directory /a/b/c/d/e puts /a/b at index 3 and /a/b/c at index 4, between
  // the main bundle's directory and the installed folder.
  const KeyloomBundleCandidates candidates = keyloomBundleCandidates(
      fs::path("/app/Resources"), fs::path("/a/b/c/d/e"), fs::path("/app"), fs::path("/usr/share/keyloom"));
  EXPECT_EQ(candidates[0], fs::path("/app/Resources"));
  EXPECT_EQ(candidates[1], fs::path("/a/b/c/d/e"));
  EXPECT_EQ(candidates[2], fs::path("/app"));
  EXPECT_EQ(candidates[3], fs::path("/a/b"));
  EXPECT_EQ(candidates[4], fs::path("/a/b/c"));
  EXPECT_EQ(candidates[5], fs::path("/usr/share/keyloom"));

  // Without the library code's resources, the two derived candidates are absent too.
  const KeyloomBundleCandidates withoutCode =
      keyloomBundleCandidates(fs::path("/app/Resources"), std::nullopt, fs::path("/app"), std::nullopt);
  // Index 5 is absent here only because the installed folder was passed as nullopt.
  EXPECT_EQ(withoutCode[1], std::nullopt);
  EXPECT_EQ(withoutCode[3], std::nullopt);
  EXPECT_EQ(withoutCode[4], std::nullopt);
  EXPECT_EQ(withoutCode[5], std::nullopt);
}

TEST_F(KeyloomBundleTest, TheProcessSearchesTheInstalledResourcesLast) {
  // The build fixes the install prefix's resources folder; an installed
  // library finds its bundle there with nothing beside the program.
  const std::optional<fs::path> installed = keyloomInstalledResources();
  ASSERT_TRUE(installed);
  EXPECT_TRUE(installed->is_absolute()) << *installed;
  EXPECT_EQ(installed->filename(), "keyloom");
  EXPECT_EQ(installed->parent_path().filename(), "share");
  // The default candidate list ends with the installed folder, so it is tried only after every
  // other candidate.
  EXPECT_EQ(keyloomBundleCandidates().back(), installed);
}

TEST_F(KeyloomBundleTest, TheFirstCandidateHoldingTheBundleWins) {
  // Each step of the search order: the candidates before the winner lack the
  // bundle, the ones after it hold one.
  for (std::size_t winner = 0; winner < std::tuple_size_v<KeyloomBundleCandidates>; ++winner) {
    KeyloomBundleCandidates candidates;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      // The winner number in the name keeps each round's directories apart inside the same root.
      candidates[i] = place("order" + std::to_string(winner) + "-" + std::to_string(i), i >= winner);
    }
    const std::optional<platform::Bundle> found = findKeyloomBundle(candidates);
    ASSERT_TRUE(found) << winner;
    EXPECT_EQ(found->bundlePath(), *candidates[winner] / keyloomBundleName) << winner;
  }
}

TEST_F(KeyloomBundleTest, AbsentCandidatesAreSkippedAndNoneFoundIsAbsent) {
  const fs::path holder = place("holder", true);
  EXPECT_EQ(findKeyloomBundle({std::nullopt, place("empty", false), std::nullopt, std::nullopt, holder})
                ->bundlePath(),
            holder / keyloomBundleName);
  // When candidates are absent or bare, nothing is found, and the result is an empty optional
  // rather than an error.
  EXPECT_EQ(findKeyloomBundle({place("e1", false), std::nullopt, place("e2", false), std::nullopt, std::nullopt}),
            std::nullopt);
  // A file of the bundle's name is no bundle.
  const fs::path withFile = place("file", false);
  // Writes a regular file where the bundle directory would go.
  std::ofstream(withFile / keyloomBundleName) << "x";
  EXPECT_EQ(findKeyloomBundle({withFile, std::nullopt, std::nullopt, std::nullopt, std::nullopt}), std::nullopt);
}

TEST_F(KeyloomBundleTest, TheMainBundlesCopyWinsOverTheOneBesideTheLibraryCode) {
  const fs::path main = place("main", true);
  const fs::path code = place("code/x/y/z", true);
  // Both the main bundle path and the library code path hold a bundle, and the main one is
  // expected to win.
  platform::Bundle::setMainBundlePath(main);
  platform::Bundle::setLibraryCodeBundlePath(code);
  EXPECT_EQ(keyloomBundle().bundlePath(), main / keyloomBundleName);
}

TEST_F(KeyloomBundleTest, TheLibraryBundleIsSearchedOnceAndKept) {
  const fs::path first = place("first", true);
  setKeyloomBundleCandidates({first, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
  EXPECT_EQ(keyloomBundle().bundlePath(), first / keyloomBundleName);
  // The new candidates also hold a bundle, yet the first result must come back, which shows the
  // search ran only once.
  setKeyloomBundleCandidates({place("second", true), std::nullopt, std::nullopt, std::nullopt, std::nullopt});
  EXPECT_EQ(keyloomBundle().bundlePath(), first / keyloomBundleName);
}

TEST_F(KeyloomBundleTest, TheBuildPlacesTheBundleWhereTheSearchFindsIt) {
  // Beside this test program, the main bundle's directory.
  const platform::Bundle& bundle = keyloomBundle();
  // Relies on the build copying the bundle into the main bundle's directory, with an English
  // folder and the keyboardEmoji.png image.
  EXPECT_EQ(bundle.bundlePath(), platform::Bundle::main().bundlePath() / keyloomBundleName);
  EXPECT_TRUE(bundle.pathForResource("en", "lproj"));
  EXPECT_TRUE(bundle.pathForResource("keyboardEmoji", "png"));
}

using KeyloomBundleDeathTest = KeyloomBundleTest;

TEST_F(KeyloomBundleDeathTest, AMissingBundleStopsTheProgramWithItsMessage) {
  // The threadsafe style re-runs the test binary for the death statement instead of forking the
  // running process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setKeyloomBundleCandidates({place("nothing", false), std::nullopt, std::nullopt, std::nullopt, std::nullopt});
  // The pattern escapes "." and "+" because EXPECT_DEATH matches a regular expression.
  EXPECT_DEATH(keyloomBundle(), "Can't find custom bundle\\. See Bundle\\+Keyloom");
}

// The identifier's own folder, else its language and script's (the script
// also as the C library's modifier), else its language and region's, else
// its language's; "_" or "-" between the parts.
TEST_F(KeyloomBundleTest, LanguageFolderIsTheIdentifiersElseItsScriptsElseItsRegionsElseTheLanguages) {
  const platform::Bundle bundle(makeBundle({"de", "de_CH", "fr", "fr_CA", "sr", "sr-Latn", "pt", "pt_PT"}));
  // Traces: "de_AT" has no de_AT folder and falls back to "de"; "de_Latn_CH" has no script folder
  // and takes "de_CH"; "sr_Cyrl_RS" finds neither a script nor an sr_RS folder and takes "sr";
  // "sr_latn_rs" still reaches "sr-Latn"; "sr_RS@euro" is not a script modifier and gives "sr";
  // "sv_SE" and "@latin" find nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"de_CH", "de_CH"},        {"de-CH", "de_CH"},        {"de_AT", "de"},
      {"de", "de"},              {"de_Latn_CH", "de_CH"},   {"fr_CA", "fr_CA"},
      {"fr_FR", "fr"},           {"sr", "sr"},              {"sr_RS", "sr"},
      {"sr_Cyrl_RS", "sr"},      {"sr-Latn", "sr-Latn"},    {"sr_Latn", "sr-Latn"},
      {"sr-Latn-RS", "sr-Latn"}, {"sr_Latn_RS", "sr-Latn"}, {"sr_Latn_BA", "sr-Latn"},
      {"sr_Latn_ME", "sr-Latn"}, {"sr_latn_rs", "sr-Latn"}, {"pt-PT", "pt_PT"},
      {"pt_BR", "pt"},           {"sv_SE", nullptr},        {"", nullptr},
      {"Latn", nullptr},
      // The C library's script modifiers.
      {"sr_RS@latin", "sr-Latn"}, {"sr@latin", "sr-Latn"},   {"sr_RS@Latin", "sr-Latn"},
      {"sr_ME@latin", "sr-Latn"}, {"sr_RS.UTF-8@latin", "sr-Latn"}, {"sr_RS@cyrillic", "sr"},
      {"de_CH@latin", "de_CH"},   {"sr_RS@euro", "sr"},      {"@latin", nullptr},
  };
  for (const auto& [identifier, folder] : cases) {
    // The expected path is the bundle path plus "<folder>.lproj", or no path at all.
    EXPECT_EQ(bundlePath(bundle, platform::Locale(identifier)),
              folder ? std::optional(bundle.bundlePath() / (std::string(folder) + ".lproj")) : std::nullopt)
        << identifier;
  }
}

TEST_F(KeyloomBundleTest, UnsafeIdentifiersFindNoFolderOutsideTheBundle) {
  const platform::Bundle bundle(makeBundle({"en"}));
  // Folders beside the bundle that a path in an identifier could reach.
  fs::create_directories(root_ / "lookup" / "x.lproj");
  fs::create_directories(root_ / "x.lproj");
  // The length constructor keeps the embedded NUL, so the identifier is four characters long and
  // is not cut off at "x".
  const std::string identifiers[] = {"../x", "../../x", "x/../../x", "en/../../x", std::string("x\0en", 4)};
  for (const std::string& identifier : identifiers) {
    const std::optional<fs::path> folder = bundlePath(bundle, platform::Locale(identifier));
    // Some of these identifiers may still resolve to a folder; the test only requires that any
    // folder lies directly inside the bundle.
    if (folder) {
      // Only a language code read out of the identifier may name a folder, and only inside.
      EXPECT_EQ(folder->parent_path(), bundle.bundlePath()) << identifier;
    }
  }
  // A bare relative path must resolve to no folder at all.
  EXPECT_EQ(bundlePath(bundle, platform::Locale("../x")), std::nullopt);
}

}  // namespace
}  // namespace keyloom
