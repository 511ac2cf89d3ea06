// The computer's keyboard in the window as people type on it: shift held
// over capitals, Caps Lock, keys overlapping, the mouse and a key at once,
// and a character no key types.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/keyboard-simulator/display/RecordedBytes_testing.h"
#include "apps/keyboard-simulator/display/RecordedKeys.h"
#include "apps/keyboard-simulator/display/ServerRecord.h"
#include "apps/keyboard-simulator/script/SimulatorScript.h"
#include "keyboard-extension/UnicodeFont.h"
#include "keyloom/state/KeyboardType.h"
#include "platform/foundation/Text.h"
// Last: it brings in Xlib.
#include "apps/keyboard-simulator/display/SimulatorWindowFixture_testing.h"

namespace keyboard_simulator {
namespace {

using keyloom::KeyboardCase;
using keyloom::KeyboardType;

// The computer's key of a character of ComputerTypist's lines.
struct Key {
  SDL_Keycode code;
  SDL_Scancode scancode;
};
Key keyOf(char key) {
  if (key >= 'a' && key <= 'z') {
    return {SDLK_a + (key - 'a'), static_cast<SDL_Scancode>(SDL_SCANCODE_A + (key - 'a'))};
  }
  if (key >= '1' && key <= '9') {
    return {SDLK_1 + (key - '1'), static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (key - '1'))};
  }
  if (key == '.') return {SDLK_PERIOD, SDL_SCANCODE_PERIOD};
  return {SDLK_SPACE, SDL_SCANCODE_SPACE};
}
// What the key types with shift and Caps Lock as they are: either makes
// capitals (not both), and shift makes "1" a "!".
std::string textOf(char key, bool shift, bool capsLock) {
  if (key >= 'a' && key <= 'z' && shift != capsLock) return std::string(1, static_cast<char>(key - 'a' + 'A'));
  if (key == '1' && shift) return "!";
  return std::string(1, key);
}

// A person at the computer's keyboard: a key of a line goes down every
// `pace` seconds, its text comes, and it goes up after a short press or,
// typing overlapped, only after the next key went down. In a line "[" presses shift and "]"
// lets it go, "^" presses and lets go Caps Lock; the rest are the keys
// themselves: small letters, digits, space and full stop, which type what
// textOf says.
class ComputerTypist {
 public:
  ComputerTypist(double pace, bool overlapping, std::function<void()> run,
                 std::function<void(double)> advance)
      : pace_(pace), overlapping_(overlapping), run_(std::move(run)), advance_(std::move(advance)) {}

  void type(std::string_view line) {
    for (const char key : line) {
      switch (key) {
        case '[':
          shift_ = true;
          send(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
          break;
        case ']':
          shift_ = false;
          send(SDL_KEYUP, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
          break;
        case '^':
          // SDL turns its Caps Lock state over as the key goes down.
          capsLock_ = !capsLock_;
          send(SDL_KEYDOWN, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK);
          send(SDL_KEYUP, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK);
          break;
        default:
          press(key);
          break;
      }
      settle();
    }
    letGo();
    settle();
  }

 private:
  Uint16 modifiers() const { return (shift_ ? KMOD_LSHIFT : KMOD_NONE) | (capsLock_ ? KMOD_CAPS : KMOD_NONE); }
  void send(Uint32 type, SDL_Keycode code, SDL_Scancode scancode) const {
    SimulatorWindowTest::key(type, code, scancode, modifiers());
  }
  void press(char key) {
    if (!overlapping_) letGo();
    const Key pressed = keyOf(key);
    send(SDL_KEYDOWN, pressed.code, pressed.scancode);
    SimulatorWindowTest::text(textOf(key, shift_, capsLock_).c_str());
    if (overlapping_) letGo();
    held_ = pressed;
  }
  void letGo() {
    if (held_.code == SDLK_UNKNOWN) return;
    send(SDL_KEYUP, held_.code, held_.scancode);
    held_ = {};
  }
  // The window takes in what was sent, and time passes to the next key: a
  // key not overlapping the next is let go after a short press, as people
  // do at any pace (held long, the space bar would move the cursor).
  void settle() {
    run_();
    if (overlapping_ || held_.code == SDLK_UNKNOWN) {
      advance_(pace_);
      return;
    }
    const double press = std::min(pace_ / 2, kPressSeconds);
    advance_(press);
    letGo();
    run_();
    advance_(pace_ - press);
  }

  static constexpr double kPressSeconds = 0.1;

  double pace_;
  bool overlapping_;
  std::function<void()> run_;
  std::function<void(double)> advance_;
  bool shift_ = false;
  bool capsLock_ = false;
  Key held_{SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN};
};

class SimulatorWindowTypingTest : public SimulatorWindowTest {
 protected:
  ComputerTypist typist(double pace, bool overlapping) {
    return ComputerTypist(
        pace, overlapping, [this] { runQueued(); }, [this](double seconds) { session_->advance(seconds); });
  }
  KeyboardType shown() const {
    return session_->simulator().controller()->keyboardContext()->keyboardType.get();
  }
};

constexpr double kPaces[] = {0.02, 0.06, 0.1, 0.15, 0.19, 0.24, 1};

// Keys as ComputerTypist takes them, and what they type.
struct TypedLine {
  const char* keys;
  const char* typed;
};

// Shift held over capitals types them and locks nothing: the window never
// taps the on-screen shift for them, so no two of its taps make a double tap.
TEST_F(SimulatorWindowTypingTest, ShiftHeldOverCapitalsTypesThemAtAnyPace) {
  // After "Go " the keyboard shows small letters: each capital needs shift.
  const TypedLine lines[] = {
      {"[hi] world", "Go HI world"},
      {"[i] said [ok] and left.", "Go I said OK and left."},
      {"[t]he [usa] desk is open", "Go The USA desk is open"},
      {"hi[1] ok", "Go hi! Ok"},
      {"[a1b] c", "Go A!B c"},
      // Digits between capitals, each typed as it comes.
      {"at 12 [ok]", "Go at 12 OK"},
  };
  SimulatorOptions options;
  options.text = "Go ";
  for (const double pace : kPaces) {
    // Keys overlap where people type fast.
    for (const bool overlapping : {false, pace <= 0.15}) {
      for (const auto& line : lines) {
        SCOPED_TRACE(std::string(line.keys) + " at " + std::to_string(pace) + " s a key" +
                     (overlapping ? ", overlapping" : ""));
        open(options);
        typist(pace, overlapping).type(line.keys);
        EXPECT_EQ(typed(), line.typed);
        EXPECT_FALSE(shown().isAlphabetic(KeyboardCase::capsLocked));
      }
    }
  }
}

// Caps Lock shows the locked capitals while it is on, and the letters after
// it is off have the keyboard's own casing, on either keyboard.
TEST_F(SimulatorWindowTypingTest, CapsLockTypesCapitalsUntilItIsOff) {
  const TypedLine lines[] = {
      {"^usa^ desk", "USA desk"},
      {"the ^usa^ desk", "The USA desk"},
      {"^usa [d]esk^ ok", "USA dESK ok"},
  };
  for (const auto keyboard : {SimulatorKeyboard::zandorelle, SimulatorKeyboard::standard}) {
    for (const double pace : {0.02, 0.15, 1.0}) {
      for (const auto& line : lines) {
        SCOPED_TRACE(std::string(line.keys) + " at " + std::to_string(pace) + " s a key" +
                     (keyboard == SimulatorKeyboard::standard ? ", standard keyboard" : ""));
        SimulatorOptions options;
        options.keyboard = keyboard;
        open(options);
        typist(pace, pace <= 0.15).type(line.keys);
        EXPECT_EQ(typed(), line.typed);
      }
    }
  }
}

// A key let go and pressed again types again, however soon the press comes,
// and a key held to the server's auto-repeat types once. Each case is what
// SDL queues for the server's events of one key, all before the window
// handles any of it: SDL takes a release followed within 2 ms by a press of
// the same key for auto-repeat, drops the release and marks the press
// repeated.
TEST_F(SimulatorWindowTypingTest, EveryPressTypesHoweverSoonAfterItsReleaseAndAutoRepeatTypesOnce) {
  struct Key {
    SDL_Keycode code;
    SDL_Scancode scancode;
    const char* text;  // none for backspace, which deletes as it goes down
  };
  const Key keys[] = {{SDLK_l, SDL_SCANCODE_L, "l"}, {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, nullptr}};
  const Key* pressed = nullptr;
  constexpr unsigned kKeycode = 46;
  // The server's press at its time, and SDL's.
  const auto down = [&](std::uint32_t time, bool sdlRepeat) {
    serverKey(KeyPress, kKeycode, time);
    key(SDL_KEYDOWN, pressed->code, pressed->scancode, KMOD_NONE, sdlRepeat);
    if (pressed->text) text(pressed->text);
  };
  // The server's release, and SDL's where it did not drop it.
  const auto up = [&](std::uint32_t time, bool sdlDrops = false) {
    serverKey(KeyRelease, kKeycode, time);
    if (!sdlDrops) key(SDL_KEYUP, pressed->code, pressed->scancode);
  };
  struct Order {
    const char* name;
    ServerAutoRepeat server;
    std::function<void()> events;
    int presses;  // that type
  };
  const ServerAutoRepeat detectable{};
  // Each repeat a release and a press of one time.
  const ServerAutoRepeat inPairs{.detectable = false};
  const Order orders[] = {
      {"pressed again in the instant it was let go", detectable,
       [&] { down(1000, false), up(1030, true), down(1030, true), up(1060); }, 2},
      {"pressed again 1 ms later", detectable, [&] { down(1000, false), up(1030, true), down(1031, true), up(1060); },
       2},
      {"pressed again 2 ms later", detectable, [&] { down(1000, false), up(1030), down(1032, false), up(1060); }, 2},
      {"pressed three times in one instant", detectable,
       [&] { down(1000, false), up(1000, true), down(1000, true), up(1000, true), down(1000, true), up(1000); }, 3},
      {"held to the server's auto-repeat", detectable,
       [&] { down(1000, false), down(1660, true), down(1700, true), up(1720); }, 1},
      {"pressed again in one instant, repeats in pairs", inPairs,
       [&] { down(1000, false), up(1030, true), down(1030, true), up(1060); }, 2},
      {"held to the server's auto-repeat in pairs", inPairs,
       [&] { down(1000, false), up(1660, true), down(1660, true), up(1700, true), down(1700, true), up(1720); }, 1},
      {"held and pressed again in one instant, repeats in pairs but not of this key",
       ServerAutoRepeat{.detectable = false, .keyRepeats = false},
       [&] { down(1000, false), up(1700, true), down(1700, true), up(1720); }, 2},
  };
  SimulatorOptions options;
  options.text = "kept";
  for (const auto& pressedKey : keys) {
    pressed = &pressedKey;
    for (const auto& order : orders) {
      SCOPED_TRACE(std::string(pressedKey.text ? pressedKey.text : "backspace") + ", " + order.name);
      open(options);
      assumeServerAutoRepeat(order.server);
      order.events();
      runQueued();
      const std::string expected = pressedKey.text
                                       ? "kept" + std::string(static_cast<std::size_t>(order.presses), 'l')
                                       : std::string("kept").substr(0, 4 - static_cast<std::size_t>(order.presses));
      EXPECT_EQ(typed(), expected);
      EXPECT_FALSE(session_->simulator().isFingerDown());
    }
  }
}

// A typing tool's keys sent with no delay, as the window gets them: the X
// server's key events, each with shift and Caps Lock as they were then, and
// what SDL's X11 driver queues of them, all at hand before the window takes
// in any. SDL drops a key's release where a press of the same key follows
// it among them (within 2 ms of the server's time, as all of a burst is)
// and marks that press repeated; its modifiers follow only the events it
// keeps, so shift stays down from a dropped release of shift, and Caps Lock
// does not turn at a press SDL takes for a repeat. Keys as ComputerTypist
// has them; `rolled`: up to three keys down before the first is let go.
class ToolBurst {
 public:
  ToolBurst(std::string_view keys, bool rolled) {
    std::vector<char> down;
    const auto letGo = [&] {
      for (const char key : down) add(false, key);
      down.clear();
    };
    for (const char key : keys) {
      if (key == '[' || key == ']') {
        add(key == '[', kShift);
      } else if (key == '^') {
        add(true, kCapsLock);
        add(false, kCapsLock);
      } else if (!rolled) {
        add(true, key);
        add(false, key);
      } else {
        if (std::find(down.begin(), down.end(), key) != down.end()) letGo();
        add(true, key);
        down.push_back(key);
        if (down.size() == 3) letGo();
      }
    }
    letGo();
  }

  // Queues the burst.
  void send() const {
    bool shift = false, capsLock = false;  // SDL's
    std::vector<char> down;                // SDL's
    for (std::size_t at = 0; at < events_.size(); ++at) {
      const Event& event = events_[at];
      SimulatorWindowTest::serverKey(event.press ? KeyPress : KeyRelease, keycodeOf(event.key), 1000,
                                     event.serverModifiers);
      const auto isDown = std::find(down.begin(), down.end(), event.key);
      if (!event.press) {
        const bool pressedAgain = std::any_of(events_.begin() + static_cast<std::ptrdiff_t>(at), events_.end(),
                                              [&](const Event& later) { return later.press && later.key == event.key; });
        if (pressedAgain) continue;
        if (isDown != down.end()) down.erase(isDown);
        if (event.key == kShift) shift = false;
      }
      const bool repeat = event.press && isDown != down.end();
      if (event.press && !repeat) {
        down.push_back(event.key);
        if (event.key == kShift) shift = true;
        if (event.key == kCapsLock) capsLock = !capsLock;
      }
      const Uint16 modifiers = (shift ? KMOD_LSHIFT : KMOD_NONE) | (capsLock ? KMOD_CAPS : KMOD_NONE);
      const Key key = event.key == kShift      ? Key{SDLK_LSHIFT, SDL_SCANCODE_LSHIFT}
                      : event.key == kCapsLock ? Key{SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK}
                                               : keyOf(event.key);
      SimulatorWindowTest::key(event.press ? SDL_KEYDOWN : SDL_KEYUP, key.code, key.scancode, modifiers, repeat);
      if (event.press && !event.text.empty()) SimulatorWindowTest::text(event.text.c_str());
    }
  }

 private:
  static constexpr char kShift = 'S';
  static constexpr char kCapsLock = 'C';
  struct Event {
    bool press;
    char key;
    unsigned serverModifiers;  // ShiftMask, LockMask: before the event
    std::string text;          // a press's, as the server's modifiers make it
  };
  static unsigned keycodeOf(char key) { return static_cast<unsigned char>(key); }
  // The server's modifiers as its keyboard extension sets them: Caps Lock
  // locks as it goes down, and unlocks as it comes up if it was locked.
  void add(bool press, char key) {
    const unsigned modifiers = (shift_ ? ShiftMask : 0) | (capsLock_ ? LockMask : 0);
    std::string text;
    if (key == kShift) {
      shift_ = press;
    } else if (key == kCapsLock) {
      if (press) lockedBefore_ = std::exchange(capsLock_, true);
      else if (lockedBefore_) capsLock_ = false;
    } else if (press) {
      text = textOf(key, shift_, capsLock_);
    }
    events_.push_back({press, key, modifiers, text});
  }

  std::vector<Event> events_;
  bool shift_ = false;
  bool capsLock_ = false;
  bool lockedBefore_ = false;
};

// Keys a typing tool sends in one burst type what they type in a text field,
// one key after another and rolled, each with shift and Caps Lock as the
// server had them as it went down; afterwards the keyboard shows the casing
// the modifiers ask for (none).
TEST_F(SimulatorWindowTypingTest, ABurstOfKeysTypesEachWithTheModifiersOfItsOwnPress) {
  const TypedLine lines[] = {
      {"[e]very [t]uesday she met [m]r. [a]bbott and [m]rs. [g]reeley", "Go Every Tuesday she met Mr. Abbott and Mrs. Greeley"},
      {"[nasa] and [esa] desks", "Go NASA and ESA desks"},
      {"^usa^ desk and ^ok^ then", "Go USA desk and OK then"},
      {"^usa [d]esk^ ok", "Go USA dESK ok"},
      {"hi[1] ok", "Go hi! Ok"},
  };
  SimulatorOptions options;
  options.text = "Go ";
  for (const bool rolled : {false, true}) {
    for (const auto& line : lines) {
      SCOPED_TRACE(std::string(line.keys) + (rolled ? ", rolled" : ""));
      open(options);
      ToolBurst(line.keys, rolled).send();
      later(CharacterComposer::completeWait);
      EXPECT_EQ(typed(), line.typed);
      EXPECT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::lowercased));
    }
  }
}

// What the keyboard shows while the computer's shift or Caps Lock is down is
// what the next key types, on either device and after the device changes.
TEST_F(SimulatorWindowTypingTest, TheKeyboardShowsTheCasingTheComputersModifiersAskFor) {
  for (const auto device : {keyloom::DeviceType::phone, keyloom::DeviceType::pad}) {
    SimulatorOptions options;
    options.text = "kept ";
    options.device = device;
    open(options);
    ASSERT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::lowercased));
    key(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
    runQueued();
    EXPECT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::uppercased));
    key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT);
    text("A");
    key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT);
    runQueued();
    EXPECT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::uppercased)) << "shift still down";
    key(SDL_KEYDOWN, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, KMOD_LSHIFT | KMOD_CAPS);
    runQueued();
    EXPECT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::lowercased)) << "shift and Caps Lock";
    key(SDL_KEYUP, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_CAPS);
    runQueued();
    EXPECT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::capsLocked));
    // A new device starts in the casing the modifiers ask for.
    key(SDL_KEYDOWN, SDLK_F1, SDL_SCANCODE_F1, KMOD_CAPS);
    runQueued();
    EXPECT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::capsLocked));
    key(SDL_KEYDOWN, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, KMOD_NONE);
    runQueued();
    EXPECT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::lowercased));
    EXPECT_EQ(typed(), "kept A");
  }
}

// SDL matches its modifiers to the server's as the keys come back, with no
// key event to tell: Caps Lock turned while another program held the
// keyboard, or in another window, shows then, before the next key.
TEST_F(SimulatorWindowTypingTest, CapsLockTurnedWhileTheKeysWentElsewhereShowsAsTheyComeBack) {
  SimulatorOptions options;
  options.text = "kept ";
  open(options);
  switcherTakesTheKeyboard();
  switcherLetsItGo();
  SDL_SetModState(KMOD_CAPS);
  runQueued();
  EXPECT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::capsLocked)) << "back from another program's hold";
  typist(0.1, false).type("^a^");
  EXPECT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::lowercased));

  focusLost();
  focusGained();
  SDL_SetModState(KMOD_CAPS);
  runQueued();
  EXPECT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::capsLocked)) << "back from another window";
  key(SDL_KEYDOWN, SDLK_b, SDL_SCANCODE_B, KMOD_CAPS);
  text("B");
  key(SDL_KEYUP, SDLK_b, SDL_SCANCODE_B, KMOD_CAPS);
  runQueued();
  EXPECT_EQ(typed(), "kept AB");
}

// The person's double tap of the on-screen shift with the mouse still locks
// capitals, and the computer's shift let go leaves the lock.
TEST_F(SimulatorWindowTypingTest, ADoubleClickOnShiftStillLocksCapitals) {
  SimulatorOptions options;
  options.text = "kept ";
  open(options);
  const auto shift = session_->simulator().keyOnScreen(SimulatorKey::named(SimulatorKey::Kind::shift));
  ASSERT_TRUE(shift);
  for (int click = 0; click < 2; ++click) {
    mouse(SDL_MOUSEBUTTONDOWN, *shift);
    mouse(SDL_MOUSEBUTTONUP, *shift);
    runQueued();
    session_->advance(0.1);
  }
  ASSERT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::capsLocked));
  typist(0.1, true).type("ok [a] ok");
  EXPECT_EQ(typed(), "kept OK A OK");
  EXPECT_EQ(shown(), KeyboardType::alphabetic(KeyboardCase::capsLocked));
}

// With a font picked on the font bar, the letter keys type its letters: a
// computer's letter presses its letter's key there too, with shift, Caps
// Lock and at the start of a sentence as with the plain letters.
TEST_F(SimulatorWindowTypingTest, ComputerLettersPressTheirKeysInTheFontPicked) {
  using zandorelle::unicode_font::styledText;
  for (int font = 1; font < zandorelle::unicode_font::count; ++font) {
    SCOPED_TRACE("font " + std::to_string(font));
    SimulatorOptions options;
    open(options);
    session_->simulator().tapFont(font);
    typist(0.06, true).type("hi. [w]e ^ok^ ok");
    EXPECT_EQ(typed(), styledText(font, "Hi. We OK ok"));
    EXPECT_EQ(session_->problem(), "");
  }
  // Other characters are the keys' that type them.
  SimulatorOptions options;
  options.text = "Go ";
  open(options);
  session_->simulator().tapFont(1);
  typist(0.1, false).type("a1 b.");
  std::ostringstream told;
  std::streambuf* const standardError = std::cerr.rdbuf(told.rdbuf());
  text("\u00B5");
  runQueued();
  std::cerr.rdbuf(standardError);
  EXPECT_EQ(typed(), "Go " + styledText(1, "a1 b."));
  EXPECT_EQ(told.str(), "keyboard-simulator: cannot type \"\u00B5\" (U+00B5): no key or callout has it\n");
}

// An emoji from the computer (a picker, an input method) is typed with the
// emoji keyboard's keys: its category, then the emoji. From another keyboard
// the keyboard goes back there once the emoji's press ends, so the keys that
// follow type as before; on the emoji keyboard it stays, on the emoji's
// category, as after a tap there.
TEST_F(SimulatorWindowTypingTest, AnEmojiFromTheComputerIsTypedWithTheEmojiKeyboardsKeys) {
  struct Page {
    const char* name;
    const char* script;  // from the letters
    std::vector<const char*> typed;
    const char* text;
    KeyboardType shown;
  };
  const Page pages[] = {
      {"the letters", "", {"\U0001F600", "o", "k"}, "kept \U0001F600ok", KeyboardType::alphabetic(KeyboardCase::lowercased)},
      {"the numbers", "tap 123\n", {"5", "\U0001F600", "6"}, "kept 5\U0001F6006", KeyboardType::numeric()},
      {"the emoji keyboard's smileys", "tap emoji\n", {"\U0001F600", "\U0001F436"}, "kept \U0001F600\U0001F436",
       KeyboardType::emojis()},
  };
  for (const auto keyboard : {SimulatorKeyboard::zandorelle, SimulatorKeyboard::standard}) {
    for (const auto& page : pages) {
      SCOPED_TRACE(std::string(page.name) + (keyboard == SimulatorKeyboard::standard ? ", standard keyboard" : ""));
      SimulatorOptions options;
      options.text = "kept ";
      options.keyboard = keyboard;
      open(options);
      session_->simulator().run(parseSimulatorScript(page.script));
      for (const char* character : page.typed) {
        text(character);
        runQueued();
      }
      // An emoji or a digit last may still take a skin tone or a keycap mark.
      later(CharacterComposer::completeWait);
      EXPECT_EQ(typed(), page.text);
      EXPECT_EQ(shown(), page.shown);
      EXPECT_EQ(session_->problem(), "");
    }
  }
  // Held on its key, as a key typed by a typing tool: typed and back once let go.
  open();
  key(SDL_KEYDOWN, 0x1F600, SDL_SCANCODE_UNKNOWN);
  text("\U0001F600");
  later(CharacterComposer::completeWait);
  EXPECT_EQ(shown(), KeyboardType::emojis()) << "while held";
  key(SDL_KEYUP, 0x1F600, SDL_SCANCODE_UNKNOWN);
  runQueued();
  EXPECT_EQ(typed(), "\U0001F600");
  EXPECT_TRUE(shown().isAlphabetic());
}

// A character of several code points that a picker or a typing tool sends
// one code point a key, at any pace, is typed as --type types it: whole
// where the keyboard has it, refused whole and named where not. A part with
// no rest (a lone regional indicator) is refused once it waited for it, and
// what follows is typed. What is complete as it came types at once, a letter
// or digit too (taken back if a mark joins it); what could still grow (an
// emoji) once its short wait is over.
TEST_F(SimulatorWindowTypingTest, ACharacterSentACodePointAKeyIsTypedWhole) {
  struct Sent {
    const char* name;
    std::vector<const char*> pieces;
    const char* typed;  // after "kept "
    const char* told;   // on standard error
    bool waits;
  };
  const Sent sents[] = {
      {"a flag", {"\U0001F1EB", "\U0001F1F7"}, "\U0001F1EB\U0001F1F7", "", false},
      {"a family", {"\U0001F468", "\u200D", "\U0001F469", "\u200D", "\U0001F467"},
       "\U0001F468\u200D\U0001F469\u200D\U0001F467", "", true},
      {"a keycap", {"1", "\uFE0F", "\u20E3"}, "1\uFE0F\u20E3", "", false},
      {"a variation selector", {"\u2764", "\uFE0F"}, "\u2764\uFE0F", "", true},
      {"the rainbow flag", {"\U0001F3F3", "\uFE0F", "\u200D", "\U0001F308"}, "\U0001F3F3\uFE0F\u200D\U0001F308", "",
       true},
      {"a tag sequence", {"\U0001F3F4", "\U000E0067", "\U000E0062", "\U000E0065", "\U000E006E", "\U000E0067", "\U000E007F"},
       "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", "", false},
      {"a skin tone the keyboard lacks", {"\U0001F44D", "\U0001F3FD"}, "",
       "keyboard-simulator: cannot type \"\U0001F44D\U0001F3FD\" (U+1F44D U+1F3FD): no key or callout has it\n", true},
      {"a lone regional indicator", {"\U0001F1EB"}, "",
       "keyboard-simulator: cannot type \"\U0001F1EB\" (U+1F1EB): no key or callout has it\n", true},
      {"a lone regional indicator, then letters", {"\U0001F1EB", "o", "k"}, "ok",
       "keyboard-simulator: cannot type \"\U0001F1EB\" (U+1F1EB): no key or callout has it\n", false},
      {"a flag, then a letter", {"\U0001F1EB", "\U0001F1F7", "a"}, "\U0001F1EB\U0001F1F7a", "", false},
      {"an emoji, then a letter", {"\U0001F600", "a"}, "\U0001F600a", "", false},
      {"a digit", {"7"}, "7", "", false},
      {"digits", {"7", "8"}, "78", "", false},
      {"a digit and a selector the keyboard lacks", {"1", "\uFE0F"}, "",
       "keyboard-simulator: cannot type \"1\uFE0F\" (U+0031 U+FE0F): no key or callout has it\n", true},
      {"letters", {"o", "k"}, "ok", "", false},
      {"a letter and an accent the keyboard lacks", {"e", "\u0301"}, "",
       "keyboard-simulator: cannot type \"e\u0301\" (U+0065 U+0301): no key or callout has it\n", false},
      {"an accent on its own", {"\u0301", "a"}, "a",
       "keyboard-simulator: cannot type \"\u0301\" (U+0301): no key or callout has it\n", false},
      // An emoji's first piece lost on the way: what is left joins no letter.
      {"a letter, then a joiner on its own", {"b", "\u200D", "c"}, "bc",
       "keyboard-simulator: cannot type \"\u200D\" (U+200D): no key or callout has it\n", false},
      {"a letter, then a skin tone on its own", {"c", "\U0001F3FD", "d"}, "cd",
       "keyboard-simulator: cannot type \"\U0001F3FD\" (U+1F3FD): no key or callout has it\n", false},
      {"a letter, then a keycap's selector and mark", {"c", "\uFE0F", "\u20E3", "d"}, "cd",
       "keyboard-simulator: cannot type \"\uFE0F\u20E3\" (U+FE0F U+20E3): no key or callout has it\n", false},
  };
  SimulatorOptions options;
  options.text = "kept ";
  for (const double gap : {0.0, 0.012, 0.15}) {
    for (const auto& sent : sents) {
      SCOPED_TRACE(std::string(sent.name) + ", " + std::to_string(gap) + " s apart");
      open(options);
      std::ostringstream told;
      std::streambuf* const standardError = std::cerr.rdbuf(told.rdbuf());
      for (const char* piece : sent.pieces) {
        // A key of no symbol of its own bound to the code point for the while.
        key(SDL_KEYDOWN, SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN);
        text(piece);
        key(SDL_KEYUP, SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN);
        if (gap > 0) later(gap);
      }
      runQueued();
      EXPECT_EQ(typed(), sent.waits ? "kept " : std::string("kept ") + sent.typed) << "as the last piece came";
      later(CharacterComposer::partWait);
      std::cerr.rdbuf(standardError);
      EXPECT_EQ(typed(), std::string("kept ") + sent.typed);
      EXPECT_EQ(told.str(), sent.told);
      EXPECT_FALSE(session_->simulator().isFingerDown());
    }
  }
  // A click ends an emoji's wait: the emoji is typed first.
  open(options);
  text("\U0001F600");
  runQueued();
  const auto e = session_->simulator().keyOnScreen(SimulatorKey::characterKey("e"));
  ASSERT_TRUE(e);
  mouse(SDL_MOUSEBUTTONDOWN, *e);
  mouse(SDL_MOUSEBUTTONUP, *e);
  runQueued();
  EXPECT_EQ(typed(), "kept \U0001F600e");
  // The pad, which has no emoji keyboard, refuses the flag whole.
  options.device = keyloom::DeviceType::pad;
  open(options);
  for (const char* half : {"\U0001F1EB", "\U0001F1F7"}) {
    text(half);
    later(0.15);
  }
  EXPECT_EQ(typed(), "kept ");
  EXPECT_EQ(session_->problem(),
            "cannot type \"\U0001F1EB\U0001F1F7\" (U+1F1EB U+1F1F7): the keyboard shows no emoji key (a pad, or a "
            "device with a home button, shows the globe)");
}

// A digit, # or * types at once, as people type them by hand. A keycap's
// selector and mark that a typing tool sends after it within the short wait
// take it back and type the keycap as --type does: a digit typed is
// deleted, one still down on its key is let go of without typing, one
// refused leaves nothing to take back.
TEST_F(SimulatorWindowTypingTest, AKeycapSentAfterItsDigitTakesTheDigitBack) {
  struct Case {
    const char* name;
    keyloom::DeviceType device;
    const char* script;
    const char* digit;
    bool heldOverTheMark;
    double markAfter;  // seconds after the digit's press
    const char* typed;
    const char* problem;
  };
  const auto phone = keyloom::DeviceType::phone;
  const char* const noEmojiKey =
      "cannot type \"5\uFE0F\u20E3\" (U+0035 U+FE0F U+20E3): the keyboard shows no emoji key (a pad, or a device "
      "with a home button, shows the globe)";
  const Case cases[] = {
      {"from the letters", phone, "", "5", false, 0.012, "kept 5\uFE0F\u20E3", ""},
      {"from the numbers", phone, "tap 123\n", "5", false, 0.15, "kept 5\uFE0F\u20E3", ""},
      {"of #", phone, "", "#", false, 0.012, "kept #\uFE0F\u20E3", ""},
      {"with the digit's key still down", phone, "", "5", true, 0.012, "kept 5\uFE0F\u20E3", ""},
      {"after the wait", phone, "", "5", false, 0.4, "kept 5",
       "cannot type \"\uFE0F\u20E3\" (U+FE0F U+20E3): no key or callout has it"},
      {"on the emoji keyboard, which refuses the digit", phone, "tap emoji\n", "5", false, 0.012,
       "kept 5\uFE0F\u20E3", ""},
      {"of # on the emoji keyboard", phone, "tap emoji\n", "#", false, 0.15, "kept #\uFE0F\u20E3", ""},
      {"on a hidden keyboard", phone, "hide\n", "5", false, 0.012, "kept ",
       "cannot type \"5\uFE0F\u20E3\" (U+0035 U+FE0F U+20E3): the keyboard is hidden (F6 shows it)"},
      {"on the pad, which has no emoji keyboard", keyloom::DeviceType::pad, "", "5", false, 0.012, "kept ",
       noEmojiKey},
  };
  for (const auto& sent : cases) {
    SCOPED_TRACE(sent.name);
    SimulatorOptions options;
    options.text = "kept ";
    options.device = sent.device;
    open(options);
    session_->simulator().run(parseSimulatorScript(sent.script));
    std::ostringstream told;
    std::streambuf* const standardError = std::cerr.rdbuf(told.rdbuf());
    const Key digit = std::string(sent.digit) == "#" ? Key{SDLK_HASH, SDL_SCANCODE_3} : keyOf(sent.digit[0]);
    key(SDL_KEYDOWN, digit.code, digit.scancode);
    text(sent.digit);
    if (!sent.heldOverTheMark) key(SDL_KEYUP, digit.code, digit.scancode);
    later(sent.markAfter);
    for (const char* piece : {"\uFE0F", "\u20E3"}) {
      key(SDL_KEYDOWN, SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN);
      text(piece);
      key(SDL_KEYUP, SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN);
    }
    if (sent.heldOverTheMark) key(SDL_KEYUP, digit.code, digit.scancode);
    later(CharacterComposer::partWait);
    std::cerr.rdbuf(standardError);
    EXPECT_EQ(typed(), sent.typed);
    EXPECT_EQ(session_->problem(), sent.problem);
    // The refusal told is the whole character's, once; none for the digit.
    EXPECT_EQ(told.str(), *sent.problem ? std::string("keyboard-simulator: ") + sent.problem + "\n" : "");
    EXPECT_FALSE(session_->simulator().isFingerDown());
  }
}

// A typing tool binds a character the keyboard lacks to a spare key only
// around its press, and the window reads the press later, with the key bound
// to the next character or to nothing by then. Each press types the
// character of the binding its key had as it came, as the server's record
// tells it, whatever the order: one spare key rebound to Latin-1 letters in
// turn, keys bound alone, pairs of press and release within a millisecond,
// several keys down at once, shift held over a run. The computer's own keys
// among them type as SDL reads them.
TEST_F(SimulatorWindowTypingTest, EachPressTypesTheBindingItsKeyHadAsItCame) {
  struct Order {
    const char* name;
    const char* text;
    unsigned keysymsAKey;   // as the tool binds a spare key: the keysym alone, or at both levels
    bool unbound;           // the spare key is bound to nothing again as it comes up
    std::size_t spareKeys;  // used in turn
    std::size_t down;       // keys down at once
    bool oneMillisecond;    // all in one millisecond of the server's time, else 7 ms apart
  };
  const Order orders[] = {
      {"one spare key rebound to each letter in turn", "\u00E9t\u00E9 Gr\u00F6\u00DFe \u00C6r\u00F8sk\u00F8bing "
       "na\u00EFvet\u00E9 \u00FCber", 2, false, 1, 1, false},
      {"bound alone", "\u00C5ngstr\u00F6m caf\u00E9 \u00C6r\u00F8sk\u00F8bing", 1, true, 1, 1, false},
      {"pairs in one millisecond", "caf\u00E9 na\u00EFve Gr\u00F6\u00DFe Bogot\u00E1", 2, true, 1, 1, true},
      {"three keys down at once", "\u00C6r\u00F8sk\u00F8bing \u00FCber \u00E9t\u00E9 CAF\u00C9", 2, true, 4, 3, true},
  };
  constexpr unsigned kFirstSpare = 200;
  for (const auto& order : orders) {
    SCOPED_TRACE(order.name);
    SimulatorOptions options;
    options.text = "kept ";
    open(options);
    ServerRecord* record = useServerRecord(nullptr, ServerRecord::unconnected());
    struct Stroke {
      unsigned keycode;
      bool press;
      bool shift;
      std::string text;  // a computer key's
      std::uint32_t time;
    };
    std::vector<Stroke> strokes;
    std::map<unsigned, unsigned long> bound;  // each spare key's binding as the tool leaves it
    std::deque<Stroke> down;
    std::uint32_t time = 5000;
    const auto letGo = [&] {
      Stroke up = down.front();
      down.pop_front();
      up.press = false;
      up.time = time;
      strokes.push_back(up);
      if (up.keycode >= kFirstSpare && order.unbound) {
        record->requested(rebindingRequest(up.keycode, 0, order.keysymsAKey), false);
        bound[up.keycode] = 0;
      }
    };
    std::size_t turn = 0;
    for (const std::string& character : platform::text::graphemes(order.text)) {
      const char32_t c = platform::text::toScalars(character).front();
      Stroke stroke{0, true, false, character, time};
      if (c < 0x80) {
        const std::string small = platform::text::lowercased(character);
        stroke.keycode = small == " " ? 65 : 24 + static_cast<unsigned>(small[0] - 'a');
        stroke.shift = small != character;
      } else {
        stroke.keycode = kFirstSpare + static_cast<unsigned>(turn++ % order.spareKeys);
        stroke.text.clear();
      }
      const bool alreadyDown =
          std::any_of(down.begin(), down.end(), [&](const Stroke& held) { return held.keycode == stroke.keycode; });
      while (!down.empty() && (down.size() == order.down || alreadyDown)) letGo();
      if (stroke.text.empty()) {
        record->requested(rebindingRequest(stroke.keycode, c, order.keysymsAKey), false);
        bound[stroke.keycode] = c;
      }
      record->delivered(recordedKeyEvent(RecordedKeys::kKeyPress, stroke.keycode, time));
      strokes.push_back(stroke);
      down.push_back(stroke);
      if (!order.oneMillisecond) time += 7;
    }
    while (!down.empty()) letGo();
    // The window reads it all now: SDL looks each spare key up as it is bound last.
    for (const Stroke& stroke : strokes) {
      const bool spare = stroke.keycode >= kFirstSpare;
      const Key computer =
          spare ? Key{SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN} : keyOf(platform::text::lowercased(stroke.text)[0]);
      const Uint16 modifiers = stroke.shift ? KMOD_LSHIFT : KMOD_NONE;
      serverKey(stroke.press ? KeyPress : KeyRelease, stroke.keycode, stroke.time, stroke.shift ? ShiftMask : 0);
      key(stroke.press ? SDL_KEYDOWN : SDL_KEYUP, computer.code, computer.scancode, modifiers);
      const std::string late = spare ? RecordedKeys::characterOf(bound[stroke.keycode]) : stroke.text;
      if (stroke.press && !late.empty()) text(late.c_str());
    }
    later(CharacterComposer::partWait);
    EXPECT_EQ(typed(), std::string("kept ") + order.text);
  }
}

// A character the keyboard cannot type is refused, naming it and its code
// points, on every keyboard and while the keyboard is hidden, and saying what
// to do where there is something to do.
TEST_F(SimulatorWindowTypingTest, EveryRefusalNamesTheCharacterAndWhatToDo) {
  struct Refusal {
    const char* name;
    keyloom::DeviceType device;
    const char* script;
    const char* character;  // null: the computer's backspace
    const char* problem;
  };
  const auto phone = keyloom::DeviceType::phone;
  const Refusal refusals[] = {
      {"letters", phone, "", "\u00B5", "cannot type \"\u00B5\" (U+00B5): no key or callout has it"},
      {"numbers", phone, "tap 123\n", "\u00B5", "cannot type \"\u00B5\" (U+00B5): no key or callout has it"},
      {"symbols", phone, "tap 123\ntap #+=\n", "\u00B2", "cannot type \"\u00B2\" (U+00B2): no key or callout has it"},
      {"a letter on the emoji keyboard", phone, "tap emoji\n", "a",
       "cannot type \"a\" (U+0061): the emoji keyboard has no key for it (click ABC, then type it again)"},
      {"a digit on the emoji keyboard", phone, "tap emoji\n", "7",
       "cannot type \"7\" (U+0037): the emoji keyboard has no key for it (click ABC, then type it again)"},
      {"no key anywhere, on the emoji keyboard", phone, "tap emoji\n", "\u00B5",
       "cannot type \"\u00B5\" (U+00B5): no key or callout has it"},
      {"hidden", phone, "hide\n", "\u00B5", "cannot type \"\u00B5\" (U+00B5): the keyboard is hidden (F6 shows it)"},
      {"hidden, backspace", phone, "hide\n", nullptr, "cannot press backspace: the keyboard is hidden (F6 shows it)"},
      {"a callout's letter with a font on", phone, "tap-font 1\n", "\u00E9",
       "cannot type \"\u00E9\" (U+00E9): no key or callout has it; the keyboard shows the Fraktur font, whose keys "
       "type its own letters: click the plain \"Font\" at the start of the font bar to type it"},
      {"no key in any font", phone, "tap-font 1\n", "\u00B5", "cannot type \"\u00B5\" (U+00B5): no key or callout has it"},
      {"an emoji on the pad", keyloom::DeviceType::pad, "", "\U0001F600",
       "cannot type \"\U0001F600\" (U+1F600): the keyboard shows no emoji key (a pad, or a device with a home "
       "button, shows the globe)"},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    SimulatorOptions options;
    options.text = "kept";
    options.device = refusal.device;
    open(options);
    session_->simulator().run(parseSimulatorScript(refusal.script));
    const KeyboardType before = shown();
    if (refusal.character) {
      text(refusal.character);
    } else {
      key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
      key(SDL_KEYUP, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    }
    later(CharacterComposer::completeWait);
    EXPECT_EQ(session_->problem(), refusal.problem);
    EXPECT_EQ(typed(), "kept");
    EXPECT_EQ(shown(), before);
  }
}

// One finger, one owner: the input that pressed last holds it, and the
// other's release does nothing to it.
TEST_F(SimulatorWindowTypingTest, TheMouseAndAComputerKeyAtOnceEachTypeTheirOwn) {
  const auto pointOf = [this](const char* character) {
    return session_->simulator().keyOnScreen(SimulatorKey::characterKey(character)).value_or(platform::Point{});
  };
  const auto qDown = [] {
    key(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q);
    text("q");
  };
  const auto qUp = [] { key(SDL_KEYUP, SDLK_q, SDL_SCANCODE_Q); };
  SimulatorOptions options;
  options.text = "kept";
  struct Order {
    const char* name;
    std::function<void()> events;
    const char* typed;
  };
  const Order orders[] = {
      {"q held, the mouse on e, q let go, the mouse slid along e's callout to \u00E9",
       [&] {
         qDown();
         runQueued();
         const platform::Point e = pointOf("e");
         mouse(SDL_MOUSEBUTTONDOWN, e);
         runQueued();
         ASSERT_EQ(typed(), "keptq");
         qUp();
         runQueued();
         session_->advance(1);
         const auto callout = session_->simulator().controller()->calloutContext()->action();
         ASSERT_TRUE(callout->isActive());
         const auto acute = keyloom::KeyboardAction::character("\u00E9");
         platform::Point at = e;
         for (int step = 1; step <= 60 && callout->selectedAction() != acute; ++step) {
           at = {e.x + 2 * step, e.y};
           mouse(SDL_MOUSEMOTION, at);
           runQueued();
         }
         ASSERT_EQ(callout->selectedAction(), acute);
         mouse(SDL_MOUSEBUTTONUP, at);
       },
       "keptq\u00E9"},
      {"the mouse on e, q pressed, the mouse let go, q let go",
       [&] {
         mouse(SDL_MOUSEBUTTONDOWN, pointOf("e"));
         qDown();
         runQueued();
         ASSERT_EQ(typed(), "kepte");
         mouse(SDL_MOUSEBUTTONUP, pointOf("e"));
         runQueued();
         EXPECT_TRUE(session_->simulator().isFingerDown()) << "q still down";
         qUp();
       },
       "kepteq"},
      {"q held, the mouse on e, another client's shortcut takes the keys, the mouse let go",
       [&] {
         serverEvent(KeyPress);
         qDown();
         mouse(SDL_MOUSEBUTTONDOWN, pointOf("e"));
         serverEvent(FocusOut, NotifyGrab, NotifyAncestor);
         serverEvent(FocusIn, NotifyUngrab, NotifyNonlinear);
         serverEvent(KeymapNotify);
         qUp();
         runQueued();
         mouse(SDL_MOUSEBUTTONUP, pointOf("e"));
       },
       "keptqe"},
      {"q held, the mouse clicked on e, q let go",
       [&] {
         qDown();
         mouse(SDL_MOUSEBUTTONDOWN, pointOf("e"));
         mouse(SDL_MOUSEBUTTONUP, pointOf("e"));
         qUp();
       },
       "keptqe"},

  };
  for (const auto device : {keyloom::DeviceType::phone, keyloom::DeviceType::pad}) {
    for (const auto& order : orders) {
      SCOPED_TRACE(std::string(device == keyloom::DeviceType::pad ? "pad, " : "phone, ") + order.name);
      options.device = device;
      open(options);
      order.events();
      runQueued();
      session_->advance(1);
      EXPECT_EQ(typed(), order.typed);
      EXPECT_FALSE(session_->simulator().isFingerDown());
    }
  }
}

// A character no key or callout has types nothing and is told in the window
// itself, above the keyboard, for a few seconds, and on standard error; a
// space after it is no double space that ends the sentence.
TEST_F(SimulatorWindowTypingTest, ARefusedCharacterShowsInTheWindowAndTypesNothing) {
  SimulatorOptions options;
  options.text = "Go ";
  open(options);
  std::ostringstream told;
  std::streambuf* const standardError = std::cerr.rdbuf(told.rdbuf());
  typist(0.1, true).type("x ");
  text("\u00B5");
  runQueued();
  std::cerr.rdbuf(standardError);
  EXPECT_EQ(told.str(), "keyboard-simulator: cannot type \"\u00B5\" (U+00B5): no key or callout has it\n");

  // The window shows the frame with a strip just above the keyboard.
  const std::string path = ::testing::TempDir() + "refused.png";
  const auto windowPixels = [&] {
    window_->capture(path);
    return cairo_image_surface_create_from_png(path.c_str());
  };
  cairo_surface_t* shown = windowPixels();
  cairo_surface_t* frame = session_->frame();
  const int width = cairo_image_surface_get_width(frame);
  const int keyboardTop = static_cast<int>(session_->simulator().host()->keyboardFrame().minY());
  const auto differingRows = [&](cairo_surface_t* window) {
    std::vector<int> rows;
    const int stride = cairo_image_surface_get_stride(frame);
    for (int y = 0; y < cairo_image_surface_get_height(frame); ++y) {
      const auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(frame) + y * stride);
      const auto* b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(window) +
                                                             y * cairo_image_surface_get_stride(window));
      for (int x = 0; x < width; ++x) {
        if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF)) {
          rows.push_back(y);
          break;
        }
      }
    }
    return rows;
  };
  const std::vector<int> rows = differingRows(shown);
  ASSERT_FALSE(rows.empty()) << "no notice in the window";
  EXPECT_LT(rows.back(), keyboardTop);
  EXPECT_GT(rows.front(), keyboardTop - 100);
  cairo_surface_destroy(shown);

  // Shown for its four seconds of the person's time, however many keys,
  // clicks and emoji follow (the way to an emoji on the last page of the
  // emoji keyboard is many taps and drags on the keyboard's clock), then gone.
  later(0.3);
  text("\u00A9");
  later(CharacterComposer::completeWait);
  const auto z = session_->simulator().keyOnScreen(SimulatorKey::characterKey("z"));
  ASSERT_TRUE(z);
  mouse(SDL_MOUSEBUTTONDOWN, *z);
  mouse(SDL_MOUSEBUTTONUP, *z);
  typist(0.1, true).type(" z");
  EXPECT_EQ(typed(), "Go x \u00A9\uFE0Fz z");
  later(SimulatorWindow::noticeSeconds - 0.3 - CharacterComposer::completeWait - 0.01);
  shown = windowPixels();
  EXPECT_EQ(differingRows(shown), rows) << "the notice as keys follow";
  cairo_surface_destroy(shown);
  later(0.02);
  shown = windowPixels();
  EXPECT_TRUE(differingRows(shown).empty()) << "the notice stays";
  cairo_surface_destroy(shown);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace keyboard_simulator
