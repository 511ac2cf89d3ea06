/*
 * Turns the desktop window's pointer, key and command events into calls on one Simulator and
 * tracks when a new frame is needed. Each input goes through attempt, which records a
 * SimulatorKeyError as the session's problem, reapplies the computer's modifiers and marks the
 * screen dirty. Time passes only through advance, which runs the main queue deadline by deadline
 * on the manual clock. frame() draws only when dirty, then keeps a ScreenState snapshot so that
 * later clock work which leaves the screen unchanged causes no redraw.
 */
#include "apps/keyboard-simulator/SimulatorSession.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/foundation/Clock.h"
#include "platform/foundation/MainQueue.h"
#include "platform/input/Screen.h"
#include "platform/ui/HostRenderer.h"

namespace keyboard_simulator {

namespace {

// The locales the window's locale key cycles through unless --locales says.
const std::vector<std::string> kWindowLocales{"en", "de", "fr"};

// Runs the main queue up to `target`, each task at its own deadline, and
// reports whether anything ran.
bool advanceClockTo(platform::Date target) {
  // Work already due runs first; the clock then steps to each deadline in order, so each task sees
  // its own time. For example, with target now+1 and tasks at +0.3 and +2, the clock moves to +0.3
  // and runs that task, stops before +2, and ends at +1. The clock never moves backwards.
  auto clock = platform::currentManualClock();
  auto& queue = platform::MainQueue::main();
  std::size_t ran = queue.runUntilIdle();
  platform::Date deadline;
  while (queue.nextDeadline(deadline) && deadline <= target) {
    if (deadline > clock->now()) clock->set(deadline);
    ran += queue.runUntilIdle();
  }
  if (target > clock->now()) clock->set(target);
  return queue.runUntilIdle() + ran > 0;
}

}  // namespace

SimulatorSession::SimulatorSession(SimulatorOptions options, double scale)
    : options_(std::move(options)), scale_(scale), frame_(scale) {
  // Inputs are dropped from the options the Simulator is built from, so events reach it only
  // through this session; rebuild reuses these same options.
  options_.inputs.clear();
  simulator_ = std::make_unique<Simulator>(options_);
  // The starting theme comes from the simulator's first report, or -1 when it reports none.
  theme_ = simulator_->report(false).theme.value_or(-1);
}

SimulatorSession::~SimulatorSession() = default;

void SimulatorSession::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  frame_.setScale(scale);
  dirty_ = true;
}

platform::Size SimulatorSession::screenSize() const { return platform::Screen::main().bounds().size; }

int SimulatorSession::pixelWidth() const {
  // The size in points times the scale, rounded up and at least 1: 375 points at scale 2.5 gives
  // 937.5, so 938 pixels.
  return std::max(1, static_cast<int>(std::ceil(platform::Screen::main().bounds().width() * scale_)));
}

int SimulatorSession::pixelHeight() const {
  return std::max(1, static_cast<int>(std::ceil(platform::Screen::main().bounds().height() * scale_)));
}

template <class F>
bool SimulatorSession::attempt(F&& action) {
  bool succeeded = true;
  try {
    action();
    // A successful call clears the shown problem.
    problem_.clear();
  } catch (const SimulatorKeyError& error) {
    problem_ = error.what();
    // Taken at each frame; a session with nobody taking them keeps the first.
    if (newProblems_.size() < 100) newProblems_.push_back(problem_);
    succeeded = false;
  }
  // A key typed with shift turned the letters small again; a device or a
  // keyboard shown anew starts in its own casing.
  simulator_->followComputerModifiers();
  dirty_ = true;
  return succeeded;
}

void SimulatorSession::pointerDown(platform::Point pixel) {
  // Window pixels become screen points by dividing by the scale: pixel 300 at scale 2 is point
  // 150.
  attempt([&] { simulator_->touchDown({pixel.x / scale_, pixel.y / scale_}); });
}

void SimulatorSession::pointerMove(platform::Point pixel) {
  attempt([&] { simulator_->touchMove({pixel.x / scale_, pixel.y / scale_}); });
}

void SimulatorSession::pointerUp(platform::Point pixel) {
  attempt([&] { simulator_->touchUp({pixel.x / scale_, pixel.y / scale_}); });
}

void SimulatorSession::keyDown(const SimulatorKey& key) {
  // A finger still down is lifted first, so only one press is under way at a time.
  keyUp();
  attempt([&] { simulator_->press(key); });
}

bool SimulatorSession::characterDown(const std::string& character) {
  keyUp();
  if (attempt([&] { simulator_->pressCharacter(character); })) return true;
  simulator_->breakDoubleSpace();
  return false;
}

void SimulatorSession::setComputerModifiers(bool shift, bool capsLock) {
  // Unchanged modifiers cause no simulator call and no redraw.
  if (shift == computerShift_ && capsLock == computerCapsLock_) return;
  computerShift_ = shift;
  computerCapsLock_ = capsLock;
  simulator_->setComputerModifiers(shift, capsLock);
  dirty_ = true;
}

void SimulatorSession::keyUp() {
  if (simulator_->isFingerDown()) attempt([&] { simulator_->lift(); });
}

void SimulatorSession::cancelPress() {
  if (!simulator_->isFingerDown()) return;
  // Cancelled rather than lifted, so nothing is typed.
  simulator_->cancelTouch();
  simulator_->followComputerModifiers();
  dirty_ = true;
}

void SimulatorSession::perform(Command command) {
  cancelPress();
  switch (command) {
    case Command::nextDevice:
      options_.device = options_.device == keyloom::DeviceType::phone ? keyloom::DeviceType::pad
                                                                      : keyloom::DeviceType::phone;
      // The Simulator is built from options_, so a new device needs a new Simulator.
      rebuild();
      break;
    case Command::rotate:
      // options_.orientation is kept for status(); the Simulator itself rotates in place.
      options_.orientation = keyloom::isLandscape(options_.orientation) ? keyloom::InterfaceOrientation::portrait
                                                                        : keyloom::InterfaceOrientation::landscape;
      attempt([&] { simulator_->rotate(); });
      break;
    case Command::nextLocale: {
      const auto& locales = options_.locales.empty() ? kWindowLocales : options_.locales;
      auto current = std::find(locales.begin(), locales.end(), locale());
      // Wraps to the first locale when the current one is last or not in the list: with en, de,
      // fr, both fr and it lead to en.
      const std::string next = current == locales.end() || current + 1 == locales.end() ? locales.front()
                                                                                       : *(current + 1);
      attempt([&] { simulator_->setLocale(next); });
      break;
    }
    case Command::nextTheme:
      // Cycles -1, 0, …, count-1, then -1 again: with 3 themes, 2 goes to -1. With no themes it
      // stays -1.
      theme_ = theme_ + 1 >= simulator_->themeCount() ? -1 : theme_ + 1;
      attempt([&] {
        simulator_->setTheme(theme_);
        // The host app stored it; the keyboard shows it when it appears again.
        if (simulator_->host()->isKeyboardVisible()) {
          simulator_->hide();
          simulator_->show();
        }
      });
      break;
    case Command::toggleDark:
      dark_ = !dark_;
      attempt([&] { simulator_->setDark(dark_); });
      break;
    case Command::toggleKeyboard:
      attempt([&] {
        if (simulator_->host()->isKeyboardVisible()) simulator_->hide();
        else simulator_->show();
      });
      break;
  }
  dirty_ = true;
}

void SimulatorSession::rebuild() {
  // The text, cursor and locale stay; the device is new.
  options_.text = simulator_->host()->textField().text();
  options_.locale = locale();
  simulator_.reset();
  simulator_ = std::make_unique<Simulator>(options_);
  if (dark_) simulator_->setDark(true);
  simulator_->setComputerModifiers(computerShift_, computerCapsLock_);
  dirty_ = true;
}

void SimulatorSession::advance(platform::TimeInterval seconds) {
  const auto clock = platform::currentManualClock();
  // A redraw is needed only when work ran and the screen differs from the state last drawn.
  if (advanceClockTo(clock->now().addingTimeInterval(std::max(0.0, seconds))) && screenState() != drawnState_) {
    dirty_ = true;
  }
}

SimulatorSession::ScreenState SimulatorSession::screenState() const {
  ScreenState state;
  // When several views are shown, the last one's host and update count stand for all of them.
  for (const auto& shown : simulator_->shownViews()) {
    state.view = shown.host;
    state.viewUpdates = shown.host->updateCount();
  }
  const auto& field = simulator_->host()->textField();
  state.textBytes = field.text().size();
  state.selection = field.selectedTextRange();
  state.keyboardVisible = simulator_->host()->isKeyboardVisible();
  return state;
}

platform::TimeInterval SimulatorSession::timeToNextWork() const {
  platform::Date deadline;
  // -1 signals that nothing is scheduled.
  if (!platform::MainQueue::main().nextDeadline(deadline)) return -1;
  return std::max(0.0, deadline.timeIntervalSince(platform::currentManualClock()->now()));
}

cairo_surface_t* SimulatorSession::frame() {
  // Without a surface there is nothing to return, so the first call always draws.
  if (!frame_.surface()) dirty_ = true;
  // Cleared before the early return, so a frame that draws nothing reports no repainted pixels.
  repainted_.clear();
  if (!dirty_) return frame_.surface();
  // Runs queued main-queue work so the drawing reflects it.
  simulator_->host()->runMainQueue();
  frame_.draw(*simulator_->host(), simulator_->shownViews());
  repainted_ = frame_.repainted();
  dirty_ = false;
  // advance compares against this snapshot to decide whether clock work needs a new frame.
  drawnState_ = screenState();
  return frame_.surface();
}

std::string SimulatorSession::locale() const {
  return simulator_->controller()->keyboardContext()->locale->identifier();
}

std::string SimulatorSession::status() const {
  std::string status = options_.device == keyloom::DeviceType::pad ? "pad" : "phone";
  status += keyloom::isLandscape(options_.orientation) ? ", landscape" : ", portrait";
  status += ", " + locale();
  status += dark_ ? ", dark" : ", light";
  // The theme appears only when the keyboard has themes.
  if (simulator_->themeCount() > 0) status += ", theme " + std::to_string(theme_);
  if (!problem_.empty()) status += " - " + problem_;
  return status;
}

}  // namespace keyboard_simulator
