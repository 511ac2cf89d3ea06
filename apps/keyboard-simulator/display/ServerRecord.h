#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "apps/keyboard-simulator/display/RecordedKeys.h"

namespace keyboard_simulator {

// The X server's record of the window's keys (its RECORD extension), read on
// a connection and a thread of its own as the server sends it: every
// client's rebinding of keys, and the key presses the server delivers to the
// window and to nothing else. Presses made while another window has the
// keys are not heard at all; the window's own are kept until the window
// reads them (RecordedKeys), the bindings only as they are now.
class ServerRecord {
 public:
  // Records the keys of the client that owns `window` on `display` (SDL's
  // Xlib connection); null where the server keeps no record (asked so that
  // Xlib prints nothing) or it cannot be read.
  static std::unique_ptr<ServerRecord> start(void* display, unsigned long window);
  // A record no server sends: what it is told comes through recorded().
  static std::unique_ptr<ServerRecord> unconnected();
  ~ServerRecord();
  ServerRecord(const ServerRecord&) = delete;
  ServerRecord& operator=(const ServerRecord&) = delete;

  // The record of `press`: it comes a moment after the press, and is waited
  // for briefly, unless the press was `sent` by a client (the server
  // delivers such events without recording them as presses). Absent where
  // none came.
  std::optional<RecordedKeys::Recorded> take(const RecordedKeys::Press& press, bool sent = false);

  // What the server recorded, as the record's reader hands it over on the
  // record's thread: of a category of its record (a client's request, an
  // event it delivered, ...); a client's request (`swapped`: in the other
  // byte order); an event delivered to the window.
  void recorded(int category, bool swapped, const std::uint8_t* data, std::size_t length);
  void requested(std::span<const std::uint8_t> bytes, bool swapped);
  void delivered(std::span<const std::uint8_t> bytes);

  // Whether `display` (an Xlib Display) is a record's connection: when the
  // server goes away, the window's own connection tells it.
  static bool isRecordDisplay(const void* display);

 private:
  ServerRecord() = default;
  bool begin(void* display, unsigned long window);
  void end();
  // The thread: reads the record until stopped or the connection is lost.
  void read();

  // SDL's connection, which asks for the record, and the one it comes on.
  void* control_ = nullptr;
  void* data_ = nullptr;
  unsigned long context_ = 0;
  // Written to as the record stops, which wakes the thread.
  int stopReading_ = -1;
  int stopWriting_ = -1;
  std::atomic<bool> lost_ = false;
  std::thread thread_;

  std::mutex mutex_;
  RecordedKeys keys_;
  // Whether presses are recorded now: until then, and once the record
  // ended, none is waited for.
  bool recording_ = false;
  std::condition_variable changed_;
};

}  // namespace keyboard_simulator
