#include "apps/keyboard-simulator/display/ServerEvents.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "apps/keyboard-simulator/display/ServerRecord.h"
#include "apps/keyboard-simulator/display/XlibFunction.h"
// Last: with the X11 driver it brings in Xlib, whose macros (None, True,
// Status) would clash with names in other headers.
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#endif

namespace keyboard_simulator {

namespace {

constexpr Uint32 kUnregistered = static_cast<Uint32>(-1);
// The event of our own, queued where the keys stopped coming.
Uint32 lossType = kUnregistered;

ServerKeys& serverKeys() {
  static ServerKeys keys;
  return keys;
}

ServerAutoRepeat& assumedAutoRepeat() {
  static ServerAutoRepeat assumed;
  return assumed;
}

// Shift and Caps Lock as the X server has them.
struct ServerModifiers {
  bool shift = false;
  bool capsLock = false;
  bool operator==(const ServerModifiers&) const = default;
};

// SDL's `modifiers` with shift and Caps Lock the server's.
std::uint16_t withModifiers(std::uint16_t modifiers, const ServerModifiers& server) {
  const std::uint16_t shift = modifiers & KMOD_SHIFT ? modifiers & KMOD_SHIFT : KMOD_LSHIFT;
  return static_cast<std::uint16_t>((modifiers & ~(KMOD_SHIFT | KMOD_CAPS)) | (server.shift ? shift : 0) |
                                    (server.capsLock ? KMOD_CAPS : 0));
}

// The server's key event SDL is taking in, for the first event SDL queues
// of it.
struct KeyTakenIn {
  // A press the server repeated: the key is down since before.
  bool repeated = false;
  // As the event's own state has them: before a modifier's own change.
  ServerModifiers modifiers;
};
std::optional<KeyTakenIn> keyTakenIn;

// The server's record of the window's key presses, and the window they come
// to; SDL_TEXTINPUT events that SDL makes of the press it is taking in are
// dropped where the recorded character is queued in their place.
std::unique_ptr<ServerRecord> record;
RecordedKeys::Counter recordedPresses;
Uint32 recordedWindow = 0;
bool dropSdlText = false;

// Shift and Caps Lock as the server has them now, where it told them: from
// its state notifications (the keyboard extension's), else from the state
// each of its key events carries. SDL's own follow its key events, and stay
// wrong where it dropped one (a modifier's release it took for an
// auto-repeat, in a burst of keys).
std::optional<ServerModifiers> serverModifiers;
bool stateNotified = false;

#if defined(SDL_VIDEO_DRIVER_X11)

// Asked of the server each time: its settings change at any time (xset).
ServerAutoRepeat autoRepeatOf(Display* display, unsigned keycode) {
  if (!display) return assumedAutoRepeat();
  ServerAutoRepeat server;
  Bool supported = False;
  if (auto detectable = xlibFunction<&XkbGetDetectableAutoRepeat>("XkbGetDetectableAutoRepeat")) {
    server.detectable = detectable(display, &supported) && supported;
  } else {
    server.detectable = false;
  }
  XKeyboardState state{};
  if (auto control = xlibFunction<&XGetKeyboardControl>("XGetKeyboardControl")) {
    control(display, &state);
    server.keyRepeats = state.global_auto_repeat == AutoRepeatModeOn && keycode < 256 &&
                        ((static_cast<unsigned char>(state.auto_repeats[keycode / 8]) >> (keycode % 8)) & 1);
  }
  // Without the keyboard extension the server tells no delay: any hold.
  unsigned delay = 0, interval = 0;
  auto rate = xlibFunction<&XkbGetAutoRepeatRate>("XkbGetAutoRepeatRate");
  server.delay = rate && rate(display, XkbUseCoreKbd, &delay, &interval) ? delay : 0;
  return server;
}

ServerModifiers modifiersOf(unsigned state) { return {(state & ShiftMask) != 0, (state & LockMask) != 0}; }

// The keyboard extension's first event number on the display, once asked
// for its state notifications; -1 before, 0 when the server has none.
int xkbEventBase = -1;

// Asks the server, once, to tell each change of its modifiers as it
// happens, and how they are now.
void watchServerModifiers(Display* display) {
  if (xkbEventBase >= 0 || !display) return;
  xkbEventBase = 0;
  auto query = xlibFunction<&XkbQueryExtension>("XkbQueryExtension");
  auto select = xlibFunction<&XkbSelectEventDetails>("XkbSelectEventDetails");
  auto state = xlibFunction<&XkbGetState>("XkbGetState");
  int opcode = 0, eventBase = 0, errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!query || !select || !state || !query(display, &opcode, &eventBase, &errorBase, &major, &minor)) return;
  if (!select(display, XkbUseCoreKbd, XkbStateNotify, XkbModifierStateMask, XkbModifierStateMask)) return;
  XkbStateRec now{};
  if (state(display, XkbUseCoreKbd, &now) != Success) return;
  xkbEventBase = eventBase;
  stateNotified = true;
  serverModifiers = modifiersOf(now.mods);
}

#endif

// A press has the character of the binding its key had as it was pressed.
// SDL reads it with the binding Xlib has when SDL reads it: the same for a
// key that no client rebound while the window ran (SDL's text then is the
// press's, with its compose and input method), else perhaps the binding
// that came after (a typing tool binds a spare key only around its press).
// For a key rebound, the character of its binding at the press is queued as
// the press's text, and SDL's own is dropped.
void typeRecordedCharacter(unsigned keycode, std::uint32_t time, unsigned state, bool sent) {
  if (!record) return;
  // Events a client sends are not the server's presses: they count for none.
  if (sent) return;
  const auto recorded = record->take(recordedPresses.next(keycode, time));
  if (!recorded || !recorded->binding) return;
  const std::string character = RecordedKeys::characterOf(*recorded->binding, state);
  if (character.empty()) return;
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  typed.text.windowID = recordedWindow;
  SDL_strlcpy(typed.text.text, character.c_str(), sizeof typed.text.text);
  SDL_PushEvent(&typed);
  dropSdlText = true;
}

// Returns whether the server's event is queued.
int serverEvent(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (message.subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& event = message.msg.x11.event;
  watchServerModifiers(event.xany.display);
  if (stateNotified && event.type == xkbEventBase) {
    const auto& notified = reinterpret_cast<const XkbEvent&>(event);
    if (notified.any.xkb_type != XkbStateNotify) return 0;
    const ServerModifiers now = modifiersOf(notified.state.mods);
    const bool changed = serverModifiers != now;
    serverModifiers = now;
    // Wakes the window to show them, with no key event of SDL's to tell.
    return changed ? 1 : 0;
  }
  switch (event.type) {
    case KeyPress:
    case KeyRelease: {
      const XKeyEvent& key = event.xkey;
      KeyTakenIn taken{false, modifiersOf(key.state)};
      if (event.type == KeyPress) {
        taken.repeated = serverKeys().pressed(key.keycode, static_cast<std::uint32_t>(key.time),
                                              [&] { return autoRepeatOf(key.display, key.keycode); });
        // Queued ahead of SDL's events of the press, before they are looked for.
        typeRecordedCharacter(key.keycode, static_cast<std::uint32_t>(key.time), key.state, key.send_event != 0);
      } else {
        serverKeys().released(key.keycode, static_cast<std::uint32_t>(key.time));
      }
      if (!stateNotified) serverModifiers = taken.modifiers;
      keyTakenIn = taken;
      return 0;
    }
    // A focus-out in every mode and of every kind: a grab (another client
    // holds the keyboard), an ungrab, the focus moved while grabbed, and the
    // normal one; the focus gone to a window inside the window's own (whose
    // keys go no further than it), and the keys gone from the window under
    // the pointer.
    case FocusOut:
      serverKeys().lost();
      if (lossType != kUnregistered) {
        SDL_Event loss{};
        loss.type = lossType;
        SDL_PushEvent(&loss);
      }
      return 0;
    // SDL matches its keys and modifiers to the server's, as the keys come
    // back (after a focus-in), with no event of its own when only a lock
    // (Caps Lock) changed: this one wakes the window to follow them.
    case KeymapNotify: {
      std::array<std::uint8_t, 32> keymap{};
      std::copy_n(reinterpret_cast<const std::uint8_t*>(event.xkeymap.key_vector), keymap.size(), keymap.begin());
      serverKeys().matched(keymap);
      return 1;
    }
    default:
      return 0;
  }
#else
  (void)message;
  return 0;
#endif
}

// SDL's event for the server's key event it took in last. Its modifiers
// are the server's at that event: SDL's are those after the events it took
// in, which are wrong where it dropped one. A new press SDL took for a
// repeat gets back the release SDL dropped before it; a repeat SDL took for
// a new press (of a key pressed before the keys came to the window, which
// SDL does not know down) is marked repeated.
void takeInKey(SDL_Event& event, const KeyTakenIn& server) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
  event.key.keysym.mod = withModifiers(event.key.keysym.mod, server.modifiers);
  if (event.type != SDL_KEYDOWN) return;
  if (server.repeated) {
    event.key.repeat = 1;
    return;
  }
  if (!event.key.repeat) return;
  SDL_Event release = event;
  release.type = SDL_KEYUP;
  release.key.state = SDL_RELEASED;
  release.key.repeat = 0;
  SDL_PushEvent(&release);
  event.key.repeat = 0;
}

// Returns whether `event` is queued.
int filter(void* /* unused */, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) {
    if (event->type == SDL_TEXTINPUT && dropSdlText) return 0;
    if (const auto taken = std::exchange(keyTakenIn, std::nullopt)) takeInKey(*event, *taken);
    return 1;
  }
  keyTakenIn.reset();
  dropSdlText = false;
  return event->syswm.msg ? serverEvent(*event->syswm.msg) : 0;
}

}  // namespace

void watchServerEvents() {
  // Once a process: SDL hands out each number once.
  if (lossType == kUnregistered) lossType = SDL_RegisterEvents(1);
  SDL_SetEventFilter(&filter, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void recordKeyPresses(SDL_Window* window) {
  stopRecordingKeyPresses();
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  useServerRecord(window, ServerRecord::start(info.info.x11.display, info.info.x11.window));
#else
  (void)window;
#endif
}

ServerRecord* useServerRecord(SDL_Window* window, std::unique_ptr<ServerRecord> used) {
  record = std::move(used);
  recordedPresses = {};
  recordedWindow = window ? SDL_GetWindowID(window) : 0;
  dropSdlText = false;
  return record.get();
}

void stopRecordingKeyPresses() {
  record.reset();
  dropSdlText = false;
}

bool isKeyboardLoss(const SDL_Event& event) { return lossType != kUnregistered && event.type == lossType; }

std::uint16_t withServerModifiers(std::uint16_t modifiers) {
  return serverModifiers ? withModifiers(modifiers, *serverModifiers) : modifiers;
}

void assumeServerAutoRepeat(const ServerAutoRepeat& autoRepeat) {
  assumedAutoRepeat() = autoRepeat;
  serverKeys() = ServerKeys{};
  keyTakenIn.reset();
  serverModifiers.reset();
}

}  // namespace keyboard_simulator
