#include "apps/keyboard-simulator/display/RecordedKeys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "apps/keyboard-simulator/display/RecordedBytes_testing.h"

namespace keyboard_simulator {
namespace {

// Each press has the binding its key had as it came, however the key was
// bound before or after; a key never rebound has none. Whatever is not a
// rebinding or a press delivered by the server (a release, an event a
// client sent), or is cut short, changes nothing. A press taken forgets the
// presses before it; presses in one millisecond are told apart by count.
TEST(RecordedKeys, EachPressHasTheBindingItsKeyHadAsItCame) {
  RecordedKeys keys;
  RecordedKeys::Counter counter;
  const auto press = [&](unsigned keycode, std::uint32_t time) {
    keys.event(recordedKeyEvent(RecordedKeys::kKeyPress, keycode, time));
    return counter.next(keycode, time);
  };
  using Binding = RecordedKeys::Binding;
  const auto first = press(38, 10);
  keys.request(rebindingRequest(8, 0x101F468, 2), false);
  const auto bound = press(8, 11);
  keys.request(rebindingRequest(8, 0x100200D, 1, true), true);
  const auto alone = press(8, 11);
  EXPECT_EQ(alone.earlier, 1u);
  keys.request(rebindingRequest(8, 0, 2), false);  // bound to nothing again
  const auto unbound = press(8, 13);
  // Three keys from 254: past the last key the rest is dropped.
  keys.request(std::vector<std::uint8_t>{RecordedKeys::kRebinding, 3, 0, 0, 254, 1, 0, 0, 0x61, 0, 0, 0, 0x62, 0, 0, 0,
                                         0x63, 0, 0, 0},
               false);
  const std::vector<std::uint8_t> ignored[] = {
      {},
      {RecordedKeys::kRebinding, 1, 0, 0, 8, 1, 0, 0},  // its keysym cut off
      {RecordedKeys::kRebinding, 1, 0, 0, 8, 0, 0, 0},  // no keysyms a key
      {99, 1, 0, 0, 8, 1, 0, 0, 0x41, 0, 0, 0},         // another request
  };
  for (const auto& request : ignored) keys.request(request, false);
  const auto last = press(255, 14);
  keys.event(recordedKeyEvent(3, 8, 15));                                         // a release
  keys.event(recordedKeyEvent(RecordedKeys::kKeyPress | 0x80, 8, 15));            // sent by a client
  keys.event(std::vector<std::uint8_t>{RecordedKeys::kKeyPress, 8, 0, 0, 15, 0});  // cut short

  EXPECT_TRUE(keys.tells(first));
  EXPECT_EQ(keys.take(first)->binding, std::nullopt);
  EXPECT_EQ(keys.take(bound)->binding, (Binding{0x101F468, 0x101F468}));
  EXPECT_EQ(keys.take(alone)->binding, (Binding{0x100200D, 0}));
  const RecordedKeys::Press missing{9, 12, 0};
  EXPECT_TRUE(keys.tells(missing));  // a later press came without it
  EXPECT_FALSE(keys.take(missing));
  // Taking a press forgets those before it.
  EXPECT_EQ(keys.take(last)->binding, (Binding{0x62, 0}));
  EXPECT_FALSE(keys.take(unbound));
  EXPECT_FALSE(keys.tells(counter.next(8, 15)));
  EXPECT_FALSE(keys.take(counter.next(8, 15)));
}

// The character of a press: the binding's keysym without or with shift,
// Caps Lock turning the case of a letter bound with its capital; a key bound
// to one character alone types it as bound. Keysyms that are no character
// type none.
TEST(RecordedKeys, APressTypesTheCharacterOfItsBindingAndModifiers) {
  constexpr unsigned kShift = 1, kCapsLock = 2;
  struct Case {
    RecordedKeys::Binding binding;
    unsigned state;
    const char* character;
  };
  const Case cases[] = {
      {{0xC5, 0}, 0, "\u00C5"},
      {{0xC5, 0}, kShift | kCapsLock, "\u00C5"},
      {{0xE5, 0xE5}, kShift, "\u00E5"},
      {{0x61, 0x41}, 0, "a"},
      {{0x61, 0x41}, kShift, "A"},
      {{0x61, 0x41}, kCapsLock, "A"},
      {{0x61, 0x41}, kShift | kCapsLock, "a"},
      {{0xE9, 0xC9}, kCapsLock, "\u00C9"},
      {{0x31, 0x21}, kCapsLock, "1"},
      {{0x31, 0x21}, kShift, "!"},
      {{0x1000301, 0}, 0, "\u0301"},
      {{0x101F468, 0x101F468}, kShift, "\U0001F468"},
      {{0, 0}, 0, ""},
      {{0xFE51, 0xFE57}, 0, ""},        // dead keys
      {{0xFF0D, 0}, 0, ""},             // Return
      {{0x100D800, 0}, 0, ""},          // a surrogate
      {{0x1110000, 0}, 0, ""},          // past the last code point
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.character);
    EXPECT_EQ(RecordedKeys::characterOf(c.binding, c.state), c.character);
  }
}

}  // namespace
}  // namespace keyboard_simulator
