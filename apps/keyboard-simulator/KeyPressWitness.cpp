#include "apps/keyboard-simulator/KeyPressWitness.h"

#include <SDL_config.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "apps/keyboard-simulator/XlibFunction.h"
// Last: Xlib's macros (None, True, Status) would clash with names in other
// headers.
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace keyboard_simulator {

namespace {

// One window, one witness.
std::atomic<const void*> witnessDisplay = nullptr;

// Presses the window never asked for (it reads none while busy for long)
// are not kept without end.
constexpr std::size_t kMostPresses = 256;

}  // namespace

bool KeyPressWitness::isWitnessDisplay(const void* display) { return display && display == witnessDisplay.load(); }

KeyPressWitness::KeyPressWitness(void* display, int stopReading, int stopWriting)
    : display_(display), stopReading_(stopReading), stopWriting_(stopWriting) {}

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// In place of ending the program: Xlib's calls on the connection return at
// once from now on.
void connectionLost(Display* /* display */, void* lost) { *static_cast<std::atomic<bool>*>(lost) = true; }

}  // namespace

std::unique_ptr<KeyPressWitness> KeyPressWitness::start(const std::string& displayName, unsigned long window) {
  auto open = xlibFunction<&XOpenDisplay>("XOpenDisplay");
  auto close = xlibFunction<&XCloseDisplay>("XCloseDisplay");
  auto select = xlibFunction<&XSelectInput>("XSelectInput");
  auto sync = xlibFunction<&XSync>("XSync");
  auto onLoss = xlibFunction<&XSetIOErrorExitHandler>("XSetIOErrorExitHandler");
  if (!open || !close || !select || !sync || !onLoss || !xlibFunction<&XPending>("XPending") ||
      !xlibFunction<&XNextEvent>("XNextEvent") || !xlibFunction<&XLookupString>("XLookupString") ||
      !xlibFunction<&XRefreshKeyboardMapping>("XRefreshKeyboardMapping")) {
    return nullptr;
  }
  int stop[2];
  if (::pipe2(stop, O_CLOEXEC) != 0) return nullptr;
  Display* display = open(displayName.c_str());
  if (!display) {
    ::close(stop[0]);
    ::close(stop[1]);
    return nullptr;
  }
  std::unique_ptr<KeyPressWitness> witness(new KeyPressWitness(display, stop[0], stop[1]));
  witnessDisplay = display;
  onLoss(display, &connectionLost, &witness->lost_);
  // Several clients may each select a window's key presses; each gets every
  // one. In place before the window takes any key.
  select(display, window, KeyPressMask);
  // Xlib loads the server's keyboard mapping at its first lookup: now,
  // rather than as the first press waits for it.
  if (auto keysym = xlibFunction<&XkbKeycodeToKeysym>("XkbKeycodeToKeysym")) keysym(display, 8, 0, 0);
  sync(display, False);
  witness->thread_ = std::thread([raw = witness.get()] { raw->watch(); });
  return witness;
}

KeyPressWitness::~KeyPressWitness() {
  const char stop = 0;
  while (::write(stopWriting_, &stop, 1) < 0 && errno == EINTR) {
  }
  if (thread_.joinable()) thread_.join();
  ::close(stopReading_);
  ::close(stopWriting_);
  // Xlib can no longer talk over a lost connection.
  if (!lost_) xlibFunction<&XCloseDisplay>("XCloseDisplay")(static_cast<Display*>(display_));
  witnessDisplay = nullptr;
}

void KeyPressWitness::watch() {
  auto* display = static_cast<Display*>(display_);
  auto pending = xlibFunction<&XPending>("XPending");
  auto next = xlibFunction<&XNextEvent>("XNextEvent");
  auto lookUp = xlibFunction<&XLookupString>("XLookupString");
  auto refresh = xlibFunction<&XRefreshKeyboardMapping>("XRefreshKeyboardMapping");
  pollfd watched[2] = {{ConnectionNumber(display), POLLIN, 0}, {stopReading_, POLLIN, 0}};
  PressCounter presses;
  while (!lost_) {
    while (!lost_ && pending(display) > 0) {
      XEvent event;
      next(display, &event);
      // Without the keyboard extension Xlib learns of a new mapping only
      // so; with it, this changes nothing.
      if (event.type == MappingNotify) refresh(&event.xmapping);
      if (event.type != KeyPress) continue;
      const Press press = presses.next(event.xkey.keycode, static_cast<std::uint32_t>(event.xkey.time));
      KeySym keysym = NoSymbol;
      char text[16];
      lookUp(&event.xkey, text, sizeof text, &keysym, nullptr);
      seen({press, keysym});
    }
    if (lost_) return;
    if (::poll(watched, 2, -1) < 0 && errno != EINTR) return;
    if (watched[1].revents != 0) return;
  }
}

#else

std::unique_ptr<KeyPressWitness> KeyPressWitness::start(const std::string&, unsigned long) { return nullptr; }
KeyPressWitness::~KeyPressWitness() = default;
void KeyPressWitness::watch() {}

#endif

KeyPressWitness::Press KeyPressWitness::PressCounter::next(unsigned keycode, std::uint32_t time) {
  if (time != time_) {
    time_ = time;
    counts_.fill(0);
  }
  return {keycode, time, keycode < counts_.size() ? counts_[keycode]++ : 0};
}

void KeyPressWitness::seen(const Seen& seen) {
  const std::lock_guard lock(mutex_);
  if (seen_.size() == kMostPresses) seen_.pop_front();
  seen_.push_back(seen);
}

std::optional<unsigned long> KeyPressWitness::keysymOf(const Press& press) {
  const std::lock_guard lock(mutex_);
  // Both connections get the presses in the server's order.
  const auto found = std::find_if(seen_.begin(), seen_.end(), [&](const Seen& seen) { return seen.press == press; });
  if (found == seen_.end()) return std::nullopt;
  const unsigned long keysym = found->keysym;
  seen_.erase(seen_.begin(), found + 1);
  return keysym;
}

}  // namespace keyboard_simulator
