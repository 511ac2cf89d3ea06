#pragma once

#include <cstdint>

#include <memory>

#include "apps/keyboard-simulator/display/ServerKeys.h"

union SDL_Event;
struct SDL_Window;

namespace keyboard_simulator {

class ServerRecord;

// Reads the X server's own events as SDL takes them in (the X11 driver tells
// of each before the events it makes of it), for what SDL's events get wrong
// or do not tell. Other video drivers tell no such thing: there the window
// has SDL's events as they are.
//
// When the computer's keys stop coming to the window, as the X server says:
// when the input focus goes to another window or to one inside the window's
// own, when another client takes the keyboard for a while (a window
// manager's switcher on alt+Tab, a global shortcut), and when the keys that
// followed the pointer into the window go elsewhere. A key then down is not
// let go in the window: SDL makes up its release, now or once the keys are
// back, and that release is none of the person's. SDL itself tells of the
// loss of the focus alone, late after a change of display mode, and not of
// another client's hold on the keyboard, through which it keeps the focus.
// So a key let go just before the keys go elsewhere is let go in the window.
// Of the server's events only the one at which SDL matches its keys and
// modifiers to the server's as the keys come back is queued, so that the
// window wakes to show Caps Lock turned while they were elsewhere.
//
// A key let go and pressed again: SDL takes a release for the server's
// auto-repeat where a press of the same key within 2 ms of the server's time
// follows it among the events already at hand (in a burst, not only the
// next), drops the release and marks the press repeated. Typing tools,
// remote desktops and a busy server make such pairs of a person's presses.
// The server says which presses are its auto-repeat (ServerKeys); for a new
// press SDL marked repeated, the release SDL dropped is queued before it and
// the press is a new one, as for any other key pressed again.
//
// A key pressed before the keys came to the window (held in another window
// as the focus comes back) is not down for SDL, which takes the server's
// first auto-repeat of it for a new press: the server says it is a repeat,
// and the press is marked repeated.
//
// Shift and Caps Lock: SDL's modifier state is the one after the last event
// it took in, and stays wrong where it dropped a modifier's release as
// above; a burst of keys (a typing tool's) is taken in at once. Each key
// event of SDL's made of the server's carries the server's shift and Caps
// Lock at that event instead, and withServerModifiers tells them as the
// server has them now.
//
// Sets SDL's event filter, once SDL's video is started (setting one
// discards the events queued so far).
void watchServerEvents();

// Each key pressed in `window`, from now until stopped, types the character
// of the binding its key had at its press, as the server's record tells it
// (ServerRecord), where a client rebound the key while the window ran: a
// typing tool binds a character the keyboard lacks to a spare key only
// around its press, and SDL reads the key as it is bound when it reads it.
// Other keys, and all keys where the server keeps no record or with another
// video driver than X11's, type SDL's text.
void recordKeyPresses(SDL_Window* window);
// The same with `record` (one a test tells); returns it.
ServerRecord* useServerRecord(SDL_Window* window, std::unique_ptr<ServerRecord> record);
void stopRecordingKeyPresses();

// SDL's `modifiers` (SDL_GetModState) with shift and Caps Lock as the X
// server has them, where it told them (as they change, through its keyboard
// extension, or with each key event); as they are elsewhere.
std::uint16_t withServerModifiers(std::uint16_t modifiers);

// Whether `event` is the point, in SDL's queue, from which the keys go
// elsewhere: a key down then does not come up in the window.
bool isKeyboardLoss(const SDL_Event& event);

// What the server's auto-repeat is taken to be where its events come with
// no display to ask (SDL's off-screen driver, whose events tests make), and
// no key down: as on a server just connected to.
void assumeServerAutoRepeat(const ServerAutoRepeat& autoRepeat);

}  // namespace keyboard_simulator
