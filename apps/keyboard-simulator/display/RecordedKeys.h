#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>

namespace keyboard_simulator {

// What the X server recorded of the window's keys (its RECORD extension), in
// the order it took them in: each client's rebinding of keys
// (ChangeKeyboardMapping requests) and each key press it delivered to the
// window. A typing tool binds a character the keyboard lacks to a spare key
// only around its press; the window, reading the press a moment later, may
// find the key bound to the next character or to nothing. Here each press
// has the binding its key had as it came.
class RecordedKeys {
 public:
  // The core protocol's numbers of what the record is asked for: the
  // request that rebinds keys, and a key's press.
  static constexpr std::uint8_t kRebinding = 100;
  static constexpr std::uint8_t kKeyPress = 2;
  // Presses the window never asked for (it reads none while busy for long)
  // are not kept without end.
  static constexpr std::size_t kMostPresses = 256;

  // A key's keysyms without and with shift, as a client bound them (0: none).
  struct Binding {
    unsigned long plain = 0;
    unsigned long shifted = 0;
    bool operator==(const Binding&) const = default;
  };

  // A press as the record and the window's own events both tell it apart:
  // its key, the server's time (milliseconds), and how many presses of the
  // key came before it within that millisecond (a typing tool's burst).
  struct Press {
    unsigned keycode = 0;
    std::uint32_t time = 0;
    unsigned earlier = 0;
    bool operator==(const Press&) const = default;
  };
  // Tells apart the presses of a stream of key events, taken in order.
  class Counter {
   public:
    Press next(unsigned keycode, std::uint32_t time);

   private:
    std::uint32_t time_ = 0;
    std::array<unsigned, 256> counts_{};
  };

  // A press as recorded, with the binding its key had where a client
  // rebound the key since the record began (absent: as it always was).
  struct Recorded {
    Press press;
    std::optional<Binding> binding;
  };

  // A request a client sent, as recorded; `swapped` where the client's byte
  // order is not this machine's. Any other request than a rebinding, and one
  // cut short, changes nothing.
  void request(std::span<const std::uint8_t> bytes, bool swapped);
  // An event the server delivered to the window: a key's press is kept until
  // taken, anything else (a client's own event sent to it among them) is not.
  void event(std::span<const std::uint8_t> bytes);
  // The record of `press`, once it came; the presses recorded before it are
  // forgotten with it.
  std::optional<Recorded> take(const Press& press);
  // Whether the record holds `press`, or one after it (then `press` has none).
  bool tells(const Press& press) const;

  // The character a press types with `binding` and the modifiers of its
  // event (`state`: the server's bits of shift, 1, and Caps Lock, 2): the
  // keysym without or with shift, Caps Lock turning the case of a letter
  // bound with its capital. A key bound to one character alone types it as
  // bound, whatever the modifiers (a tool's spare key for "Å" types "Å").
  // Empty where that keysym is no character (a function key, a dead key,
  // none).
  static std::string characterOf(const Binding& binding, unsigned state);
  // The character of a keysym that is one code point: Latin-1's, and those
  // made of a code point; else empty.
  static std::string characterOf(unsigned long keysym);

 private:
  std::array<std::optional<Binding>, 256> bound_{};
  Counter counter_;
  std::deque<Recorded> presses_;
};

}  // namespace keyboard_simulator
