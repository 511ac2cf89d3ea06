#include "apps/keyboard-simulator/display/ServerKeys.h"

namespace keyboard_simulator {

namespace {

// The server stamps a repeat's release and press with one time; a client
// may see them a millisecond apart.
constexpr std::uint32_t kOneInstant = 1;

}  // namespace

ServerKeys::Key* ServerKeys::key(unsigned keycode) { return keycode < keys_.size() ? &keys_[keycode] : nullptr; }

bool ServerKeys::pressed(unsigned keycode, std::uint32_t time, const AutoRepeatFacts& facts) {
  Key* held = key(keycode);
  if (!held) return false;
  bool repeat = held->down;
  if (!repeat && held->releaseKnown && time - held->releasedAt <= kOneInstant) {
    const ServerAutoRepeat server = facts();
    repeat = !server.detectable && server.keyRepeats &&
             (!held->pressKnown || time - held->pressedAt >= server.delay);
  }
  held->down = true;
  held->releaseKnown = false;
  if (!repeat) {
    held->pressKnown = true;
    held->pressedAt = time;
  }
  return repeat;
}

void ServerKeys::released(unsigned keycode, std::uint32_t time) {
  Key* held = key(keycode);
  if (!held) return;
  held->down = false;
  held->releaseKnown = true;
  held->releasedAt = time;
}

void ServerKeys::lost() { keys_.fill({}); }

void ServerKeys::matched(const std::array<std::uint8_t, 32>& keymap) {
  for (unsigned keycode = 0; keycode < keys_.size(); ++keycode) {
    Key& held = keys_[keycode];
    const bool down = (keymap[keycode / 8] >> (keycode % 8)) & 1;
    if (down == held.down) continue;
    // Pressed or let go while the keys were elsewhere: when is not known.
    held = Key{};
    held.down = down;
  }
}

}  // namespace keyboard_simulator
