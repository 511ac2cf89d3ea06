#include "apps/keyboard-simulator/display/SimulatorWindow.h"

#include <SDL.h>
#include <cairo.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "apps/keyboard-simulator/display/ServerEvents.h"
#include "apps/keyboard-simulator/display/ServerRecord.h"
#include "keyloom/state/KeyboardType.h"
#include "platform/foundation/Error.h"
#include "platform/ui/PngFile.h"

namespace keyboard_simulator {

namespace {

constexpr const char* kTitle = "Keyloom keyboard simulator";

std::function<void()>& displayLostHandler() {
  static std::function<void()> handler;
  return handler;
}

// Xlib calls this when the connection to the X server breaks, and ends the
// process if it returns. Nothing may talk to the display any more: the exit
// skips the atexit handlers, where SDL_Quit would.
int endOnLostDisplay(void* display) {
  // The window's own connection is lost as well, and tells it on the
  // thread that runs the window.
  if (ServerRecord::isRecordDisplay(display)) return 0;
  try {
    if (const auto& handler = displayLostHandler()) handler();
  } catch (const std::exception& error) {
    std::cerr << "keyboard-simulator: " << error.what() << "\n";
  }
  std::cerr << "keyboard-simulator: the display went away (the X server closed the connection)\n";
  std::cerr.flush();
  std::_Exit(1);
}

// SDL loads Xlib itself, so its handler is set through the library SDL
// loaded rather than by linking another copy in.
void watchForLostDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string(driver) != "x11") return;
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!xlib) return;
  using IOErrorHandler = int (*)(void*);
  using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);
  if (auto set = reinterpret_cast<SetIOErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"))) {
    set(&endOnLostDisplay);
  }
  dlclose(xlib);
}

bool initializeVideo() {
  static const bool initialized = [] {
    // Only the desktop that is named; SDL_VIDEODRIVER still wins.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!wayland || !*wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The frame is drawn by Cairo and only copied into the window's
    // surface. Without this SDL backs that surface with a renderer, and
    // opens a hidden OpenGL window to choose one, which maps the GL driver
    // (with Mesa's software rasterizer some 60 MB resident) for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    std::atexit(SDL_Quit);
    watchServerEvents();
    watchForLostDisplay();
    return true;
  }();
  return initialized;
}

// Whether a key is one of shift, control, alt, the system key or the
// alternative letters' switch: it presses no on-screen key, but changes what
// the next key types, and its release lets go of none.
bool isModifier(SDL_Scancode scancode) {
  return (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) || scancode == SDL_SCANCODE_MODE;
}

[[noreturn]] void fail(const std::string& what) { throw platform::Error(what + ": " + SDL_GetError()); }

using platform::ui::PixelRect;

PixelRect bounds(const SDL_Surface* surface) { return {0, 0, surface->w, surface->h}; }

// Cairo's pixels, 32-bit native-endian words 0xAARRGGBB, as SDL names them:
// the window's own format where its words are laid out alike (the top byte
// alpha or unused), so that copies are plain, else SDL converts.
Uint32 cairoFormat(const SDL_Surface* window) {
  const SDL_PixelFormat* format = window->format;
  const bool alike = format->BytesPerPixel == 4 && format->Rmask == 0xFF0000 && format->Gmask == 0xFF00 &&
                     format->Bmask == 0xFF;
  return alike ? format->format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

// Copies into the window's surface the part of `area` (window pixels) that
// `source` covers with its top left pixel at `left`, `top`.
void copyToWindow(cairo_surface_t* source, int left, int top, SDL_Surface* window, PixelRect area) {
  const PixelRect covered{left, top, cairo_image_surface_get_width(source), cairo_image_surface_get_height(source)};
  area = area.intersection(covered).intersection(bounds(window));
  if (area.isEmpty()) return;
  const int stride = cairo_image_surface_get_stride(source);
  const unsigned char* from = cairo_image_surface_get_data(source) + (area.y - top) * stride + (area.x - left) * 4;
  auto* to = static_cast<unsigned char*>(window->pixels) + area.y * window->pitch +
             area.x * window->format->BytesPerPixel;
  if (SDL_ConvertPixels(area.width, area.height, cairoFormat(window), from, stride, window->format->format, to,
                        window->pitch) != 0) {
    fail("cannot draw in the window");
  }
}

}  // namespace

bool SimulatorWindow::displayAvailable() {
  // SDL would fall back to an off-screen driver; only a real display counts.
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland)) return false;
  if (!initializeVideo()) return false;
  // With an unreachable display SDL may settle for a driver that shows
  // nothing; a driver chosen on purpose (SDL_VIDEODRIVER) is taken as it is.
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  if (chosen && *chosen) return true;
  return driver && (std::string(driver) == "x11" || std::string(driver) == "wayland");
}

void SimulatorWindow::setDisplayLostHandler(std::function<void()> handler) {
  displayLostHandler() = std::move(handler);
}

double SimulatorWindow::fittingScale(platform::Size points, platform::Rect usable, platform::EdgeInsets frame) {
  const double width = usable.width() - frame.leading - frame.trailing;
  const double height = usable.height() - frame.top - frame.bottom;
  if (points.width <= 0 || points.height <= 0 || width <= 0 || height <= 0) return 1;
  constexpr double steps = 20;
  // Down to a whole step; the small allowance keeps an exact fit (0.7 that
  // the division gives as 0.6999...) from losing a step.
  const double fit = std::floor(std::min(width / points.width, height / points.height) * steps + 1e-9) / steps;
  return std::clamp(fit, 0.25, 1.0);
}

platform::Point SimulatorWindow::keptOnScreen(platform::Point origin, platform::Size size,
                                              platform::Rect usable, platform::EdgeInsets frame) {
  // Along each axis: the window's frame at the usable area's start when it
  // does not fit, else moved just far enough in.
  auto keep = [](double at, double length, double start, double end, double before, double after) {
    const double lowest = start + before;
    const double highest = end - after - length;
    return highest < lowest ? lowest : std::clamp(at, lowest, highest);
  };
  return {keep(origin.x, size.width, usable.minX(), usable.maxX(), frame.leading, frame.trailing),
          keep(origin.y, size.height, usable.minY(), usable.maxY(), frame.top, frame.bottom)};
}

platform::Rect SimulatorWindow::usableBounds() const {
  const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {};
  return {static_cast<double>(usable.x), static_cast<double>(usable.y), static_cast<double>(usable.w),
          static_cast<double>(usable.h)};
}

platform::EdgeInsets SimulatorWindow::frameBorders() const {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (!window_ || SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return {};
  return {static_cast<double>(top), static_cast<double>(left), static_cast<double>(bottom),
          static_cast<double>(right)};
}

void SimulatorWindow::fitScale() {
  fittedScreen_ = session_.screenSize();
  fittedFrame_ = frameBorders();
  displayChanged_ = false;
  if (session_.options().scale) return;
  session_.setScale(fittingScale(fittedScreen_, usableBounds(), fittedFrame_));
}

void SimulatorWindow::keepOnScreen() {
  const platform::Rect usable = usableBounds();
  if (usable.width() <= 0 || usable.height() <= 0) return;
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &width, &height);
  const platform::Point kept =
      keptOnScreen({static_cast<double>(x), static_cast<double>(y)},
                   {static_cast<double>(width), static_cast<double>(height)}, usable, frameBorders());
  if (kept.x != x || kept.y != y)
    SDL_SetWindowPosition(window_, static_cast<int>(kept.x), static_cast<int>(kept.y));
}

SimulatorWindow::SimulatorWindow(SimulatorSession& session, std::shared_ptr<platform::Clock> clock)
    : session_(session), clock_(std::move(clock)), lastAdvance_(clock_->now()) {
  if (!initializeVideo()) fail("cannot open a window");
  fitScale();
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, session_.pixelWidth(),
                             session_.pixelHeight(), SDL_WINDOW_SHOWN);
  if (!window_) fail("cannot open a window");
  // A window manager announces the frame it put around the window once the
  // window is mapped; the announcement is queued by now, and SDL reads it
  // as it takes in events. Later changes of the frame fit the window again.
  SDL_PumpEvents();
  // Now on its display, with the desktop's frame around it where there is one.
  fitScale();
  SDL_StartTextInput();
  recordKeyPresses(window_);
  session_.setNeedsRedraw();
  present();
  keepOnScreen();
}

SimulatorWindow::~SimulatorWindow() {
  displayLostHandler() = nullptr;
  stopRecordingKeyPresses();
  SDL_StopTextInput();
  if (window_) SDL_DestroyWindow(window_);
}

void SimulatorWindow::draw() {
  cairo_surface_t* frame = session_.frame();
  const int width = cairo_image_surface_get_width(frame);
  const int height = cairo_image_surface_get_height(frame);
  if (width != frameWidth_ || height != frameHeight_) {
    frameWidth_ = width;
    frameHeight_ = height;
    wholeNeeded_ = true;
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (windowWidth != width || windowHeight != height) {
      SDL_SetWindowSize(window_, width, height);
      keepOnScreen();
    }
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) fail("cannot draw in the window");
  // SDL makes the surface anew as the window's size changes: it holds
  // nothing yet.
  if (surface->userdata != this) wholeNeeded_ = true;
  surface->userdata = this;
  std::vector<PixelRect> changed;
  if (std::exchange(wholeNeeded_, false)) {
    changed.push_back(bounds(surface));
  } else {
    changed = session_.repainted();
  }
  // Where the strip was, the frame shows again; the strip goes over the
  // frame wherever it is now.
  const PixelRect notice = placeNotice();
  const bool noticeMoved = std::exchange(noticeRemade_, false) || notice != noticeShown_;
  if (noticeMoved && !noticeShown_.isEmpty()) changed.push_back(noticeShown_);
  for (const auto& area : changed) copyToWindow(frame, 0, 0, surface, area);
  const bool noticeCovered = std::any_of(changed.begin(), changed.end(), [&](const PixelRect& area) {
    return !area.intersection(notice).isEmpty();
  });
  if (!notice.isEmpty() && (noticeMoved || noticeCovered)) {
    copyToWindow(notice_->surface(), notice.x, notice.y, surface, notice);
    changed.push_back(notice);
  }
  noticeShown_ = notice;
  std::vector<SDL_Rect> rects;
  for (const auto& area : changed) {
    const PixelRect shown = area.intersection(bounds(surface));
    if (!shown.isEmpty()) rects.push_back({shown.x, shown.y, shown.width, shown.height});
  }
  if (!rects.empty() && SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) {
    fail("cannot draw in the window");
  }
}

void SimulatorWindow::tellProblems() {
  const platform::Date now = clock_->now();
  for (const auto& problem : session_.takeNewProblems()) {
    std::cerr << "keyboard-simulator: " << problem << "\n";
    noticeText_ = problem;
    noticeUntil_ = now.addingTimeInterval(noticeSeconds);
    session_.setNeedsRedraw();
  }
  if (!noticeText_.empty() && now >= noticeUntil_) {
    noticeText_.clear();
    session_.setNeedsRedraw();
  }
}

PixelRect SimulatorWindow::placeNotice() {
  if (noticeText_.empty()) return {};
  if (!notice_ || notice_->text() != noticeText_ || notice_->width() != frameWidth_) {
    // Readable at any scale the window fits.
    notice_ = std::make_unique<WindowNotice>(noticeText_, frameWidth_, std::max(11.0, 13 * session_.scale()));
    noticeRemade_ = true;
  }
  const auto& host = session_.simulator().host();
  int bottom = frameHeight_;
  if (host->isKeyboardVisible()) {
    bottom = std::clamp(static_cast<int>(std::floor(host->keyboardFrame().minY() * session_.scale())),
                        notice_->height(), frameHeight_);
  }
  return {0, bottom - notice_->height(), notice_->width(), notice_->height()};
}

void SimulatorWindow::present() {
  tellProblems();
  const bool refit = displayChanged_ || session_.screenSize() != fittedScreen_ || frameBorders() != fittedFrame_;
  if (refit) fitScale();
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (session_.needsRedraw() || wholeNeeded_ || !surface || surface->userdata != this) {
    draw();
    // A new title is a round of messages to the display and its window
    // manager, which draws it; most frames keep it.
    const std::string title = std::string(kTitle) + " - " + session_.status();
    if (title != title_) {
      SDL_SetWindowTitle(window_, title.c_str());
      title_ = title;
    }
  }
  // A new frame may need another place even where the size stays.
  if (refit) keepOnScreen();
}

void SimulatorWindow::capture(const std::string& path) {
  present();
  // What the window handed the display.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) fail("cannot read the window");
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> shown(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, surface->w, surface->h), cairo_surface_destroy);
  cairo_surface_flush(shown.get());
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        cairoFormat(surface), cairo_image_surface_get_data(shown.get()),
                        cairo_image_surface_get_stride(shown.get())) != 0) {
    fail("cannot read the window");
  }
  cairo_surface_mark_dirty(shown.get());
  platform::ui::writePngFile(shown.get(), path);
}

void SimulatorWindow::run() {
  lastAdvance_ = clock_->now();
  while (handleEvents(timeToWait())) {
  }
}

int SimulatorWindow::timeToWait() const {
  // Until the keyboard's next timer or the end of one of the window's own
  // waits; a second at most.
  double wait = session_.timeToNextWork();
  const auto waitUntil = [&](platform::Date until) {
    const double left = until.timeIntervalSince(clock_->now());
    wait = wait < 0 ? left : std::min(wait, left);
  };
  if (!noticeText_.empty()) waitUntil(noticeUntil_);
  if (composer_.isWaiting()) waitUntil(composer_.due());
  return wait < 0 ? 1000 : static_cast<int>(std::clamp(wait * 1000.0 + 1, 1.0, 1000.0));
}

bool SimulatorWindow::handleEvents(int waitMilliseconds) {
  SDL_Event event;
  bool hasEvent = (waitMilliseconds > 0 ? SDL_WaitEventTimeout(&event, waitMilliseconds) : SDL_PollEvent(&event)) != 0;
  const platform::Date now = clock_->now();
  session_.advance(now.timeIntervalSince(lastAdvance_));
  lastAdvance_ = now;
  bool open = true;
  while (hasEvent && open) {
    open = handle(event);
    hasEvent = SDL_PollEvent(&event) != 0;
  }
  // Only once every piece at hand is taken in: a piece that came in time
  // may be read late. Nothing sent is lost as the window closes.
  if (!open) typeHeldCharacter();
  if (auto held = composer_.takeDue(now)) typeCharacter(*held, std::exchange(heldScancode_, -1));
  // With every event taken, the modifiers are those after the last one;
  // they also change with no key event to tell: Caps Lock turned while the
  // keys went elsewhere is matched as they come back.
  followModifiers(withServerModifiers(static_cast<std::uint16_t>(SDL_GetModState())));
  session_.advance(0);
  present();
  return open;
}

bool SimulatorWindow::handle(const SDL_Event& event) {
  using Command = SimulatorSession::Command;
  // A computer key's release would go to another window, or be made up
  // once the keys are back; the mouse is not the keyboard's.
  if (isKeyboardLoss(event)) {
    if (downScancode_ >= 0) cancelPress();
    return true;
  }
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        wholeNeeded_ = true;
      }
      if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) displayChanged_ = true;
      // The release would go to another window, or come long after.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelPress();
      return true;
    case SDL_DISPLAYEVENT:
      displayChanged_ = true;
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        typeHeldCharacter();
        // The finger is the mouse's now: a computer key's release lifts it no more.
        downScancode_ = -1;
        mouseDown_ = true;
        session_.pointerDown({static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
      }
      return true;
    case SDL_MOUSEMOTION:
      if (mouseDown_) session_.pointerMove({static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)});
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        session_.pointerUp({static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
      }
      return true;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      if ((event.key.keysym.mod & KMOD_CTRL) && key == SDLK_q) return false;
      followModifiers(event.key.keysym.mod);
      ignoreNextText_ = event.key.repeat != 0;
      if (event.key.repeat) return true;
      switch (key) {
        case SDLK_F1: perform(Command::nextDevice); return true;
        case SDLK_F2: perform(Command::rotate); return true;
        case SDLK_F3: perform(Command::nextLocale); return true;
        case SDLK_F4: perform(Command::nextTheme); return true;
        case SDLK_F5: perform(Command::toggleDark); return true;
        case SDLK_F6: perform(Command::toggleKeyboard); return true;
        case SDLK_ESCAPE:
          typeHeldCharacter();
          cancelPress();
          return true;
        case SDLK_BACKSPACE: pressKey(SimulatorKey::Kind::backspace, event.key.keysym.scancode); return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: pressKey(SimulatorKey::Kind::return_, event.key.keysym.scancode); return true;
        default:
          // A character key: its text arrives next, as SDL_TEXTINPUT, and
          // presses the on-screen key then.
          textScancode_ = -1;
          if ((key < SDLK_CAPSLOCK || key >= SDLK_KP_DIVIDE) && !isModifier(event.key.keysym.scancode))
            textScancode_ = event.key.keysym.scancode;
          return true;
      }
    }
    case SDL_TEXTINPUT:
      if (!ignoreNextText_) typeText(event.text.text, std::exchange(textScancode_, -1));
      return true;
    case SDL_KEYUP:
      followModifiers(event.key.keysym.mod);
      if (event.key.keysym.scancode == textScancode_) textScancode_ = -1;
      if (event.key.keysym.scancode == heldScancode_) heldScancode_ = -1;
      // A key still down when the keys stopped coming to the window is not
      // let go here: that cut its press short (watchServerEvents).
      if (event.key.keysym.scancode != downScancode_) return true;
      downScancode_ = -1;
      session_.keyUp();
      return true;
    default:
      return true;
  }
}

bool SimulatorWindow::refusesLettersAndDigits() const {
  const auto& simulator = session_.simulator();
  return !simulator.host()->isKeyboardVisible() ||
         simulator.controller()->keyboardContext()->keyboardType.get() == keyloom::KeyboardType::emojis();
}

void SimulatorWindow::typeText(const char* text, int scancode) {
  const auto [takesBack, characters] = composer_.add(text, clock_->now(), refusesLettersAndDigits());
  if (takesBack) takeBackLastCharacter();
  for (std::size_t at = 0; at < characters.size(); ++at) {
    // The key holds the last character it completed; the others, and text
    // with no key of its own (an input method's), are taps.
    const bool itsOwn = at + 1 == characters.size() && !composer_.isHolding();
    typeCharacter(characters[at], itsOwn ? scancode : -1);
  }
  heldScancode_ = composer_.isHolding() ? scancode : -1;
}

void SimulatorWindow::typeCharacter(const std::string& character, int scancode) {
  takeFinger(scancode);
  lastPressed_ = session_.characterDown(character);
  if (scancode < 0) session_.keyUp();
}

void SimulatorWindow::takeBackLastCharacter() {
  if (!std::exchange(lastPressed_, false)) return;
  // One still down on its key is let go of first, and types.
  takeFinger(-1);
  session_.keyDown(SimulatorKey::named(SimulatorKey::Kind::backspace));
  session_.keyUp();
}

void SimulatorWindow::typeHeldCharacter() {
  if (auto held = composer_.take()) typeCharacter(*held, -1);
}

void SimulatorWindow::pressKey(SimulatorKey::Kind kind, int scancode) {
  typeHeldCharacter();
  takeFinger(scancode);
  session_.keyDown(SimulatorKey::named(kind));
}

void SimulatorWindow::perform(SimulatorSession::Command command) {
  typeHeldCharacter();
  cancelPress();
  session_.perform(command);
}

void SimulatorWindow::cancelPress() {
  if (session_.simulator().isFingerDown()) lastPressed_ = false;
  session_.cancelPress();
  mouseDown_ = false;
  downScancode_ = -1;
  textScancode_ = -1;
  // Its release goes elsewhere: a character held back is a tap once due.
  heldScancode_ = -1;
}

void SimulatorWindow::takeFinger(int scancode) {
  mouseDown_ = false;
  downScancode_ = scancode;
}

void SimulatorWindow::followModifiers(std::uint16_t modifiers) {
  session_.setComputerModifiers((modifiers & KMOD_SHIFT) != 0, (modifiers & KMOD_CAPS) != 0);
}

}  // namespace keyboard_simulator
