/*
 * Assembles text that arrives a code point at a time into whole grapheme characters, holding back
 * the last one while more code points could still join it. `add` joins any held text, or a
 * keycap-start digit it already let out, with the new text and splits the result into graphemes.
 * It then classifies the last grapheme to decide whether to release it, to release it while
 * remembering it in `digit_`, or to keep it in `held_`, and it sets the deadline `due_` for the
 * last two cases. `takeDue` releases what is held once `due_` has passed, and `take` releases it
 * whatever the time.
 */
#include "apps/keyboard-simulator/CharacterComposer.h"

#include <algorithm>
#include <utility>

#include "platform/foundation/Text.h"

namespace keyboard_simulator {

namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycapMark = 0x20E3;
constexpr char32_t kCancelTag = 0xE007F;

bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool isTag(char32_t c) { return c >= 0xE0020 && c < kCancelTag; }

// `complete` is let out at once. `keycapStart` is let out but remembered, because a keycap mark
// may still follow it. `mayGrow` is held for `completeWait` and `part` for `partWait`.
enum class Completeness { complete, keycapStart, mayGrow, part };

Completeness completeness(std::string_view character) {
  const std::u32string scalars = platform::text::toScalars(character);
  if (scalars.empty()) return Completeness::complete;
  const char32_t last = scalars.back();
  const auto indicators = std::count_if(scalars.begin(), scalars.end(), isRegionalIndicator);
  // A lone regional indicator at the front is half a flag: for example, a single U+1F1E6 waits for
  // its pair.
  if (last == kJoiner || isTag(last) || (indicators == 1 && isRegionalIndicator(scalars.front()))) {
    return Completeness::part;
  }
  // A keycap, a flag and a tag sequence end with their last code point.
  if (last == kKeycapMark || indicators == 2 || last == kCancelTag) return Completeness::complete;
  // Digits, # and * alone may still become keycaps.
  if (scalars.size() == 1 && (character == "#" || character == "*" || (last >= U'0' && last <= U'9'))) {
    return Completeness::keycapStart;
  }
  return platform::text::isEmoji(scalars.front()) ? Completeness::mayGrow : Completeness::complete;
}

}  // namespace

CharacterComposer::Composed CharacterComposer::add(std::string_view text, platform::Date now) {
  Composed composed;
  std::string pieces = std::exchange(held_, {});
  // A digit let out before is taken back when the new text merges into it as one grapheme (as with
  // "1" followed by U+FE0F U+20E3), because the first grapheme is then no longer the digit alone.
  if (const std::string digit = std::exchange(digit_, {}); !digit.empty()) {
    std::string joined = digit;
    joined.append(text);
    composed.takesBack = platform::text::graphemes(joined).front() != digit;
    if (composed.takesBack) pieces = digit;
  }
  composed.characters = platform::text::graphemes(pieces.append(text));
  if (composed.characters.empty()) return composed;
  const Completeness last = completeness(composed.characters.back());
  if (last == Completeness::complete) return composed;
  // Both a keycap start and a held character get a deadline. A part waits the longer `partWait`.
  due_ = now.addingTimeInterval(last == Completeness::part ? partWait : completeWait);
  if (last == Completeness::keycapStart) {
    digit_ = composed.characters.back();
    return composed;
  }
  // Only the last grapheme is held. Those before it are returned now.
  held_ = std::move(composed.characters.back());
  composed.characters.pop_back();
  return composed;
}

std::optional<std::string> CharacterComposer::takeDue(platform::Date now) {
  if (!isWaiting() || now < due_) return std::nullopt;
  return take();
}

std::optional<std::string> CharacterComposer::take() {
  digit_.clear();
  if (held_.empty()) return std::nullopt;
  return std::exchange(held_, {});
}

}  // namespace keyboard_simulator
