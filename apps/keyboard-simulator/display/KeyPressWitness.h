#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "apps/keyboard-simulator/display/RecordedKeys.h"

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
//
// Where the server keeps a record of what it takes in (its RECORD
// extension), the witness reads that too, on a third connection: each
// rebinding of a key and each press in the server's own order, so a press
// of a spare key has the binding it had however late anyone reads it.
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

  // The keysym `press` had: as the server's record tells it, where a client
  // rebound its key since the witness started (the record comes a moment
  // after the press: it is waited for, briefly, unless `sent` by a client,
  // which the server does not record); else as the witness looked it up.
  // Absent where it did not see it (yet). The presses seen before that one
  // are forgotten.
  std::optional<unsigned long> keysymOf(const Press& press, bool sent = false);

  // What the server recorded, of a category of its record (a client's
  // request, an event it took in, ...), as its record's reader hands it
  // over on the witness's thread.
  void recorded(int category, bool swapped, const std::uint8_t* data, std::size_t length);

  // Whether `display` (an Xlib Display) is a witness's connection: when the
  // server goes away, the window's own connection tells it.
  static bool isWitnessDisplay(const void* display);

 private:
  struct Seen {
    Press press;
    unsigned long keysym = 0;
  };
  struct Recorded {
    Press press;
    std::optional<unsigned long> keysym;
  };

  KeyPressWitness(void* display, int stopReading, int stopWriting);
  // Asks the server for its record of rebindings and presses, on a
  // connection of its own to `displayName`; returns whether it keeps one.
  bool startRecording(const std::string& displayName);
  void stopRecording();

  // The thread: reads the server's events until stopped or the connection
  // is lost.
  void watch();

  void* display_;
  // Written to as the witness stops, which wakes the thread.
  int stopReading_;
  int stopWriting_;
  std::atomic<bool> lost_ = false;
  // The presses seen and not yet asked for, oldest first.
  std::mutex mutex_;
  std::deque<Seen> seen_;
  std::thread thread_;
  // The server's record: its connection and context, the keys' bindings it
  // told, and the presses it told and no one asked for yet, oldest first.
  void* recordDisplay_ = nullptr;
  unsigned long recordContext_ = 0;
  RecordedKeys recordedKeys_;
  PressCounter recordedPresses_;
  std::atomic<bool> recording_ = false;
  std::deque<Recorded> recorded_;
  std::condition_variable recordedChanged_;
};

}  // namespace keyboard_simulator
