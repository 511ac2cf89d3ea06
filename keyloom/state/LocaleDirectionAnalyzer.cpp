/*
 * Answers writing-direction questions for a platform locale by asking the platform about its
 * language code alone. Each predicate compares the answer with one direction.
 */
#include "keyloom/state/LocaleDirectionAnalyzer.h"

namespace keyloom {

using platform::LanguageDirection;

LanguageDirection characterDirection(const platform::Locale& locale) {
  // A locale without a language code is asked about the empty code, which comes back as unknown.
  return platform::Locale::characterDirection(locale.languageCode().value_or(""));
}

LanguageDirection lineDirection(const platform::Locale& locale) {
  return platform::Locale::lineDirection(locale.languageCode().value_or(""));
}

// Defined as the negation of isRightToLeft, so an unknown direction counts as left to right.
bool isLeftToRight(const platform::Locale& locale) { return !isRightToLeft(locale); }

bool isRightToLeft(const platform::Locale& locale) {
  return characterDirection(locale) == LanguageDirection::rightToLeft;
}

bool isTopToBottom(const platform::Locale& locale) {
  return lineDirection(locale) == LanguageDirection::topToBottom;
}

bool isBottomToTop(const platform::Locale& locale) {
  return lineDirection(locale) == LanguageDirection::bottomToTop;
}

}  // namespace keyloom
