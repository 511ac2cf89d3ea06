#include "apps/keyboard-simulator/ServerEvents.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <optional>
#include <utility>
// Last: with the X11 driver it brings in Xlib, whose macros (None, True,
// Status) would clash with names in other headers.
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/XKBlib.h>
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

// Set by the server's press SDL is taking in, for the first event SDL
// queues of it: whether the server repeated the key.
std::optional<bool> pressTakenIn;

#if defined(SDL_VIDEO_DRIVER_X11)

// An Xlib function, from the library SDL loaded.
template <auto Declared>
auto xlib(const char* name) {
  using Function = decltype(Declared);
  static const Function function = [name] {
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    // SDL holds the library open: the function stays valid.
    Function found = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    if (library) dlclose(library);
    return found;
  }();
  return function;
}

// Asked of the server each time: its settings change at any time (xset).
ServerAutoRepeat autoRepeatOf(Display* display, unsigned keycode) {
  if (!display) return assumedAutoRepeat();
  ServerAutoRepeat server;
  Bool supported = False;
  if (auto detectable = xlib<&XkbGetDetectableAutoRepeat>("XkbGetDetectableAutoRepeat")) {
    server.detectable = detectable(display, &supported) && supported;
  } else {
    server.detectable = false;
  }
  XKeyboardState state{};
  if (auto control = xlib<&XGetKeyboardControl>("XGetKeyboardControl")) {
    control(display, &state);
    server.keyRepeats = state.global_auto_repeat == AutoRepeatModeOn && keycode < 256 &&
                        ((static_cast<unsigned char>(state.auto_repeats[keycode / 8]) >> (keycode % 8)) & 1);
  }
  // Without the keyboard extension the server tells no delay: any hold.
  unsigned delay = 0, interval = 0;
  auto rate = xlib<&XkbGetAutoRepeatRate>("XkbGetAutoRepeatRate");
  server.delay = rate && rate(display, XkbUseCoreKbd, &delay, &interval) ? delay : 0;
  return server;
}

#endif

// Returns whether the server's event is queued.
int serverEvent(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (message.subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& event = message.msg.x11.event;
  switch (event.type) {
    case KeyPress: {
      const XKeyEvent& key = event.xkey;
      pressTakenIn = serverKeys().pressed(key.keycode, static_cast<std::uint32_t>(key.time),
                                          [&] { return autoRepeatOf(key.display, key.keycode); });
      return 0;
    }
    case KeyRelease:
      serverKeys().released(event.xkey.keycode, static_cast<std::uint32_t>(event.xkey.time));
      return 0;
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

// SDL's event for the press it took in last: a new press SDL took for a
// repeat gets back the release SDL dropped before it.
void takeInPress(SDL_Event& event, bool serverRepeated) {
  if (event.type != SDL_KEYDOWN || !event.key.repeat || serverRepeated) return;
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
    if (const auto repeated = std::exchange(pressTakenIn, std::nullopt)) takeInPress(*event, *repeated);
    return 1;
  }
  pressTakenIn.reset();
  return event->syswm.msg ? serverEvent(*event->syswm.msg) : 0;
}

}  // namespace

void watchServerEvents() {
  // Once a process: SDL hands out each number once.
  if (lossType == kUnregistered) lossType = SDL_RegisterEvents(1);
  SDL_SetEventFilter(&filter, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool isKeyboardLoss(const SDL_Event& event) { return lossType != kUnregistered && event.type == lossType; }

void assumeServerAutoRepeat(const ServerAutoRepeat& autoRepeat) {
  assumedAutoRepeat() = autoRepeat;
  serverKeys() = ServerKeys{};
  pressTakenIn.reset();
}

}  // namespace keyboard_simulator
