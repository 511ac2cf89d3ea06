#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Date.h"

namespace keyboard_simulator {

// Puts together the characters of text that comes in pieces: emoji pickers,
// typing tools and remote desktops send a character of several code points
// (a flag, a family joined by zero-width joiners, a skin tone, a keycap) as
// several key presses, one code point each, some milliseconds apart.
//
// A character comes out once nothing can follow that would make it another
// one. Punctuation and space are complete as they come. One
// with the Emoji property (an emoji, ©) could still take a skin tone, a
// variation selector or a joiner: it is held back until the next piece
// shows it complete, or for `completeWait`. A part that cannot stand alone
// (a lone regional indicator, a sequence ending in a joiner, an emoji tag
// sequence not yet ended, a mark with no letter before it) waits for its
// rest for `partWait`, and then comes out as it is.
//
// A letter or a digit (and # and *, which start keycaps) may still take a
// mark (an accent sent as a code point of its own; a keycap's selector and
// mark), but people type them by hand, one at a time, and each is to show
// at once: it comes out as it comes. When the next piece is a mark that makes
// it another character (an accent; a keycap's selector and mark on a digit, #
// or *) within `completeWait`, it is to be taken back, and that character is
// put together as any other. Where the keyboard would refuse the letter or
// digit alone (the emoji keyboard has no key for it), it waits for its rest
// as an emoji does: a keycap sent a code point a key is typed whole, and a
// refusal names what came whole, once.
class CharacterComposer {
 public:
  static constexpr platform::TimeInterval completeWait = 0.3;
  static constexpr platform::TimeInterval partWait = 1;

  struct Composed {
    // The letter or digit that came out last starts the first of
    // `characters`: it is to be taken back before they are typed.
    bool takesBack = false;
    std::vector<std::string> characters;
  };

  // Takes in text that came at `now`: the characters it completed, in order.
  // `lettersWait`: a letter or digit that ends it waits for its rest.
  Composed add(std::string_view text, platform::Date now, bool lettersWait = false);
  // The character held back, once its wait is over at `now`. The wait of a
  // letter or digit that came out ends too.
  std::optional<std::string> takeDue(platform::Date now);
  // The character held back, whatever its wait: the input that follows is
  // none of it, nor of the letter or digit that came out.
  std::optional<std::string> take();
  bool isHolding() const { return !held_.empty(); }
  // Whether a character is held back, or the letter or digit that came out
  // may still be taken back.
  bool isWaiting() const { return !held_.empty() || !typed_.empty(); }
  // When the wait is over; meaningless without one.
  platform::Date due() const { return due_; }

 private:
  std::string held_;
  // The letter or digit (or # or *) that came out last, while a mark may
  // still join it.
  std::string typed_;
  platform::Date due_;
};

}  // namespace keyboard_simulator
