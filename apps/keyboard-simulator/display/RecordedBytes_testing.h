// What the X server's record tells of keys, as bytes, for tests of reading it.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "apps/keyboard-simulator/display/RecordedKeys.h"

namespace keyboard_simulator {

// A client's request that binds `keysym` to the key of `keycode`, at each of
// `perKey` levels, in the client's byte order (`swapped`: the other one).
inline std::vector<std::uint8_t> rebindingRequest(unsigned keycode, std::uint32_t keysym, unsigned perKey,
                                                  bool swapped = false) {
  std::vector<std::uint8_t> bytes = {RecordedKeys::kRebinding, 1, 0, 0, static_cast<std::uint8_t>(keycode),
                                     static_cast<std::uint8_t>(perKey), 0, 0};
  const std::uint32_t word = swapped ? __builtin_bswap32(keysym) : keysym;
  for (unsigned level = 0; level < perKey; ++level) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&word);
    bytes.insert(bytes.end(), raw, raw + 4);
  }
  return bytes;
}

// A key event of `type` (a press: RecordedKeys::kKeyPress) as the server
// delivered it.
inline std::vector<std::uint8_t> recordedKeyEvent(std::uint8_t type, unsigned keycode, std::uint32_t time) {
  std::vector<std::uint8_t> bytes(32, 0);
  bytes[0] = type;
  bytes[1] = static_cast<std::uint8_t>(keycode);
  std::memcpy(bytes.data() + 4, &time, 4);
  return bytes;
}

}  // namespace keyboard_simulator
