// The SDL functions the window uses, each loading the library on its first
// call. A run without a window then never maps SDL, nor the audio, display,
// compression and system libraries it depends on: several megabytes of a
// headless run's resident set. A function the library lacks is an error
// naming it; without the library, SDL_Init fails and SDL_GetError says why.
#include <SDL.h>
#include <dlfcn.h>

#include <string>

#include "platform/foundation/Error.h"
// Last: with the X11 driver it brings in Xlib, whose macros (None, True,
// Status) would clash with names in other headers.
#include <SDL_syswm.h>

namespace {

// Opened by this name alone, so dlopen searches the usual library paths; the name also appears in
// every error of a missing function.
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

// A function-local static, so it exists before any caller reads it; it stays empty unless the one
// dlopen fails, and then holds that failure's message for good.
std::string& loadError() {
  static std::string error;
  return error;
}

// The initializer runs once even when first calls race, and a failed open is kept as null, so
// later calls never retry dlopen. RTLD_NOW binds all of the library's symbols at load, so a
// missing dependency shows as a null handle here rather than during a later call.
void* library() {
  static void* const handle = [] {
    void* opened = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!opened) loadError() = std::string("cannot load ") + kLibrary + ": " + dlerror();
    return opened;
  }();
  return handle;
}

// Null both without the library and where the library lacks `name`; loaded turns either into its
// error.
void* symbol(const char* name) { return library() ? dlsym(library(), name) : nullptr; }

// The function `name` of the library, of the type declared for `Declared`.
template <auto Declared>
auto loaded(const char* name) {
  using Function = decltype(Declared);
  // One static per instantiation of `Declared`, so each function is looked up at its first call
  // only; a null lookup is kept too, so every later call of a missing function throws again
  // without a new dlsym.
  static const Function function = reinterpret_cast<Function>(symbol(name));
  if (!function) {
    // The message names the function and the library and adds the dlopen failure where there was
    // one, e.g. "the simulator's window needs SDL_Init from libSDL2-2.0.so.0 (cannot load ...)".
    throw platform::Error(std::string("the simulator's window needs ") + name + " from " + kLibrary +
                          (loadError().empty() ? "" : " (" + loadError() + ")"));
  }
  return function;
}

}  // namespace

extern "C" {

// The four functions below check for the library first, so a run without it gets SDL's own failure
// values (SDL_FALSE, -1, or nothing) instead of an exception.
SDL_bool SDL_SetHint(const char* name, const char* value) {
  if (!library()) return SDL_FALSE;
  return loaded<&SDL_SetHint>("SDL_SetHint")(name, value);
}
int SDL_Init(Uint32 flags) {
  if (!library()) return -1;
  return loaded<&SDL_Init>("SDL_Init")(flags);
}
void SDL_Quit(void) {
  if (library()) loaded<&SDL_Quit>("SDL_Quit")();
}
const char* SDL_GetError(void) {
  // Without the library, the dlopen message stands as SDL's error; the pointer stays valid, since
  // that string is never written again.
  if (!library()) return loadError().c_str();
  return loaded<&SDL_GetError>("SDL_GetError")();
}
// Here and below, a missing library or function throws platform::Error instead of returning a
// failure value.
const char* SDL_GetCurrentVideoDriver(void) {
  return loaded<&SDL_GetCurrentVideoDriver>("SDL_GetCurrentVideoDriver")();
}
int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
  return loaded<&SDL_GetDisplayUsableBounds>("SDL_GetDisplayUsableBounds")(displayIndex, rect);
}
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  return loaded<&SDL_CreateWindow>("SDL_CreateWindow")(title, x, y, w, h, flags);
}
void SDL_DestroyWindow(SDL_Window* window) { loaded<&SDL_DestroyWindow>("SDL_DestroyWindow")(window); }
void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
  loaded<&SDL_GetWindowSize>("SDL_GetWindowSize")(window, w, h);
}
void SDL_SetWindowSize(SDL_Window* window, int w, int h) {
  loaded<&SDL_SetWindowSize>("SDL_SetWindowSize")(window, w, h);
}
void SDL_GetWindowPosition(SDL_Window* window, int* x, int* y) {
  loaded<&SDL_GetWindowPosition>("SDL_GetWindowPosition")(window, x, y);
}
void SDL_SetWindowPosition(SDL_Window* window, int x, int y) {
  loaded<&SDL_SetWindowPosition>("SDL_SetWindowPosition")(window, x, y);
}
int SDL_GetWindowBordersSize(SDL_Window* window, int* top, int* left, int* bottom, int* right) {
  return loaded<&SDL_GetWindowBordersSize>("SDL_GetWindowBordersSize")(window, top, left, bottom, right);
}
int SDL_GetWindowDisplayIndex(SDL_Window* window) {
  return loaded<&SDL_GetWindowDisplayIndex>("SDL_GetWindowDisplayIndex")(window);
}
void SDL_SetWindowTitle(SDL_Window* window, const char* title) {
  loaded<&SDL_SetWindowTitle>("SDL_SetWindowTitle")(window, title);
}
SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
  return loaded<&SDL_GetWindowSurface>("SDL_GetWindowSurface")(window);
}
int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
  return loaded<&SDL_UpdateWindowSurfaceRects>("SDL_UpdateWindowSurfaceRects")(window, rects, numrects);
}
int SDL_ConvertPixels(int width, int height, Uint32 src_format, const void* src, int src_pitch, Uint32 dst_format,
                      void* dst, int dst_pitch) {
  return loaded<&SDL_ConvertPixels>("SDL_ConvertPixels")(width, height, src_format, src, src_pitch, dst_format, dst,
                                                         dst_pitch);
}
// The caller fills info->version (SDL_VERSION) before this call; the library checks it against its
// own version.
SDL_bool SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info) {
  return loaded<&SDL_GetWindowWMInfo>("SDL_GetWindowWMInfo")(window, info);
}
Uint32 SDL_GetWindowID(SDL_Window* window) { return loaded<&SDL_GetWindowID>("SDL_GetWindowID")(window); }
void SDL_StartTextInput(void) { loaded<&SDL_StartTextInput>("SDL_StartTextInput")(); }
void SDL_StopTextInput(void) { loaded<&SDL_StopTextInput>("SDL_StopTextInput")(); }
Uint64 SDL_GetPerformanceCounter(void) {
  return loaded<&SDL_GetPerformanceCounter>("SDL_GetPerformanceCounter")();
}
Uint64 SDL_GetPerformanceFrequency(void) {
  return loaded<&SDL_GetPerformanceFrequency>("SDL_GetPerformanceFrequency")();
}
int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  return loaded<&SDL_WaitEventTimeout>("SDL_WaitEventTimeout")(event, timeout);
}
// SDL calls `filter` from its own event processing, passing it `userdata` and each event.
void SDL_SetEventFilter(SDL_EventFilter filter, void* userdata) {
  loaded<&SDL_SetEventFilter>("SDL_SetEventFilter")(filter, userdata);
}
Uint8 SDL_EventState(Uint32 type, int state) { return loaded<&SDL_EventState>("SDL_EventState")(type, state); }
Uint32 SDL_RegisterEvents(int numevents) { return loaded<&SDL_RegisterEvents>("SDL_RegisterEvents")(numevents); }
void SDL_PumpEvents(void) { loaded<&SDL_PumpEvents>("SDL_PumpEvents")(); }
int SDL_PollEvent(SDL_Event* event) { return loaded<&SDL_PollEvent>("SDL_PollEvent")(event); }
SDL_Keymod SDL_GetModState(void) { return loaded<&SDL_GetModState>("SDL_GetModState")(); }
void SDL_SetModState(SDL_Keymod modstate) { loaded<&SDL_SetModState>("SDL_SetModState")(modstate); }
int SDL_PushEvent(SDL_Event* event) { return loaded<&SDL_PushEvent>("SDL_PushEvent")(event); }
void SDL_FlushEvents(Uint32 minType, Uint32 maxType) {
  loaded<&SDL_FlushEvents>("SDL_FlushEvents")(minType, maxType);
}
// Copies at most size - 1 bytes and always terminates the copy, so text longer than a fixed buffer
// (an SDL_TEXTINPUT event's) is cut short.
size_t SDL_strlcpy(char* destination, const char* source, size_t size) {
  return loaded<&SDL_strlcpy>("SDL_strlcpy")(destination, source, size);
}

}  // extern "C"
