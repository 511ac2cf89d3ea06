#pragma once

#include "platform/foundation/Locale.h"

namespace keyloom {

// Writing directions of a locale's language (the empty code when the locale
// has none, which has no direction).
platform::LanguageDirection characterDirection(const platform::Locale& locale);
platform::LanguageDirection lineDirection(const platform::Locale& locale);

// The one rule for what the keyboard turns by direction (the arrows of
// backspace and return, the casing): a locale is right to left only when its
// language is known to be written so; every other locale, one whose direction
// is unknown included, is left to right. So exactly one of the two holds.
bool isLeftToRight(const platform::Locale& locale);
bool isRightToLeft(const platform::Locale& locale);
bool isTopToBottom(const platform::Locale& locale);
bool isBottomToTop(const platform::Locale& locale);

}  // namespace keyloom
