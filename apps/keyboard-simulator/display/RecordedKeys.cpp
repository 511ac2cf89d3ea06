#include "apps/keyboard-simulator/display/RecordedKeys.h"

#include <algorithm>
#include <cstring>

#include "platform/foundation/Text.h"

namespace keyboard_simulator {

namespace {

// A ChangeKeyboardMapping request: opcode, count of keys, length, first key,
// keysyms a key, two unused bytes; then the keysyms, four bytes each.
constexpr std::size_t kMappingHeader = 8;
// A key event's time, after its type, key and sequence number.
constexpr std::size_t kEventTimeAt = 4;
constexpr std::size_t kEventSize = 32;

constexpr unsigned kShift = 1;
constexpr unsigned kCapsLock = 2;

// Keysyms from here on are code points (less this), which typing tools bind
// to spare keys.
constexpr unsigned long kCodePointKeysyms = 0x01000000;

std::uint32_t word(std::span<const std::uint8_t> bytes, std::size_t at, bool swapped) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return swapped ? __builtin_bswap32(value) : value;
}

}  // namespace

RecordedKeys::Press RecordedKeys::Counter::next(unsigned keycode, std::uint32_t time) {
  if (time != time_) {
    time_ = time;
    counts_.fill(0);
  }
  return {keycode, time, keycode < counts_.size() ? counts_[keycode]++ : 0};
}

void RecordedKeys::request(std::span<const std::uint8_t> bytes, bool swapped) {
  if (bytes.size() < kMappingHeader || bytes[0] != kRebinding) return;
  const std::size_t count = bytes[1];
  const std::size_t first = bytes[4];
  const std::size_t perKey = bytes[5];
  if (perKey == 0 || bytes.size() < kMappingHeader + count * perKey * 4) return;
  for (std::size_t i = 0; i < count && first + i < bound_.size(); ++i) {
    const std::size_t at = kMappingHeader + i * perKey * 4;
    bound_[first + i] = Binding{word(bytes, at, swapped), perKey > 1 ? word(bytes, at + 4, swapped) : 0};
  }
}

void RecordedKeys::event(std::span<const std::uint8_t> bytes) {
  // A client's own event sent to the window has the top bit of its type set.
  if (bytes.size() < kEventSize || bytes[0] != kKeyPress) return;
  const unsigned keycode = bytes[1];
  if (presses_.size() == kMostPresses) presses_.pop_front();
  presses_.push_back({counter_.next(keycode, word(bytes, kEventTimeAt, false)), bound_[keycode]});
}

std::optional<RecordedKeys::Recorded> RecordedKeys::take(const Press& press) {
  const auto found =
      std::find_if(presses_.begin(), presses_.end(), [&](const Recorded& recorded) { return recorded.press == press; });
  if (found == presses_.end()) return std::nullopt;
  Recorded recorded = *found;
  presses_.erase(presses_.begin(), found + 1);
  return recorded;
}

bool RecordedKeys::tells(const Press& press) const {
  if (presses_.empty()) return false;
  // A later press recorded without it: its record was dropped, or never made.
  if (static_cast<std::int32_t>(presses_.back().press.time - press.time) > 0) return true;
  return std::any_of(presses_.begin(), presses_.end(),
                     [&](const Recorded& recorded) { return recorded.press == press; });
}

std::string RecordedKeys::characterOf(unsigned long keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) {
    return platform::text::fromScalar(static_cast<char32_t>(keysym));
  }
  const bool surrogate = keysym >= kCodePointKeysyms + 0xD800 && keysym <= kCodePointKeysyms + 0xDFFF;
  if (keysym >= kCodePointKeysyms + 0x100 && keysym <= kCodePointKeysyms + 0x10FFFF && !surrogate) {
    return platform::text::fromScalar(static_cast<char32_t>(keysym - kCodePointKeysyms));
  }
  return {};
}

std::string RecordedKeys::characterOf(const Binding& binding, unsigned state) {
  const std::string plain = characterOf(binding.plain);
  if (binding.shifted == 0 || binding.shifted == binding.plain) return plain;
  const std::string shifted = characterOf(binding.shifted);
  bool shift = (state & kShift) != 0;
  if ((state & kCapsLock) && !plain.empty() && platform::text::uppercased(plain) == shifted && plain != shifted) {
    shift = !shift;
  }
  return shift ? shifted : plain;
}

}  // namespace keyboard_simulator
