/*
 * Decides whether word suggestions are wanted by combining the keyboard type's own answer with the
 * host field's platform keyboard type.
 */
#include "keyloom/state/PrefersAutocompleteResolver.h"

namespace keyloom {

bool prefersAutocomplete(platform::KeyboardType type) {
  using Platform = platform::KeyboardType;
  switch (type) {
    case Platform::default_:
    case Platform::asciiCapable:
    case Platform::twitter:
      return true;
    case Platform::numbersAndPunctuation:
    case Platform::URL:
    case Platform::numberPad:
    case Platform::phonePad:
    case Platform::namePhonePad:
    case Platform::emailAddress:
    case Platform::decimalPad:
    case Platform::webSearch:
    case Platform::asciiCapableNumberPad:
      return false;
  }
  // Reached only for a value that no case names, such as a newer kind; it counts as wanting
  // suggestions.
  return true;
}

bool prefersAutocomplete(const KeyboardType& type, const platform::TextDocumentProxy* proxy) {
  if (!type.prefersAutocomplete()) return false;
  if (!proxy) return true;
  const auto platformType = proxy->keyboardType();
  // A proxy that reports no platform type leaves the keyboard type's yes standing.
  return !platformType || prefersAutocomplete(*platformType);
}

}  // namespace keyloom
