// Fuzzes what the window hands the keyboard from the computer: text typed
// (whatever an input method sends, valid UTF-8 or not, in pieces put
// together into characters as they come), the named keys, shift and Caps
// Lock, the mouse and the window's own keys, in any order and at any pace;
// and the X server's key events the window reads, of any keycode and time,
// and what its record tells of its keys, of any bytes, and the characters
// of the presses it told.
// Input: a byte an input, then what it needs. Nothing may throw out of the
// session, the field's text stays UTF-8, the characters put together are
// every byte sent and no other (a letter or digit taken back is in the character it
// starts), a press cut short leaves no finger down, and
// a press with no release since the last is always the server's repeat.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/keyboard-simulator/display/CharacterComposer.h"
#include "apps/keyboard-simulator/display/RecordedKeys.h"
#include "apps/keyboard-simulator/display/ServerKeys.h"
#include "apps/keyboard-simulator/SimulatorSession.h"
#include "platform/foundation/ProcessState.h"
#include "platform/foundation/Text.h"

namespace {

using keyboard_simulator::SimulatorKey;
using keyboard_simulator::SimulatorSession;

class Reader {
 public:
  explicit Reader(std::string_view input) : input_(input) {}
  bool done() const { return at_ >= input_.size(); }
  std::uint8_t byte() { return done() ? 0 : static_cast<std::uint8_t>(input_[at_++]); }
  std::string_view bytes(std::size_t count) {
    const std::string_view taken = input_.substr(at_, count);
    at_ += taken.size();
    return taken;
  }

 private:
  std::string_view input_;
  std::size_t at_ = 0;
};

constexpr SimulatorKey::Kind kNamedKeys[] = {SimulatorKey::Kind::space, SimulatorKey::Kind::backspace,
                                             SimulatorKey::Kind::return_, SimulatorKey::Kind::shift};

constexpr SimulatorSession::Command kCommands[] = {
    SimulatorSession::Command::nextDevice, SimulatorSession::Command::rotate,
    SimulatorSession::Command::nextLocale, SimulatorSession::Command::nextTheme,
    SimulatorSession::Command::toggleDark, SimulatorSession::Command::toggleKeyboard};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::resetProcessState();
  SimulatorSession session({}, 1);
  keyboard_simulator::ServerKeys serverKeys;
  keyboard_simulator::RecordedKeys recordedKeys;
  keyboard_simulator::RecordedKeys::Counter recordedPresses;
  keyboard_simulator::CharacterComposer composer;
  platform::Date now;
  std::string sent, composed, last;
  const auto type = [&](const std::vector<std::string>& characters) {
    for (const auto& character : characters) {
      composed += character;
      last = character;
      session.characterDown(character);
    }
  };
  const auto typeComposed = [&](const keyboard_simulator::CharacterComposer::Composed& text) {
    if (text.takesBack) {
      if (last.empty() || !composed.ends_with(last)) __builtin_trap();
      composed.resize(composed.size() - last.size());
    }
    type(text.characters);
  };
  Reader in(std::string_view(reinterpret_cast<const char*>(data), size));
  // A point anywhere on the window, or a little outside it.
  const auto point = [&] {
    return platform::Point{(in.byte() / 255.0 * 1.2 - 0.1) * session.pixelWidth(),
                           (in.byte() / 255.0 * 1.2 - 0.1) * session.pixelHeight()};
  };
  for (int inputs = 0; !in.done() && inputs < 64; ++inputs) {
    switch (in.byte() % 13) {
      case 0: {
        const std::string text(in.bytes(in.byte() % 8 + 1));
        sent += text;
        // Letters wait where the keyboard would refuse them alone.
        typeComposed(composer.add(text, now, (in.byte() & 1) != 0));
        break;
      }
      case 1: session.keyUp(); break;
      case 2: {
        const std::uint8_t modifiers = in.byte();
        session.setComputerModifiers((modifiers & 1) != 0, (modifiers & 2) != 0);
        break;
      }
      case 3: session.pointerDown(point()); break;
      case 4: session.pointerMove(point()); break;
      case 5: session.pointerUp(point()); break;
      case 6: session.keyDown(SimulatorKey::named(kNamedKeys[in.byte() % std::size(kNamedKeys)])); break;
      case 7: {
        const double seconds = in.byte() / 100.0;
        session.advance(seconds);
        now = now.addingTimeInterval(seconds);
        if (auto due = composer.takeDue(now)) type({*due});
        break;
      }
      case 8:
        session.cancelPress();
        if (session.simulator().isFingerDown()) __builtin_trap();
        break;
      case 9: session.perform(kCommands[in.byte() % std::size(kCommands)]); break;
      case 10: {
        // Keycodes past the 256 a server has, and times that wrap.
        const unsigned keycode = in.byte() * 3u;
        const std::uint32_t time = 0xFFFFFF00u + in.byte() * 2u;
        const std::uint8_t facts = in.byte();
        const auto server = [facts] {
          return keyboard_simulator::ServerAutoRepeat{(facts & 1) != 0, (facts & 2) != 0, facts / 4u * 20u};
        };
        switch (in.byte() % 3) {
          case 0: serverKeys.released(keycode, time); break;
          case 1: {
            std::array<std::uint8_t, 32> keymap{};
            for (auto& bits : keymap) bits = in.byte();
            serverKeys.matched(keymap);
            break;
          }
          default:
            serverKeys.pressed(keycode, time, server);
            if (keycode < 256 && !serverKeys.pressed(keycode, time, server)) __builtin_trap();
            break;
        }
        if (in.byte() == 0) serverKeys.lost();
        break;
      }
      case 11: {
        // What the X server recorded: a client's request in either byte
        // order, or an event it delivered; then a press the window reads,
        // whose character is one code point or none.
        const std::uint8_t kind = in.byte();
        const std::string_view bytes = in.bytes(in.byte());
        const std::span<const std::uint8_t> recorded(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                     bytes.size());
        if (kind & 1) {
          recordedKeys.request(recorded, (kind & 2) != 0);
        } else {
          recordedKeys.event(recorded);
        }
        const auto press = recordedPresses.next(in.byte(), in.byte());
        const bool told = recordedKeys.tells(press);
        if (const auto taken = recordedKeys.take(press)) {
          if (!told || taken->press != press) __builtin_trap();
          if (taken->binding) {
            const std::string character = keyboard_simulator::RecordedKeys::characterOf(*taken->binding, in.byte());
            if (!platform::text::isValidUtf8(character) || platform::text::toScalars(character).size() > 1) {
              __builtin_trap();
            }
          }
        }
        break;
      }
      default: session.frame(); break;
    }
  }
  if (auto held = composer.take()) type({*held});
  if (composed != sent) __builtin_trap();
  if (!platform::text::isValidUtf8(session.simulator().host()->textField().text())) __builtin_trap();
  return 0;
}
