#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace keyboard_simulator {

// What the X server says of its auto-repeat of a key held down.
struct ServerAutoRepeat {
  // The server sends no release between a held key's repeated presses (the
  // keyboard extension's detectable auto-repeat, asked for by this client).
  bool detectable = true;
  // Without it, what a repeat needs: the server repeats the key at all, and
  // first after the key was held this long (milliseconds).
  bool keyRepeats = true;
  std::uint32_t delay = 660;
};

// The window's keys as the X server's events tell them: which are down, and
// whether a press is the person's or the server's auto-repeat of a key held
// down. With detectable auto-repeat the server sends a release only when the
// key is let go, so a press after a release is always a new one, however
// soon it comes. Without it the server sends each repeat as a release and a
// press of one time; such a pair is a repeat only where the server repeats
// the key and the key has been down for the server's repeat delay.
class ServerKeys {
 public:
  // The facts are asked for only where a press needs them.
  using AutoRepeatFacts = std::function<ServerAutoRepeat()>;

  // A press of `keycode` at the server's `time` (milliseconds); returns
  // whether it is the server's auto-repeat.
  bool pressed(unsigned keycode, std::uint32_t time, const AutoRepeatFacts& facts);
  void released(unsigned keycode, std::uint32_t time);
  // The keys went elsewhere: each release from now is none of ours.
  void lost();
  // The keys are back, with those of `keymap` (a bit a keycode, as the
  // server tells it) down since some time before.
  void matched(const std::array<std::uint8_t, 32>& keymap);

 private:
  struct Key {
    bool down = false;
    // When it went down, where known; and when it was last let go.
    bool pressKnown = false;
    std::uint32_t pressedAt = 0;
    bool releaseKnown = false;
    std::uint32_t releasedAt = 0;
  };
  Key* key(unsigned keycode);

  std::array<Key, 256> keys_{};
};

}  // namespace keyboard_simulator
