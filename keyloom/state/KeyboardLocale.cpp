/*
 * Holds the free functions for the supported keyboard locales. It converts between them and
 * identifiers or `platform::Locale`, builds flag emoji, answers direction and naming questions by
 * converting to a `platform::Locale` first, and filters, sorts and reorders locale lists. Locale
 * values are also encoded and decoded through their raw identifier strings. The flag table is
 * indexed by the enum value, so its order must match the declaration order of the locales.
 */
#include "keyloom/state/KeyboardLocale.h"

#include <algorithm>
#include <utility>

#include "keyloom/state/LocaleDirectionAnalyzer.h"
#include "keyloom/state/LocaleNameProvider.h"
#include "platform/coding/EnumCoding.h"
#include "platform/foundation/Text.h"

namespace keyloom {

namespace {

using Names = RawValueTable<KeyboardLocale>;

// Region letters of each locale's flag, in declaration order; "" is the
// white flag.
constexpr std::array<std::string_view, 61> kFlagRegions{
    "US", "AL", "AE", "AM", "BY", "BG", "AD", "",   "HR", "CZ", "DK", "NL", "BE", "GB", "US", "EE",
    "FO", "PH", "FI", "FR", "BE", "CH", "GE", "DE", "AT", "CH", "GR", "US", "IL", "HU", "IS", "ID",
    "IE", "IT", "KZ", "TJ", "TJ", "TJ", "LV", "LT", "MK", "MY", "MT", "MN", "NO", "IR", "PL", "PT",
    "BR", "RO", "RU", "RS", "RS", "SK", "SI", "ES", "SE", "KE", "TR", "UA", "UZ",
};
// Adding a locale without a matching flag entry fails to compile.
static_assert(kFlagRegions.size() == Names::names.size());

// WAVING WHITE FLAG with emoji presentation.
constexpr std::string_view kWhiteFlag = "\U0001F3F3\uFE0F";

std::string regionalIndicators(std::string_view region) {
  std::u32string scalars;
  // Each ASCII letter is shifted into the regional-indicator range: 'U' (0x55) becomes 0x1F1FA and
  // 'S' (0x53) becomes 0x1F1F8. The pair of scalars renders as one flag.
  for (char c : region) scalars.push_back(static_cast<char32_t>(c) + 0x1F1A5);
  return platform::text::fromScalars(scalars);
}

}  // namespace

std::optional<KeyboardLocale> keyboardLocale(std::string_view identifier) {
  return fromRawValue<KeyboardLocale>(identifier);
}

std::string localeIdentifier(KeyboardLocale locale) { return std::string(rawValue(locale)); }

platform::Locale locale(KeyboardLocale locale) { return platform::Locale(localeIdentifier(locale)); }

std::string flag(KeyboardLocale locale) {
  // The enum value is used as the index, relying on the table following the declaration order.
  const std::string_view region = kFlagRegions[static_cast<std::size_t>(locale)];
  // An empty region entry gives the white flag instead of regional indicators.
  if (region.empty()) return std::string(kWhiteFlag);
  return regionalIndicators(region);
}

std::string localizedName(KeyboardLocale locale) { return localizedName(keyloom::locale(locale)); }

std::string localizedName(KeyboardLocale locale, const platform::Locale& in) {
  return localizedName(keyloom::locale(locale), in);
}

platform::LanguageDirection characterDirection(KeyboardLocale locale) {
  return characterDirection(keyloom::locale(locale));
}

bool isLeftToRight(KeyboardLocale locale) { return isLeftToRight(keyloom::locale(locale)); }

bool isRightToLeft(KeyboardLocale locale) { return isRightToLeft(keyloom::locale(locale)); }

bool prefersAlternateQuotationReplacement(KeyboardLocale locale) {
  return prefersAlternateQuotationReplacement(keyloom::locale(locale));
}

bool prefersAlternateQuotationReplacement(const platform::Locale& locale) {
  // A plain prefix test: "en" and "en_GB" give false, while "de" and "fr_CH" give true.
  return !locale.identifier().starts_with("en");
}

bool matches(KeyboardLocale keyboardLocale, const platform::Locale& locale) {
  // Converts the supported locale and relies on `platform::Locale` equality.
  return keyloom::locale(keyboardLocale) == locale;
}

bool matches(const platform::Locale& locale, KeyboardLocale keyboardLocale) {
  return matches(keyboardLocale, locale);
}

namespace {

// Walks every case in declaration order, so the result keeps that order.
std::vector<KeyboardLocale> withDirection(platform::LanguageDirection direction) {
  std::vector<KeyboardLocale> result;
  for (KeyboardLocale locale : allCases<KeyboardLocale>()) {
    if (characterDirection(locale) == direction) result.push_back(locale);
  }
  return result;
}

// Sorts by the sort key of each locale's name. The stable sort keeps locales with equal keys in
// their input order. `insertFirst` is then moved, or added, to the front.
std::vector<KeyboardLocale> sortedByName(const std::vector<KeyboardLocale>& locales,
                                         const std::function<std::string(KeyboardLocale)>& name,
                                         std::optional<KeyboardLocale> insertFirst) {
  std::vector<std::pair<std::string, KeyboardLocale>> keyed;
  keyed.reserve(locales.size());
  for (KeyboardLocale locale : locales) keyed.emplace_back(nameSortKey(name(locale)), locale);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<KeyboardLocale> result;
  result.reserve(keyed.size());
  for (const auto& entry : keyed) result.push_back(entry.second);
  if (!insertFirst) return result;
  return insertingFirst(result, *insertFirst);
}

}  // namespace

std::vector<KeyboardLocale> allLtrKeyboardLocales() {
  return withDirection(platform::LanguageDirection::leftToRight);
}

std::vector<KeyboardLocale> allRtlKeyboardLocales() {
  return withDirection(platform::LanguageDirection::rightToLeft);
}

std::vector<KeyboardLocale> sorted(const std::vector<KeyboardLocale>& locales,
                                   std::optional<KeyboardLocale> insertFirst) {
  return sortedByName(
      locales, [](KeyboardLocale locale) { return localizedName(locale); }, insertFirst);
}

std::vector<KeyboardLocale> sortedIn(const std::vector<KeyboardLocale>& locales, const platform::Locale& in,
                                     std::optional<KeyboardLocale> insertFirst) {
  return sortedByName(
      locales, [&in](KeyboardLocale locale) { return localizedName(locale, in); }, insertFirst);
}

std::vector<KeyboardLocale> sorted(const std::vector<KeyboardLocale>& locales,
                                   const std::function<bool(KeyboardLocale, KeyboardLocale)>& by,
                                   std::optional<KeyboardLocale> insertFirst) {
  std::vector<KeyboardLocale> result = locales;
  std::stable_sort(result.begin(), result.end(), by);
  if (!insertFirst) return result;
  return insertingFirst(result, *insertFirst);
}

// `first` is always placed at the front, even when the list lacked it, and every other copy of it
// is dropped. Example: [a, b, a, c] with a gives [a, b, c].
std::vector<KeyboardLocale> insertingFirst(const std::vector<KeyboardLocale>& locales, KeyboardLocale first) {
  std::vector<KeyboardLocale> result{first};
  for (KeyboardLocale locale : removing(locales, first)) result.push_back(locale);
  return result;
}

// Removes every occurrence, not just the first.
std::vector<KeyboardLocale> removing(const std::vector<KeyboardLocale>& locales, KeyboardLocale locale) {
  std::vector<KeyboardLocale> result;
  for (KeyboardLocale element : locales) {
    if (element != locale) result.push_back(element);
  }
  return result;
}

void encodeValue(platform::Encoder& encoder, KeyboardLocale locale) {
  // A locale is written as its identifier string, the same one `localeIdentifier` returns.
  platform::encodeRawValue(encoder, rawValue(locale));
}

KeyboardLocale decodeValue(platform::Decoder& decoder, std::type_identity<KeyboardLocale>) {
  // The raw string is looked up in the same name table that `keyboardLocale` uses.
  return static_cast<KeyboardLocale>(platform::decodeRawValue(decoder, Names::names, "KeyboardLocale"));
}

}  // namespace keyloom
