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

enum class Completeness { complete, mayGrow, part };

Completeness completeness(std::string_view character) {
  const std::u32string scalars = platform::text::toScalars(character);
  if (scalars.empty()) return Completeness::complete;
  const char32_t last = scalars.back();
  const auto indicators = std::count_if(scalars.begin(), scalars.end(), isRegionalIndicator);
  if (last == kJoiner || isTag(last) || (indicators == 1 && isRegionalIndicator(scalars.front()))) {
    return Completeness::part;
  }
  // A keycap, a flag and a tag sequence end with their last code point.
  if (last == kKeycapMark || indicators == 2 || last == kCancelTag) return Completeness::complete;
  return platform::text::isEmoji(scalars.front()) ? Completeness::mayGrow : Completeness::complete;
}

}  // namespace

std::vector<std::string> CharacterComposer::add(std::string_view text, platform::Date now) {
  std::vector<std::string> characters = platform::text::graphemes(std::exchange(held_, {}).append(text));
  if (characters.empty()) return characters;
  const Completeness last = completeness(characters.back());
  if (last == Completeness::complete) return characters;
  held_ = std::move(characters.back());
  characters.pop_back();
  due_ = now.addingTimeInterval(last == Completeness::part ? partWait : completeWait);
  return characters;
}

std::optional<std::string> CharacterComposer::takeDue(platform::Date now) {
  if (held_.empty() || now < due_) return std::nullopt;
  return take();
}

std::optional<std::string> CharacterComposer::take() {
  if (held_.empty()) return std::nullopt;
  return std::exchange(held_, {});
}

}  // namespace keyboard_simulator
