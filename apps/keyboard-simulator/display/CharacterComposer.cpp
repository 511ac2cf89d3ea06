#include "apps/keyboard-simulator/display/CharacterComposer.h"

#include <algorithm>
#include <utility>

#include "platform/foundation/Text.h"

namespace keyboard_simulator {

namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycapMark = 0x20E3;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kCancelTag = 0xE007F;

bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool isTag(char32_t c) { return c >= 0xE0020 && c < kCancelTag; }

// complete: nothing can join it. typedAtOnce: a letter, digit, # or *, typed
// as it comes, though a mark may still join it (an accent; a keycap's
// selector and mark). mayGrow: held back for a skin tone, a selector or a
// joiner. part: cannot stand alone.
enum class Completeness { complete, typedAtOnce, mayGrow, part };

Completeness completeness(std::string_view character) {
  const std::u32string scalars = platform::text::toScalars(character);
  if (scalars.empty()) return Completeness::complete;
  const char32_t last = scalars.back();
  const auto indicators = std::count_if(scalars.begin(), scalars.end(), isRegionalIndicator);
  // A mark with no letter before it (an emoji's selector or keycap mark whose
  // base was lost) waits for the marks that may follow it.
  if (last == kJoiner || isTag(last) || (indicators == 1 && isRegionalIndicator(scalars.front())) ||
      platform::text::isMark(scalars.front())) {
    return Completeness::part;
  }
  // A keycap, a flag and a tag sequence end with their last code point.
  if (last == kKeycapMark || indicators == 2 || last == kCancelTag) return Completeness::complete;
  if (scalars.size() == 1 && (character == "#" || character == "*" || platform::text::isAlphanumeric(last))) {
    return Completeness::typedAtOnce;
  }
  return platform::text::isEmoji(scalars.front()) ? Completeness::mayGrow : Completeness::complete;
}

// Whether `next` makes the letter or digit `typed` another character: an
// accent does, and an emoji's selector or keycap mark on an emoji's base (a
// digit, # or *). A joiner, a skin tone, or a selector or keycap mark after a
// letter belong to an emoji whose first piece was lost on the way: the
// letter stays.
bool joinsTypedCharacter(char32_t typed, char32_t next) {
  if (!platform::text::isMark(next)) return false;
  const bool emojiMark = next == kTextSelector || next == kEmojiSelector || next == kKeycapMark;
  return !emojiMark || platform::text::isEmoji(typed);
}

}  // namespace

CharacterComposer::Composed CharacterComposer::add(std::string_view text, platform::Date now, bool lettersWait) {
  Composed composed;
  std::string pieces = std::exchange(held_, {});
  if (const std::string typed = std::exchange(typed_, {}); !typed.empty()) {
    const std::u32string next = platform::text::toScalars(text);
    std::string joined = typed;
    joined.append(text);
    composed.takesBack = !next.empty() && joinsTypedCharacter(platform::text::toScalars(typed).front(), next.front()) &&
                         platform::text::graphemes(joined).front() != typed;
    if (composed.takesBack) pieces = typed;
  }
  composed.characters = platform::text::graphemes(pieces.append(text));
  if (composed.characters.empty()) return composed;
  const Completeness last = completeness(composed.characters.back());
  if (last == Completeness::complete) return composed;
  due_ = now.addingTimeInterval(last == Completeness::part ? partWait : completeWait);
  if (last == Completeness::typedAtOnce && !lettersWait) {
    typed_ = composed.characters.back();
    return composed;
  }
  held_ = std::move(composed.characters.back());
  composed.characters.pop_back();
  return composed;
}

std::optional<std::string> CharacterComposer::takeDue(platform::Date now) {
  if (!isWaiting() || now < due_) return std::nullopt;
  return take();
}

std::optional<std::string> CharacterComposer::take() {
  typed_.clear();
  if (held_.empty()) return std::nullopt;
  return std::exchange(held_, {});
}

}  // namespace keyboard_simulator
