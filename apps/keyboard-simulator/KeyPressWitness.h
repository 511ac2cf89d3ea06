#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace keyboard_simulator {

// Sees each key pressed in a window as the X server sends it, on a
// connection and a thread of its own, and looks up the key's keysym at once.
//
// A client looks up a key's keysym as it reads the key's event, in the
// server's keyboard mapping of that moment. Typing tools bind a character the
// keyboard lacks to a spare key only around its press: xdotool type for a
// quarter of its delay after the press (3 ms at its 12 ms a character), some
// hundred microseconds at no delay. The window reads its events only between
// the steps of typing what came before (an emoji takes it 40 to 100 ms, in
// steps of the view toolkit of up to 25 ms): it would read such a press once
// the key is bound to the next character or to nothing. The witness does
// nothing else, and reads as promptly as any idle client.
class KeyPressWitness {
 public:
  // A press as both connections tell it apart: its key, the server's time
  // (milliseconds), and how many presses of the key came before it within
  // that millisecond (a typing tool's burst).
  struct Press {
    unsigned keycode = 0;
    std::uint32_t time = 0;
    unsigned earlier = 0;
    bool operator==(const Press&) const = default;
  };
  // Tells apart the presses of the server's key events, taken in order.
  class PressCounter {
   public:
    Press next(unsigned keycode, std::uint32_t time);

   private:
    std::uint32_t time_ = 0;
    std::array<unsigned, 256> counts_{};
  };

  // Watches `window` on the display `displayName`; null when it cannot.
  static std::unique_ptr<KeyPressWitness> start(const std::string& displayName, unsigned long window);
  ~KeyPressWitness();
  KeyPressWitness(const KeyPressWitness&) = delete;
  KeyPressWitness& operator=(const KeyPressWitness&) = delete;

  // The keysym `press` had as the witness looked it up; absent where it did
  // not see it (yet). The presses it saw before that one are forgotten.
  std::optional<unsigned long> keysymOf(const Press& press);

  // Whether `display` (an Xlib Display) is a witness's connection: when the
  // server goes away, the window's own connection tells it.
  static bool isWitnessDisplay(const void* display);

 private:
  struct Seen {
    Press press;
    unsigned long keysym = 0;
  };

  KeyPressWitness(void* display, int stopReading, int stopWriting);
  // The thread: reads the server's events until stopped or the connection
  // is lost.
  void watch();
  void seen(const Seen& seen);

  void* display_;
  // Written to as the witness stops, which wakes the thread.
  int stopReading_;
  int stopWriting_;
  std::atomic<bool> lost_ = false;
  // The presses seen and not yet asked for, oldest first.
  std::mutex mutex_;
  std::deque<Seen> seen_;
  std::thread thread_;
};

}  // namespace keyboard_simulator
