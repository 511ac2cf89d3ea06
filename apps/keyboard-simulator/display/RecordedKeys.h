#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace keyboard_simulator {

// What the X server recorded of its keys (its RECORD extension), in the order
// it took them in: each client's rebinding of keys (ChangeKeyboardMapping
// requests) and each key pressed on its keyboard, of whatever client. A typing
// tool binds a character the keyboard lacks to a spare key only around its
// press; a client that looks the key up as it reads the press may already see
// the next binding. The record tells each press with the binding it had.
class RecordedKeys {
 public:
  // The core protocol's numbers of what the record is asked for: the
  // request that rebinds keys, and a key's press.
  static constexpr std::uint8_t kRebinding = 100;
  static constexpr std::uint8_t kKeyPress = 2;

  struct Press {
    unsigned keycode = 0;
    std::uint32_t time = 0;  // the server's, in milliseconds
    // Its key's first keysym as the press came, where a client rebound the
    // key since the record began; absent for a key as it always was.
    std::optional<unsigned long> keysym;
  };

  // A request a client sent, as recorded; `swapped` where the client's byte
  // order is not this machine's. Any other request than a rebinding, and one
  // cut short, changes nothing.
  void request(std::span<const std::uint8_t> bytes, bool swapped);
  // An event the server took in, as recorded: a key's press, else nothing.
  std::optional<Press> event(std::span<const std::uint8_t> bytes) const;

 private:
  std::array<std::optional<unsigned long>, 256> bound_{};
};

}  // namespace keyboard_simulator
