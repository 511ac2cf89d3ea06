#include "apps/keyboard-simulator/KeyboardLoss.h"

#include <SDL.h>
// Last: with the X11 driver it brings in Xlib, whose macros (None, True,
// Status) would clash with names in other headers.
#include <SDL_syswm.h>

namespace keyboard_simulator {

namespace {

constexpr Uint32 kUnregistered = static_cast<Uint32>(-1);
// The event of our own, queued where the keys stopped coming.
Uint32 lossType = kUnregistered;

// What the server's event means for the window's keys:
// - `lost`: they no longer come to it. A focus-out in every mode and of
//   every kind: a grab (another client holds the keyboard), an ungrab, the
//   focus moved while grabbed, and the normal one; the focus gone to a
//   window inside the window's own (whose keys go no further than it), and
//   the keys gone from the window under the pointer.
// - `matched`: SDL matches its keys and modifiers to the server's, as the
//   keys come back (after a focus-in), with no event of its own when only a
//   lock (Caps Lock) changed.
enum class KeysChange { none, lost, matched };

KeysChange keysChange(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (message.subsystem != SDL_SYSWM_X11) return KeysChange::none;
  switch (message.msg.x11.event.type) {
    case FocusOut: return KeysChange::lost;
    case KeymapNotify: return KeysChange::matched;
    default: return KeysChange::none;
  }
#else
  (void)message;
  return KeysChange::none;
#endif
}

// Returns whether `event` is queued.
int filter(void* /* unused */, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  if (!event->syswm.msg) return 0;
  // Read as SDL takes the server's event in, before the events it makes of
  // it.
  const KeysChange change = keysChange(*event->syswm.msg);
  if (lossType != kUnregistered && change == KeysChange::lost) {
    SDL_Event loss{};
    loss.type = lossType;
    SDL_PushEvent(&loss);
  }
  // Nothing else wants them, but the one that wakes the window to follow
  // the modifiers SDL matched.
  return change == KeysChange::matched ? 1 : 0;
}

}  // namespace

void watchKeyboardLoss() {
  // Once a process: SDL hands out each number once.
  if (lossType == kUnregistered) lossType = SDL_RegisterEvents(1);
  SDL_SetEventFilter(&filter, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool isKeyboardLoss(const SDL_Event& event) { return lossType != kUnregistered && event.type == lossType; }

}  // namespace keyboard_simulator
