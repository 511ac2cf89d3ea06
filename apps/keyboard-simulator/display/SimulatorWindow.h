#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "apps/keyboard-simulator/display/CharacterComposer.h"
#include "apps/keyboard-simulator/SimulatorSession.h"
#include "apps/keyboard-simulator/display/WindowNotice.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Geometry.h"
#include "platform/ui/HostRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace keyboard_simulator {

// The desktop window around a session: it shows the session's frames and
// feeds it the mouse as a finger, the computer's keys as on-screen key
// presses, the window keys (F1 device, F2 rotate, F3 locale, F4 theme,
// F5 dark mode, F6 hide or show the keyboard) and real time. A press under
// way is cancelled by those keys, by Escape and when the window loses the
// input focus; a computer key's also when its keys go elsewhere for a while
// (another client holds the keyboard). Text that comes in pieces is put
// together into its characters first (CharacterComposer). It sleeps until an
// event, the keyboard's next timer or the end of a wait of its own, draws
// only what changed, and hands the display only those rectangles.
class SimulatorWindow {
 public:
  // How long a problem shows in the window, however many keys follow.
  static constexpr platform::TimeInterval noticeSeconds = 4;

  // Whether a window can be opened: a display is there and SDL can use it.
  static bool displayAvailable();
  // The scale, at most 1, at which a screen of `points` fits in `usable`
  // (the display's area free of panels) with the window's `frame` around
  // it, rounded down to a twentieth (0.7, 0.85): displays of nearly one
  // size give one scale. Never below a quarter.
  static double fittingScale(platform::Size points, platform::Rect usable, platform::EdgeInsets frame = {});
  // Where a window of `size` goes so that all of it (with its frame) is in
  // `usable`: `origin` itself when it is, else moved the least.
  static platform::Point keptOnScreen(platform::Point origin, platform::Size size, platform::Rect usable,
                                      platform::EdgeInsets frame);


  // Throws platform::Error when the window cannot be made. `clock`: the
  // person's time, which passes on the keyboard's clock as the window runs,
  // and which the window's own waits (a problem shown, a character held
  // back) count in. The keyboard's clock runs ahead of it as the simulator
  // makes its own taps and drags (the way to an emoji).
  explicit SimulatorWindow(SimulatorSession& session,
                           std::shared_ptr<platform::Clock> clock = std::make_shared<platform::SystemClock>());
  ~SimulatorWindow();
  SimulatorWindow(const SimulatorWindow&) = delete;
  SimulatorWindow& operator=(const SimulatorWindow&) = delete;

  // Handles events until the window is closed (or Ctrl+Q).
  void run();
  // Waits up to `waitMilliseconds` for an event (none: does not wait),
  // handles every event at hand and what fell due, and shows the frame;
  // returns false once the window is to close.
  bool handleEvents(int waitMilliseconds);
  // Shows the session's frame now if it changed.
  void present();
  // Writes the pixels the window shows to a PNG.
  void capture(const std::string& path);
  // Called, while the window exists, when its display goes away (the X
  // server stopped); the program then ends with exit code 1.
  void setDisplayLostHandler(std::function<void()> handler);

 private:
  // How long run() waits for the next event.
  int timeToWait() const;
  // Returns false when the window should close.
  bool handle(const SDL_Event& event);
  // The window's own keys: each cancels a press under way first.
  void perform(SimulatorSession::Command command);
  // A computer key that presses a named on-screen key (backspace, return).
  void pressKey(SimulatorKey::Kind kind, int scancode);
  // Whether the keyboard refuses a letter or a digit typed alone (the emoji
  // keyboard, a hidden keyboard): one waits for a keycap's rest first.
  bool refusesLettersAndDigits() const;
  // Text from the computer, with the key that sent it (-1: none, as from an
  // input method): the characters it completes are typed.
  void typeText(const char* text, int scancode);
  // Presses the character's on-screen key, held by the computer key of
  // `scancode` until its release (-1: let go at once).
  void typeCharacter(const std::string& character, int scancode);
  // The letter or digit typed last starts a character that came after it
  // (with an accent, a keycap): the on-screen backspace deletes it, where it
  // went down on its key.
  void takeBackLastCharacter();
  // The character held back for its rest is typed now, as it is: the input
  // that follows (another key, the mouse, the window's keys) is none of it.
  void typeHeldCharacter();
  // A press of the mouse or a computer key under way ends without typing:
  // its release, when it comes, does nothing.
  void cancelPress();
  // The finger is the computer key's of `scancode` now (-1: nobody's once
  // down); the mouse's release and moves no longer reach it.
  void takeFinger(int scancode);
  // The computer's shift and Caps Lock, from SDL's modifier state.
  void followModifiers(std::uint16_t modifiers);
  // Copies what changed of the frame and the notice into the window's
  // surface and hands the display those rectangles only.
  void draw();
  // The last problem the session met, for a few seconds, on a strip just
  // above the keyboard (at the bottom while it is hidden), where the person
  // looks as they type; also on standard error.
  void tellProblems();
  // Where the notice's strip goes now (none: empty), the strip made anew
  // when its text or the window's width changed.
  platform::ui::PixelRect placeNotice();
  // At start, and after the screen's size (device, orientation), the
  // display or the window manager's frame changed: the scale that fits the
  // display, unless --scale chose one.
  void fitScale();
  // Moves the window so that all of it is on its display.
  void keepOnScreen();
  platform::Rect usableBounds() const;
  platform::EdgeInsets frameBorders() const;

  SimulatorSession& session_;
  SDL_Window* window_ = nullptr;
  // The frame's size the window was last sized for.
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  // The next draw hands the display the whole window: the first, one after
  // the display lost what it showed (exposed), one of another size.
  bool wholeNeeded_ = true;
  std::string title_;
  std::shared_ptr<platform::Clock> clock_;
  // When the keyboard's clock last followed the person's.
  platform::Date lastAdvance_;
  // The problem shown, until when, its strip, and where the window shows
  // it (whether the strip there is the one made last).
  std::string noticeText_;
  platform::Date noticeUntil_;
  std::unique_ptr<WindowNotice> notice_;
  platform::ui::PixelRect noticeShown_;
  bool noticeRemade_ = false;
  // One finger, one owner: the input that pressed last holds it, and the
  // other's release does nothing. The computer key whose on-screen key is
  // down, or the mouse.
  int downScancode_ = -1;
  bool mouseDown_ = false;
  // The character key whose text comes next, and whether that text is its
  // own auto-repeat (the on-screen key repeats by itself).
  int textScancode_ = -1;
  bool ignoreNextText_ = false;
  // Text whose last character may still grow, and the key that sent its
  // last piece while that key is down.
  CharacterComposer composer_;
  int heldScancode_ = -1;
  // Whether the character typed last went down on its key (and types, or
  // typed, unless its press is cut short).
  bool lastPressed_ = false;
  // The screen's size in points the scale was chosen for, and whether the
  // display changed since (the window moved to another, or one was added,
  // removed or turned).
  platform::Size fittedScreen_;
  bool displayChanged_ = false;
  // The frame the scale was chosen with: a window manager tells it only
  // after the window is mapped, and may change it.
  platform::EdgeInsets fittedFrame_;
};

}  // namespace keyboard_simulator
