#include "apps/keyboard-simulator/display/RecordedKeys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace keyboard_simulator {
namespace {

// A rebinding request as a client sends it: `count` keys from `first`, each
// with `perKey` keysyms, the first of each key's from `keysyms`.
std::vector<std::uint8_t> rebinding(unsigned first, const std::vector<std::uint32_t>& keysyms, unsigned perKey,
                                    bool swapped = false) {
  std::vector<std::uint8_t> bytes = {RecordedKeys::kRebinding, static_cast<std::uint8_t>(keysyms.size()), 0, 0,
                                     static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(perKey), 0, 0};
  for (std::uint32_t keysym : keysyms) {
    for (unsigned level = 0; level < perKey; ++level) {
      const std::uint32_t word = swapped ? __builtin_bswap32(keysym) : keysym;
      const auto* raw = reinterpret_cast<const std::uint8_t*>(&word);
      bytes.insert(bytes.end(), raw, raw + 4);
    }
  }
  return bytes;
}

std::vector<std::uint8_t> keyEvent(std::uint8_t type, unsigned keycode, std::uint32_t time) {
  std::vector<std::uint8_t> bytes(32, 0);
  bytes[0] = type;
  bytes[1] = static_cast<std::uint8_t>(keycode);
  std::memcpy(bytes.data() + 4, &time, 4);
  return bytes;
}

// Each press tells the binding its key had as it came, however the key was
// bound before or after; a key never rebound tells none, and whatever is
// not a rebinding or a press, or is cut short, changes nothing.
TEST(RecordedKeys, EachPressHasTheBindingItsKeyHadAsItCame) {
  RecordedKeys keys;
  const auto press = [&](unsigned keycode, std::uint32_t time) {
    return keys.event(keyEvent(RecordedKeys::kKeyPress, keycode, time));
  };
  EXPECT_EQ(press(38, 10)->keysym, std::nullopt);
  keys.request(rebinding(8, {0x101F468}, 2), false);
  EXPECT_EQ(press(8, 11)->keysym, 0x101F468u);
  EXPECT_EQ(press(8, 11)->time, 11u);
  keys.request(rebinding(8, {0x100200D}, 1, true), true);
  EXPECT_EQ(press(8, 12)->keysym, 0x100200Du);
  keys.request(rebinding(8, {0}, 2), false);  // bound to nothing again
  EXPECT_EQ(press(8, 13)->keysym, 0u);
  keys.request(rebinding(254, {0x61, 0x62, 0x63}, 1), false);  // past the last key: the rest is dropped
  EXPECT_EQ(press(255, 14)->keysym, 0x62u);

  const std::vector<std::uint8_t> ignored[] = {
      {},
      {RecordedKeys::kRebinding, 1, 0, 0, 8, 1, 0, 0},  // its keysym cut off
      {RecordedKeys::kRebinding, 1, 0, 0, 8, 0, 0, 0},  // no keysyms a key
      {99, 1, 0, 0, 8, 1, 0, 0, 0x41, 0, 0, 0},         // another request
  };
  for (const auto& request : ignored) keys.request(request, false);
  EXPECT_EQ(press(8, 15)->keysym, 0u);
  EXPECT_EQ(press(255, 15)->keysym, 0x62u);
  EXPECT_FALSE(keys.event(keyEvent(3, 8, 16)));  // a release
  EXPECT_FALSE(keys.event(std::vector<std::uint8_t>{RecordedKeys::kKeyPress, 8, 0, 0}));  // cut short
}

}  // namespace
}  // namespace keyboard_simulator
