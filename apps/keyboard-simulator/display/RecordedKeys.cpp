#include "apps/keyboard-simulator/display/RecordedKeys.h"

#include <cstring>

namespace keyboard_simulator {

namespace {

// A ChangeKeyboardMapping request: opcode, count of keys, length, first key,
// keysyms a key, two unused bytes; then the keysyms, four bytes each.
constexpr std::size_t kMappingHeader = 8;
// A key event's time, after its type, key and sequence number.
constexpr std::size_t kEventTimeAt = 4;

std::uint32_t word(std::span<const std::uint8_t> bytes, std::size_t at, bool swapped) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return swapped ? __builtin_bswap32(value) : value;
}

}  // namespace

void RecordedKeys::request(std::span<const std::uint8_t> bytes, bool swapped) {
  if (bytes.size() < kMappingHeader || bytes[0] != kRebinding) return;
  const std::size_t count = bytes[1];
  const std::size_t first = bytes[4];
  const std::size_t perKey = bytes[5];
  if (perKey == 0 || bytes.size() < kMappingHeader + count * perKey * 4) return;
  for (std::size_t i = 0; i < count && first + i < bound_.size(); ++i) {
    bound_[first + i] = word(bytes, kMappingHeader + i * perKey * 4, swapped);
  }
}

std::optional<RecordedKeys::Press> RecordedKeys::event(std::span<const std::uint8_t> bytes) const {
  if (bytes.size() < kEventTimeAt + 4 || bytes[0] != kKeyPress) return std::nullopt;
  const unsigned keycode = bytes[1];
  return Press{keycode, word(bytes, kEventTimeAt, false), bound_[keycode]};
}

}  // namespace keyboard_simulator
