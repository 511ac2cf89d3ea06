/*
 * Tests the return key type: equality and ids of custom titles, which cases are system actions,
 * the button image chosen by writing direction, and the mapping from the platform's return key
 * types. Custom types carry a title, so comparisons tell a custom "done" apart from the built-in
 * done even though both report the same id.
 */
#include "keyloom/state/KeyboardReturnKeyType.h"

#include <gtest/gtest.h>

namespace keyloom {
namespace {

// Equality takes the custom title into account, but the id does not separate the two:
// custom("done") and done() share an id yet compare unequal. Two customs with the same title are
// equal.
TEST(KeyboardReturnKeyType, CustomTitleIsNotThePlainCase) {
  EXPECT_NE(KeyboardReturnKeyType::custom("done"), KeyboardReturnKeyType::done());
  EXPECT_EQ(KeyboardReturnKeyType::custom("done").id(), KeyboardReturnKeyType::done().id());
  EXPECT_EQ(KeyboardReturnKeyType::custom("a"), KeyboardReturnKeyType::custom("a"));
  EXPECT_EQ(KeyboardReturnKeyType::newLine().id(), "newLine");
}

// Only return_ and newLine are system actions; a custom titled "return" is not. send must be the
// last entry of allCases.
TEST(KeyboardReturnKeyType, OnlyReturnAndNewLineAreSystemKeys) {
  for (const auto& type : KeyboardReturnKeyType::allCases()) {
    const bool expected =
        type == KeyboardReturnKeyType::return_() || type == KeyboardReturnKeyType::newLine();
    EXPECT_EQ(type.isSystemAction(), expected) << type;
  }
  EXPECT_FALSE(KeyboardReturnKeyType::custom("return").isSystemAction());
  EXPECT_EQ(KeyboardReturnKeyType::allCases().back(), KeyboardReturnKeyType::send());
}

// Every type but newLine has no standard image, and so does a custom with an empty title.
// newLine's arrow follows the locale: left for English and right for Arabic. A locale with no
// language code also gets the left arrow.
TEST(KeyboardReturnKeyType, OnlyNewLineHasAnImageThatFollowsTheWritingDirection) {
  const platform::Locale english("en_US");
  for (const auto& type : KeyboardReturnKeyType::allCases()) {
    if (type == KeyboardReturnKeyType::newLine()) continue;
    EXPECT_EQ(type.standardButtonImage(english), std::nullopt) << type;
  }
  EXPECT_EQ(KeyboardReturnKeyType::custom("").standardButtonImage(english), std::nullopt);

  const auto newLine = KeyboardReturnKeyType::newLine();
  EXPECT_EQ(newLine.standardButtonImage(english), KeyboardImage::systemSymbol("arrow.turn.down.left"));
  EXPECT_EQ(newLine.standardButtonImage(platform::Locale("ar")),
            KeyboardImage::systemSymbol("arrow.turn.down.right"));
  // No language code: the direction is unknown, which counts as left to right.
  EXPECT_EQ(newLine.standardButtonImage(platform::Locale("")),
            KeyboardImage::systemSymbol("arrow.turn.down.left"));
}

// Platform types that have a case of their own map to it. google, route, yahoo, emergencyCall and
// continue_ become customs named after them. The raw values 12 and 400 become custom("unknown").
TEST(KeyboardReturnKeyType, PlatformReturnKeyTypes) {
  using Platform = platform::ReturnKeyType;
  struct Row {
    Platform platform;
    KeyboardReturnKeyType expected;
  };
  const Row rows[] = {
      {Platform::default_, KeyboardReturnKeyType::return_()},
      {Platform::go, KeyboardReturnKeyType::go()},
      {Platform::google, KeyboardReturnKeyType::custom("Google")},
      {Platform::join, KeyboardReturnKeyType::join()},
      {Platform::next, KeyboardReturnKeyType::next()},
      {Platform::route, KeyboardReturnKeyType::custom("route")},
      {Platform::search, KeyboardReturnKeyType::search()},
      {Platform::send, KeyboardReturnKeyType::send()},
      {Platform::yahoo, KeyboardReturnKeyType::custom("Yahoo")},
      {Platform::done, KeyboardReturnKeyType::done()},
      {Platform::emergencyCall, KeyboardReturnKeyType::custom("emergencyCall")},
      {Platform::continue_, KeyboardReturnKeyType::custom("continue")},
      {static_cast<Platform>(12), KeyboardReturnKeyType::custom("unknown")},
      {static_cast<Platform>(400), KeyboardReturnKeyType::custom("unknown")},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(keyboardReturnKeyType(row.platform), row.expected) << "raw " << static_cast<int>(row.platform);
  }
}

}  // namespace
}  // namespace keyloom
