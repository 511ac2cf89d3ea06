// The window on SDL's off-screen video driver, for tests of its event
// handling: events are queued as a desktop would send them, then the
// window's loop runs them. Include it last: it brings in Xlib, whose macros
// would clash with names in other headers.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

#include "apps/keyboard-simulator/display/ServerEvents.h"
#include "apps/keyboard-simulator/SimulatorSession.h"
#include "apps/keyboard-simulator/display/SimulatorWindow.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Error.h"
#include <SDL_syswm.h>

namespace keyboard_simulator {

class SimulatorWindowTest : public ::testing::Test {
  // Public: the tests' own typists queue events with these helpers too.
 public:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // SDL loads and unloads desktop libraries whose allocations the leak
    // checker reports without a name to suppress them by.
    GTEST_SKIP() << "not under the leak checker";
#endif
    try {
      open();
    } catch (const platform::Error& error) {
      GTEST_SKIP() << "no off-screen video driver: " << error.what();
    }
  }

  // A new window on a new session, at one pixel a point, on a server with
  // detectable auto-repeat. The person's time passes only through later().
  void open(SimulatorOptions options = {}) {
    window_.reset();
    session_.reset();
    assumeServerAutoRepeat({});
    options.scale = 1;
    session_ = std::make_unique<SimulatorSession>(options, 1);
    personClock_ = std::make_shared<platform::ManualClock>();
    window_ = std::make_unique<SimulatorWindow>(*session_, personClock_);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_SetModState(KMOD_NONE);
  }

  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  static void mouse(Uint32 type, platform::Point at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = event.button.x;
      event.motion.y = event.button.y;
    }
    push(event);
  }
  // A computer key, with SDL's modifier state as it is after it (KMOD_LSHIFT,
  // KMOD_CAPS): SDL sets it as it queues the key; a press SDL takes for a
  // repeat with `repeat`.
  static void key(Uint32 type, SDL_Keycode code, SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE,
                  bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat ? 1 : 0;
    SDL_SetModState(static_cast<SDL_Keymod>(modifiers));
    push(event);
  }
  static void text(const char* characters) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, characters, sizeof event.text.text);
    push(event);
  }
  // The window takes in what is queued.
  void runQueued() { window_->handleEvents(0); }
  std::string typed() { return session_->simulator().host()->textField().text(); }
  // The window takes in what is queued, `seconds` of the person's time pass
  // (as many on the keyboard's clock), and it takes in what fell due.
  void later(double seconds) {
    runQueued();
    personClock_->advance(seconds);
    runQueued();
  }
  // The X server's event of `type` (KeyRelease, FocusOut), told of as SDL
  // tells of each one it takes in, before the events it makes of it; a
  // focus change of `mode` (NotifyGrab) and `detail` (NotifyInferior).
  static void serverEvent(int type, int mode = NotifyNormal, int detail = NotifyNonlinear) {
    XEvent event{};
    event.type = type;
    if (type == FocusIn || type == FocusOut) {
      event.xfocus.mode = mode;
      event.xfocus.detail = detail;
    }
    server(event);
  }
  // The server's press or release (KeyPress, KeyRelease) of the key of
  // `keycode` at its `time`, in milliseconds, with its modifiers then
  // (ShiftMask, LockMask).
  static void serverKey(int type, unsigned keycode, std::uint32_t time, unsigned state = 0) {
    XEvent event{};
    event.type = type;
    event.xkey.keycode = keycode;
    event.xkey.time = time;
    event.xkey.state = state;
    server(event);
  }
  static void server(const XEvent& serverEvent) {
    SDL_SysWMmsg message{};
    SDL_VERSION(&message.version);
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event = serverEvent;
    SDL_Event event{};
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &message;
    push(event);
  }
  // The server's keys as they come back to the window (after a focus-in):
  // those of `keycodes` down.
  static void keysBack(std::initializer_list<unsigned> keycodes) {
    XEvent event{};
    event.type = KeymapNotify;
    for (const unsigned keycode : keycodes) event.xkeymap.key_vector[keycode / 8] |= 1 << (keycode % 8);
    server(event);
  }
  static void altDown() {
    serverEvent(KeyPress);
    key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT);
  }
  static void altUp() { key(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT); }
  // What a window manager's switcher does on alt+Tab: it takes the keyboard
  // as Tab goes down (SDL keeps the focus), and lets it go once alt is up;
  // SDL then makes up the releases of the keys the server no longer has down.
  static void switcherTakesTheKeyboard() { serverEvent(FocusOut, NotifyGrab, NotifyAncestor); }
  static void switcherLetsItGo() {
    serverEvent(FocusIn, NotifyUngrab, NotifyNonlinear);
    serverEvent(KeymapNotify);
  }
  static void windowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    push(event);
  }
  static void focusLost() { windowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }
  static void focusGained() { windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); }

  std::unique_ptr<SimulatorSession> session_;
  std::shared_ptr<platform::ManualClock> personClock_;
  std::unique_ptr<SimulatorWindow> window_;
};

}  // namespace keyboard_simulator
