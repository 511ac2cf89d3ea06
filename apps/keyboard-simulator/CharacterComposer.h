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
// one. Most (letters, punctuation, space) are complete as they come. One
// with the Emoji property (emoji, and the digits, # and * that start
// keycaps) could still take a skin tone, a variation selector, a joiner or
// a keycap mark: it is held back until the next piece shows it complete, or
// for `completeWait`. A part that cannot stand alone (a lone regional
// indicator, a sequence ending in a joiner, an emoji tag sequence not yet
// ended) waits for its rest for `partWait`, and then comes out as it is.
class CharacterComposer {
 public:
  static constexpr platform::TimeInterval completeWait = 0.3;
  static constexpr platform::TimeInterval partWait = 1;

  // Takes in text that came at `now`; returns the characters it completed,
  // in order.
  std::vector<std::string> add(std::string_view text, platform::Date now);
  // The character held back, once its wait is over at `now`.
  std::optional<std::string> takeDue(platform::Date now);
  // The character held back, whatever its wait.
  std::optional<std::string> take();
  bool isHolding() const { return !held_.empty(); }
  // When the character held back is due; meaningless without one.
  platform::Date due() const { return due_; }

 private:
  std::string held_;
  platform::Date due_;
};

}  // namespace keyboard_simulator
