/*
 * Drives a keyboard controller inside a simulated host the way a person's finger would, turning
 * script steps and computer key presses into touches on the keys shown. The constructor builds the
 * host on a manual clock, presents either the standard keyboard or the extension's, and sets the
 * locale and starting text. Each step checks that the keyboard is visible and that the finger is
 * in the right state. It then finds a point from the layout, the emoji grid, the suggestion bar,
 * the font bar or a menu, and touches it, running the main queue and advancing the clock so timers
 * fire as they would in time. Typing a character asks the typist for the next key toward it,
 * tapping keyboard switches and shifts until a key types it, and falls back to the emoji keyboard
 * or to a callout entry. Errors name the step's script line or the character's place in the text.
 */
#include "apps/keyboard-simulator/Simulator.h"

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <utility>
#include <variant>

#include "apps/keyboard-simulator/KeyFinder.h"
#include "apps/keyboard-simulator/script/SimulatorScriptFile.h"
#include "keyboard-extension/FontBar.h"
#include "keyboard-extension/KeyboardExtension.h"
#include "keyboard-extension/KeyboardSelection.h"
#include "keyboard-extension/MyAutocompleteProvider.h"
#include "keyboard-extension/ProductConfiguration.h"
#include "keyboard-extension/ThemePalette.h"
#include "keyboard-extension/UnicodeFont.h"
#include "keyloom/gestures/GestureButtonDefaults.h"
#include "keyloom/state/Emoji.h"
#include "keyloom/state/StandardKeyboardBehavior.h"
#include "keyloom/views/AutocompleteToolbar.h"
#include "keyloom/views/EmojiKeyboard.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Locale.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/Text.h"
#include "platform/input/Screen.h"
#include "platform/ui/HostRenderer.h"
#include "platform/ui/MenuPresentation.h"
#include "platform/ui/PangoTextMetrics.h"
#include "platform/ui/ViewHost.h"

namespace keyboard_simulator {

using keyloom::KeyboardAction;
using keyloom::KeyboardCase;
using keyloom::KeyboardContext;
using keyloom::KeyboardType;

namespace {

// Attempts at one character: a switch of keyboard, a shift and the key
// itself are the most a layout ever needs; the rest is headroom.
constexpr int kMaximumKeysPerCharacter = 8;

std::shared_ptr<platform::SimulatedHost> makeHost(const SimulatorOptions& options) {
  // A manual clock is installed only when none is current, so waits advance time instead of
  // sleeping. A manual clock that is already current is kept.
  if (!platform::currentManualClock()) platform::Clock::setCurrent(std::make_shared<platform::ManualClock>());
  platform::SimulatedHostConfiguration configuration;
  // The device picks the idiom, the screen size in points and the scale together: 820×1180 at
  // scale 2 for a pad, otherwise 390×844 at scale 3.
  const bool pad = options.device == keyloom::DeviceType::pad;
  configuration.idiom = pad ? platform::UserInterfaceIdiom::pad : platform::UserInterfaceIdiom::phone;
  configuration.hasHomeButton = options.homeButton;
  configuration.screenSize = pad ? platform::Size{820, 1180} : platform::Size{390, 844};
  configuration.screenScale = pad ? 2 : 3;
  // Every landscape option becomes landscapeRight, and anything else becomes portrait.
  configuration.orientation = keyloom::isLandscape(options.orientation) ? platform::ScreenOrientation::landscapeRight
                                                                        : platform::ScreenOrientation::portrait;
  configuration.localeIdentifier = options.locale;
  configuration.text = options.text;
  configuration.fieldTraits = fieldTraits(options);
  // The screen is drawn with the renderer's fonts: every tree the keyboard
  // shows is measured with them from the start, as it is drawn.
  platform::ui::ViewHost::setDefaultFontMetrics(platform::ui::PangoTextMetrics::shared());
  return platform::SimulatedHost::make(std::move(configuration));
}

std::shared_ptr<keyloom::KeyboardInputViewController> presentKeyboard(platform::SimulatedHost& host,
                                                                      SimulatorKeyboard keyboard) {
  // The standard keyboard's controller is made here, and the host's factory hands back that same
  // instance, so the simulator holds the controller the host shows.
  if (keyboard == SimulatorKeyboard::standard) {
    auto controller = std::make_shared<keyloom::KeyboardInputViewController>();
    host.presentKeyboard([controller] { return controller; });
    return controller;
  }
  zandorelle::installKeyboardExtension();
  // The extension is started by its identifier. A controller of any other class makes the cast
  // null, and that is reported as an error rather than used.
  auto controller = std::dynamic_pointer_cast<keyloom::KeyboardInputViewController>(
      host.startExtension(std::string(zandorelle::keyboardExtensionIdentifier)));
  if (!controller) throw platform::Error("the keyboard extension made no keyboard controller");
  return controller;
}

// "'" (U+0027), so invisible and look-alike characters can be told apart.
std::string describeCharacter(const std::string& character) {
  // Each scalar is written as U+ and uppercase hex padded to at least four digits, separated by
  // spaces: "A" gives U+0041, and a scalar above U+FFFF gives five or more digits.
  std::ostringstream out;
  out << jsonString(character) << " (";
  const char* separator = "";
  for (char32_t scalar : platform::text::toScalars(character)) {
    out << separator << "U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0')
        << static_cast<std::uint32_t>(scalar);
    separator = " ";
  }
  out << ")";
  return out.str();
}

// Where the character at `index` is in a long text, and what was typed
// before it (its last stretch): "; at character 12 of the text (its line 2),
// after "...".
std::string whereInText(const std::vector<std::string>& characters, std::size_t index) {
  // At most 40 characters before `index` are shown, with "..." when more came before them.
  constexpr std::size_t shownBefore = 40;
  std::size_t line = 1;
  for (std::size_t at = 0; at < index; ++at) {
    if (characters[at] == "\n" || characters[at] == "\r" || characters[at] == "\r\n") ++line;
  }
  std::string before;
  for (std::size_t at = index > shownBefore ? index - shownBefore : 0; at < index; ++at) before += characters[at];
  std::string where = "; at character " + std::to_string(index + 1) + " of the text (its line " +
                      std::to_string(line) + "), ";
  if (index == 0) return where + "with nothing of it typed yet";
  return where + "after " + (index > shownBefore ? "..." : "") + jsonString(before);
}

// The emoji keyboard's emoji that this character is, with or without its
// selector for emoji presentation, and the category that lists it; absent
// for anything that is not one of its emojis.
std::optional<ListedEmoji> listedEmoji(const std::string& character) {
  for (const auto category : keyloom::allCases<keyloom::EmojiCategory>()) {
    // Frequently used is skipped. The first other category, in `allCases` order, that lists the
    // character wins.
    if (category == keyloom::EmojiCategory::frequent) continue;
    if (auto emoji = findEmoji(keyloom::emojis(category), character)) return ListedEmoji{category, *emoji};
  }
  return std::nullopt;
}

// "smileys, animals, ...": what a script calls the category keys.
std::string emojiCategoryNames() {
  std::string names;
  for (const auto name : keyloom::RawValueTable<keyloom::EmojiCategory>::names) {
    // The names come in table order and are joined by ", ".
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
  return names;
}

std::string describeKeyboard(const KeyboardType& type) {
  std::ostringstream out;
  out << type;
  return out.str();
}

// The start of a hint for what the keys of a styled font cannot type.
std::string fontShown(int font) {
  return "; the keyboard shows the " + std::string(zandorelle::unicode_font::fontName(font)) +
         " font, whose keys type its own letters: ";
}

// "<script>: line <n>: " for the step at `index`; "" when its line is not known.
std::string whereInScript(const SimulatorScript& script, std::size_t index) {
  const std::size_t line = index < script.lineNumbers.size() ? script.lineNumbers[index] : 0;
  if (line == 0) return "";
  return (script.name.empty() ? std::string() : script.name + ": ") + "line " + std::to_string(line) + ": ";
}

}  // namespace

// `controller_` is built from `*host_`, and `finger_` from both of them, so this order relies on
// `host_` and `controller_` being declared before `finger_`. The typist's lambdas call back into
// `layout()` and `controller_` only when used, not while they are built.
Simulator::Simulator(const SimulatorOptions& options)
    : host_(makeHost(options)),
      controller_(presentKeyboard(*host_, options.keyboard)),
      keyboard_(options.keyboard),
      typist_([this](const KeyboardType& type) { return layout(type); },
              [this](const KeyboardAction& key) { return controller_->calloutActionProvider()->calloutActions(key); }),
      scale_(options.scale),
      finger_(host_, controller_) {
  if (options.wordList) {
    // The word list goes into a global before the provider is made, so the provider is created
    // with it in place.
    zandorelle::autocompleteWordList() = readWordList(*options.wordList);
    controller_->setAutocompleteProvider(
        std::make_shared<zandorelle::MyAutocompleteProvider>(platform::Locale(options.locale)));
  }
  auto context = controller_->keyboardContext();
  context->setLocale(platform::Locale(options.locale));
  if (!options.locales.empty()) {
    std::vector<platform::Locale> locales;
    for (const auto& identifier : options.locales) locales.emplace_back(identifier);
    context->setLocales(locales);
  }
  context->spaceLongPressBehavior.set(options.spaceLongPress);
  // This lets the keyboard's appearance finish before the text is set, so the text arrives as an
  // edit afterwards.
  host_->runMainQueue();
  // The keyboard appeared on the host's field, which holds the text and
  // traits from the start; it hears of the text as of an edit and shows the
  // keyboard type the text at the cursor prefers (capitals at the start of
  // a sentence).
  host_->setText(options.text);
  host_->runMainQueue();
}

Simulator::~Simulator() {
  // The host lets go of the keyboard first. Clearing the main queue then drops any callbacks still
  // queued for it, so they do not run in a later simulator that shares the main queue.
  host_->releaseKeyboard();
  platform::MainQueue::main().clear();
}

void Simulator::run(const SimulatorStep& step) {
  namespace steps = simulator_step;
  // Each step kind goes to its method. The `static_assert` in the last branch makes any step kind
  // added to the variant fail to compile until it has a branch here.
  std::visit(
      [this](const auto& kase) {
        using Step = std::decay_t<decltype(kase)>;
        if constexpr (std::is_same_v<Step, steps::Tap>) {
          tap(kase.key);
        } else if constexpr (std::is_same_v<Step, steps::DoubleTap>) {
          doubleTap(kase.key);
        } else if constexpr (std::is_same_v<Step, steps::Hold>) {
          hold(kase.key, kase.seconds);
        } else if constexpr (std::is_same_v<Step, steps::Wait>) {
          wait(kase.seconds);
        } else if constexpr (std::is_same_v<Step, steps::Type>) {
          type(kase.text);
        } else if constexpr (std::is_same_v<Step, steps::LongPress>) {
          longPress(kase.key, kase.seconds);
        } else if constexpr (std::is_same_v<Step, steps::Slide>) {
          slide(kase.dx, kase.dy);
        } else if constexpr (std::is_same_v<Step, steps::Lift>) {
          lift();
        } else if constexpr (std::is_same_v<Step, steps::DragSpace>) {
          dragSpace(kase.points);
        } else if constexpr (std::is_same_v<Step, steps::TapSuggestion>) {
          tapSuggestion(kase.index);
        } else if constexpr (std::is_same_v<Step, steps::TapFont>) {
          tapFont(kase.index);
        } else if constexpr (std::is_same_v<Step, steps::TapMenu>) {
          tapMenu(kase.entry);
        } else if constexpr (std::is_same_v<Step, steps::SetTheme>) {
          setTheme(kase.index);
        } else if constexpr (std::is_same_v<Step, steps::Hide>) {
          hide();
        } else if constexpr (std::is_same_v<Step, steps::Show>) {
          show();
        } else if constexpr (std::is_same_v<Step, steps::Rotate>) {
          rotate();
        } else if constexpr (std::is_same_v<Step, steps::Appearance>) {
          setDark(kase.dark);
        } else if constexpr (std::is_same_v<Step, steps::FullAccess>) {
          setFullAccess(kase.granted);
        } else {
          static_assert(std::is_same_v<Step, steps::Screenshot>);
          screenshot(kase.path);
        }
      },
      step);
}

// Steps run in order, and those before a failing step stay applied. Only key and output errors get
// the script position added, and they are rethrown as the same type so callers can still tell them
// apart. Any other exception passes through unchanged.
void Simulator::run(const SimulatorScript& script) {
  for (std::size_t index = 0; index < script.steps.size(); ++index) {
    try {
      run(script.steps[index]);
    } catch (const SimulatorKeyError& error) {
      throw SimulatorKeyError(whereInScript(script, index) + error.what());
    } catch (const SimulatorOutputError& error) {
      throw SimulatorOutputError(whereInScript(script, index) + error.what());
    }
  }
}

// The step name leads each message, so a script error says which step was refused.
void Simulator::requireVisibleKeyboard(std::string_view step) const {
  if (!host_->isKeyboardVisible()) throw SimulatorKeyError(std::string(step) + ": the keyboard is hidden");
}

void Simulator::requireFingerUp(std::string_view step) const {
  if (finger_.isDown()) throw SimulatorKeyError(std::string(step) + ": a finger is still down (lift it first)");
}

void Simulator::requireFingerDown(std::string_view step) const {
  if (!finger_.isDown()) throw SimulatorKeyError(std::string(step) + ": no finger is down (long-press a key first)");
}

// The emoji keyboard has no layout of keys, so its points come from the view tree. Every other
// keyboard resolves the key on the layout, then finds its centre on screen.
platform::Point Simulator::keyPoint(const SimulatorKey& key) {
  if (controller_->keyboardContext()->keyboardType.get() == KeyboardType::emojis()) return emojiKeyPoint(key);
  return keyCenter(keyOnLayout(key));
}

platform::Point Simulator::emojiKeyPoint(const SimulatorKey& key) {
  using Kind = SimulatorKey::Kind;
  // Each key kind picks its node in its own way. A kind not handled here, or a missing view,
  // leaves `node` null and ends in the error below, which lists the keys the emoji keyboard has.
  auto* view = finger_.view();
  std::shared_ptr<platform::ui::Node> node;
  if (key.kind == Kind::alphabetic) node = emojiAbcKey();
  if (view && key.kind == Kind::backspace) node = view->findByAccessibilityIdentifier("emoji.backspace");
  if (key.kind == Kind::emojiCategory) {
    node = view ? view->findAttached(key.category) : nullptr;
    // Frequently used shows only once an emoji was typed.
    if (!node) throw SimulatorKeyError("the emoji keyboard shows no " + nameOf(key) + " category");
  }
  if (key.kind == Kind::character) {
    const auto category = shownEmojiCategory();
    if (!category) throw SimulatorKeyError("the emoji keyboard shows no emojis");
    // Only the category on show is searched. When another category lists the emoji, the error says
    // which one to tap first.
    if (auto emoji = findEmoji(keyloom::emojis(*category), key.character)) {
      return emojiCellPoint(*emoji, *category, "cannot reach " + describeCharacter(key.character) + ": ");
    }
    std::string hint;
    if (auto listed = listedEmoji(key.character)) {
      const std::string other(keyloom::rawValue(listed->category));
      hint = " (it is in " + other + ": tap " + other + " first)";
    }
    throw SimulatorKeyError("the emoji keyboard's " + std::string(keyloom::rawValue(*category)) +
                            " category has no " + jsonString(key.character) + hint);
  }
  if (!node) {
    throw SimulatorKeyError("the emojis keyboard has no key " + jsonString(nameOf(key)) +
                            " (it has ABC, backspace, a key for each category: " + emojiCategoryNames() +
                            ", and the emojis of the category shown)");
  }
  return finger_.center(*node);
}

std::optional<keyloom::EmojiCategory> Simulator::shownEmojiCategory() const {
  auto* view = finger_.view();
  if (!view) return std::nullopt;
  // The grid's scroll view is identified by the raw value of its category.
  for (const auto& scroll : view->findAll(platform::ui::NodeKind::scrollView)) {
    if (scroll->findAllOfType<keyloom::EmojiKeyboard>().empty()) continue;
    if (const auto id = scroll->explicitId()) {
      return keyloom::fromRawValue<keyloom::EmojiCategory>(id->description());
    }
  }
  return std::nullopt;
}

KeyboardAction Simulator::keyOnLayout(const SimulatorKey& key) {
  // The key is looked up on the layout, not on screen. A key that is on the layout but not drawn
  // fails later, in `keyCenter`.
  if (auto action = findKey(*currentLayout(), key)) return *action;
  throw SimulatorKeyError("the " + describeKeyboard(controller_->keyboardContext()->keyboardType.get()) +
                          " keyboard has no key " + jsonString(nameOf(key)));
}

void Simulator::afterKey(platform::TimeInterval pause) {
  // The queue runs first, so work the touch queued happens at the current time. Advancing then
  // fires the timers that fall due within the pause. `wait` below has the same steps.
  host_->runMainQueue();
  platform::MainQueue::main().advance(pause);
}

void Simulator::wait(platform::TimeInterval seconds) {
  host_->runMainQueue();
  platform::MainQueue::main().advance(seconds);
}

// ---- The finger

std::optional<platform::Point> Simulator::keyOnScreen(const SimulatorKey& key) {
  // This returns absent rather than throwing when the layout lacks the key or the view does not
  // draw it.
  auto action = findKey(*currentLayout(), key);
  return action ? finger_.keyCenter(*action) : std::nullopt;
}

platform::Point Simulator::keyCenter(const KeyboardAction& action) const {
  auto center = finger_.keyCenter(action);
  // The action is found in the view, not the layout: a layout key the view does not draw is
  // refused here.
  if (!center) throw SimulatorKeyError("the keyboard's view shows no key " + describe(action));
  return *center;
}

void Simulator::pressAction(const KeyboardAction& action) { finger_.down(keyCenter(action)); }

void Simulator::tapAction(const KeyboardAction& action, platform::TimeInterval pause) {
  tapAt(keyCenter(action), pause);
}

void Simulator::pickFromCallout(const KeyboardAction& key, const KeyboardAction& entry,
                                const std::string& character) {
  // The wait is the long-press delay plus one frame, so the gesture has passed its threshold by
  // the time the callout is read.
  pressAction(key);
  wait(keyloom::GestureButtonDefaults::longPressDelay() + SimulatorFinger::frameInterval);
  const auto callout = controller_->calloutContext()->action();
  if (!callout->isActive()) {
    finger_.up();
    throw SimulatorKeyError("cannot type " + describeCharacter(character) + ": the callout of " + describe(key) +
                            " did not open");
  }
  // Slide along the callout, the way it opened, until the entry is chosen.
  const double direction = callout->isTrailing() ? -1 : 1;
  for (double travelled = 0; callout->selectedAction() != entry && travelled < kMaximumCalloutSlide;
       travelled += SimulatorFinger::slideStep) {
    finger_.slide(direction * SimulatorFinger::slideStep, 0);
  }
  const bool chosen = callout->selectedAction() == entry;
  // The finger is lifted on every path, including the failures below, so a failed pick never
  // leaves a finger down.
  finger_.up();
  afterKey(keyInterval);
  if (!chosen) {
    throw SimulatorKeyError("cannot type " + describeCharacter(character) + ": sliding along the callout of " +
                            describe(key) + " never reached it");
  }
}

// ---- Steps

void Simulator::tap(const SimulatorKey& key) {
  requireVisibleKeyboard("tap");
  requireFingerUp("tap");
  tapAt(keyPoint(key), keyInterval);
}

void Simulator::doubleTap(const SimulatorKey& key) {
  requireVisibleKeyboard("double-tap");
  requireFingerUp("double-tap");
  // The first tap pauses only `doubleTapInterval`, so the second lands inside the keyboard's
  // double-tap window.
  tapAt(keyPoint(key), doubleTapInterval);
  // The same key again: the first tap may have changed the layout under it.
  tapAt(keyPoint(key), keyInterval);
}

void Simulator::hold(const SimulatorKey& key, platform::TimeInterval seconds) {
  requireVisibleKeyboard("hold");
  requireFingerUp("hold");
  // Unlike `longPress`, this lifts the finger after the wait and pauses as after any key.
  finger_.down(keyPoint(key));
  wait(seconds);
  finger_.up();
  afterKey(keyInterval);
}

void Simulator::longPress(const SimulatorKey& key, platform::TimeInterval seconds) {
  requireVisibleKeyboard("long-press");
  requireFingerUp("long-press");
  // The finger stays down, so later `slide`, `lift` or `tap-menu` steps can act on what the press
  // opened.
  finger_.down(keyPoint(key));
  wait(seconds);
}

void Simulator::slide(double dx, double dy) {
  requireFingerDown("slide");
  finger_.slide(dx, dy);
}

void Simulator::lift() {
  requireFingerDown("lift");
  finger_.up();
  afterKey(keyInterval);
  // A character reached from a computer key by way of the emoji keyboard leads back to its former
  // page once the finger is up.
  returnFromEmoji();
}

void Simulator::cancelTouch() {
  // This ends the touch with `cancel` instead of `up`, then goes back from the emoji keyboard as
  // `lift` does.
  finger_.cancel();
  returnFromEmoji();
}

void Simulator::dragSpace(double points) {
  requireVisibleKeyboard("drag-space");
  requireFingerUp("drag-space");
  const KeyboardAction space = keyOnLayout(SimulatorKey::named(SimulatorKey::Kind::space));
  // This is checked before pressing, so the error names the space bar instead of the generic
  // message from `keyCenter`.
  if (!finger_.keyCenter(space)) throw SimulatorKeyError("drag-space: the keyboard's view shows no space bar");
  // A long press turns the space bar into a cursor control; then the drag.
  pressAction(space);
  wait(keyloom::GestureButtonDefaults::longPressDelay() + SimulatorFinger::frameInterval);
  finger_.slide(points, 0);
  finger_.up();
  afterKey(keyInterval);
}

void Simulator::tapSuggestion(int index) {
  requireVisibleKeyboard("tap-suggestion");
  requireFingerUp("tap-suggestion");
  // The queue runs first, so suggestions from the last edit have reached the autocomplete context.
  host_->runMainQueue();
  const auto toolbar = shownToolbar();
  const std::string none = "tap-suggestion: the keyboard shows no suggestion " + std::to_string(index);
  if (!toolbar) throw SimulatorKeyError(none + " (it shows no suggestion bar now)");
  const auto suggestions = controller_->autocompleteContext()->suggestions.get();
  // The count in the message is the context's suggestion count.
  if (index >= static_cast<int>(suggestions.size())) {
    throw SimulatorKeyError(none + " (" + std::to_string(suggestions.size()) + " shown)");
  }
  // The suggestion's title in the toolbar, where the keys cannot be mistaken
  // for it, at a point a touch reaches it.
  const auto node = toolbar->findText(suggestions[static_cast<std::size_t>(index)].title);
  // `touchPoint` is given the toolbar's frame, so a title clipped out of the bar yields no point.
  const auto point = node ? finger_.touchPoint(*node, toolbar->frame) : std::nullopt;
  if (!point) throw SimulatorKeyError(none + " (suggestion " + std::to_string(index) + " is not on screen)");
  tapAt(*point, keyInterval);
}

std::shared_ptr<platform::ui::Node> Simulator::shownToolbar() const {
  auto* view = finger_.view();
  if (!view || !host_->isKeyboardVisible()) return nullptr;
  for (const auto& toolbar : view->findAllOfType<keyloom::AutocompleteToolbar>()) {
    // A bar the keyboard does not want keeps its place, fully transparent.
    bool drawn = true;
    // The toolbar and each of its ancestors are checked. A Hidden modifier or an opacity of 0 or
    // less anywhere above it makes it not drawn. The first toolbar that is drawn is returned.
    for (const platform::ui::Node* node = toolbar.get(); node; node = node->parent()) {
      if (node->modifier<platform::ui::Hidden>()) drawn = false;
      for (const auto* opacity : node->modifiersOfType<platform::ui::Opacity>()) {
        if (opacity->value <= 0) drawn = false;
      }
    }
    if (drawn) return toolbar;
  }
  return nullptr;
}

void Simulator::tapFont(int index) {
  requireVisibleKeyboard("tap-font");
  requireFingerUp("tap-font");
  auto* view = finger_.view();
  if (!view || view->findAllOfType<zandorelle::FontBar>().empty()) {
    throw SimulatorKeyError("tap-font: the keyboard has no font bar");
  }
  // The bar scrolls: a finger drags the name into view first, as a person would.
  for (int drag = 0; drag <= kMaximumFontBarDrags; ++drag) {
    // The bar is looked up again on each pass, because a drag may rebuild the tree under it. There
    // are at most `kMaximumFontBarDrags` drags, plus a final look.
    const auto bar = view->findAllOfType<zandorelle::FontBar>().front();
    const auto names = bar->findAll(platform::ui::NodeKind::text);
    if (index >= static_cast<int>(names.size())) {
      throw SimulatorKeyError("tap-font: the font bar has no font " + std::to_string(index) + " (" +
                              std::to_string(names.size()) + " fonts)");
    }
    const auto scrollViews = bar->findAll(platform::ui::NodeKind::scrollView);
    const platform::Rect visible = scrollViews.empty() ? bar->frame : scrollViews.front()->frame;
    const platform::Rect name = names[static_cast<std::size_t>(index)]->frame;
    // A name is tapped only when it lies wholly inside the visible part of the bar.
    if (name.minX() >= visible.minX() && name.maxX() <= visible.maxX()) {
      tapAtViewNode(*names[static_cast<std::size_t>(index)]);
      return;
    }
    const double reach = visible.width() / 2 - 20;
    // The drag moves the name toward the middle, limited to half the width less 20 points. For
    // example, with the visible part from 0 to 400 (middle 200) and the name's middle at 700, the
    // distance of −500 is clamped to −180.
    const double distance = std::clamp(visible.midX() - name.midX(), -reach, reach);
    finger_.down(finger_.center(*scrollViews.front()));
    finger_.slide(distance, 0);
    finger_.up();
    afterKey(keyInterval);
  }
  throw SimulatorKeyError("tap-font: font " + std::to_string(index) + " never scrolled into view");
}

void Simulator::tapMenu(const std::string& entry) {
  requireVisibleKeyboard("tap-menu");
  // The finger that held the key down for the menu lets go first.
  if (finger_.isDown()) lift();
  auto* view = finger_.view();
  if (!view || view->findAllOfType<platform::ui::MenuPresentation>().empty()) throw SimulatorKeyError("tap-menu: no menu is open (long-press a key with a menu first)");
  // The panel scrolls when its entries are taller than the keyboard: a
  // finger drags the entry into view first, as a person would.
  for (int drag = 0; drag <= kMaximumMenuDrags; ++drag) {
    const auto panel = view->findAllOfType<platform::ui::MenuPresentation>().front()->findAll(
        platform::ui::NodeKind::scrollView).front();
    std::shared_ptr<platform::ui::Node> found;
    std::string entries;
    for (const auto& text : panel->findAll(platform::ui::NodeKind::text)) {
      const std::string name = text->text().value_or("");
      // If two entries have the same text, the last one wins. Every entry's text goes into the
      // error's list.
      if (name == entry) found = text;
      entries += (entries.empty() ? "" : ", ") + name;
    }
    if (!found) throw SimulatorKeyError("tap-menu: the menu has no entry " + jsonString(entry) + " (" + entries + ")");
    const platform::Rect visible = panel->frame;
    if (found->frame.minY() >= visible.minY() && found->frame.maxY() <= visible.maxY()) {
      tapAtViewNode(*found);
      return;
    }
    const double reach = visible.height() / 2 - 10;
    // This works like the font bar, but vertically: the drag is limited to half the panel's height
    // less 10 points.
    const double distance = std::clamp(visible.midY() - found->frame.midY(), -reach, reach);
    finger_.down(finger_.center(*panel));
    finger_.slide(0, distance);
    finger_.up();
    afterKey(keyInterval);
  }
  throw SimulatorKeyError("tap-menu: the entry " + jsonString(entry) + " never scrolled into view");
}

void Simulator::tapAtViewNode(const platform::ui::Node& node) { tapAt(finger_.center(node), keyInterval); }

void Simulator::tapAt(platform::Point point, platform::TimeInterval pause) {
  finger_.down(point);
  // The finger stays down `kPressDuration`, and the rest of `pause` follows the lift, so a whole
  // tap spans `pause` from press to the next action.
  wait(kPressDuration);
  finger_.up();
  afterKey(pause - kPressDuration);
}

void Simulator::setTheme(int index) {
  if (keyboard_ != SimulatorKeyboard::zandorelle) throw SimulatorKeyError("set-theme: the standard keyboard has no themes");
  // The index is checked by `themeProblem` before anything is written.
  if (auto problem = themeProblem(index)) throw SimulatorKeyError(*problem);
  auto store = host_->appGroupStore();
  if (!store) throw SimulatorKeyError("set-theme: the host app cannot open the app-group store");
  // The host app writes it; the keyboard reads it when it next appears.
  zandorelle::storeThemeIndex(*store, index);
  host_->runMainQueue();
}

int Simulator::themeCount() const {
  // The standard keyboard reports no themes.
  return keyboard_ == SimulatorKeyboard::zandorelle ? static_cast<int>(zandorelle::themeTable().size()) : 0;
}

void Simulator::hide() {
  requireFingerUp("hide");
  // Hiding or showing twice is refused instead of ignored, so a script's mistaken assumption shows
  // up.
  if (!host_->isKeyboardVisible()) throw SimulatorKeyError("hide: the keyboard is already hidden");
  host_->hideKeyboard();
  host_->runMainQueue();
}

void Simulator::show() {
  if (host_->isKeyboardVisible()) throw SimulatorKeyError("show: the keyboard is already shown");
  host_->showKeyboard();
  host_->runMainQueue();
}

void Simulator::rotate() {
  requireFingerUp("rotate");
  // The present orientation is read from the screen's bounds, and the rotation toggles between
  // portrait and landscapeRight.
  const bool landscape = platform::Screen::main().bounds().width() > platform::Screen::main().bounds().height();
  host_->rotate(landscape ? platform::ScreenOrientation::portrait : platform::ScreenOrientation::landscapeRight);
  host_->runMainQueue();
}

void Simulator::setDark(bool dark) {
  host_->setUserInterfaceStyle(dark ? platform::UserInterfaceStyle::dark : platform::UserInterfaceStyle::light);
  host_->runMainQueue();
}

void Simulator::setFullAccess(bool granted) {
  host_->setHasFullAccess(granted);
  host_->runMainQueue();
}

void Simulator::setLocale(const std::string& identifier) {
  controller_->keyboardContext()->setLocale(platform::Locale(identifier));
  host_->runMainQueue();
}

// ---- Computer keys and the mouse

void Simulator::press(const SimulatorKey& key) {
  // The finger stays down on the key. The caller lifts it later.
  if (!host_->isKeyboardVisible()) {
    throw SimulatorKeyError("cannot press " + nameOf(key) + ": the keyboard is hidden (F6 shows it)");
  }
  requireFingerUp("press");
  finger_.down(keyPoint(key));
}

void Simulator::pressCharacter(const std::string& character) {
  if (!host_->isKeyboardVisible()) {
    throw SimulatorKeyError("cannot type " + describeCharacter(character) + ": the keyboard is hidden (F6 shows it)");
  }
  requireFingerUp("press");
  // The computer's shift and Caps Lock are applied before the keyboard type is read, so `from` is
  // the casing the press starts on.
  followComputerModifiers();
  const KeyboardType from = controller_->keyboardContext()->keyboardType.get();
  // The emoji keyboard's keys are its own: its emojis, after their category.
  if (from == KeyboardType::emojis()) {
    const auto listed = listedEmoji(character);
    if (!listed) throw SimulatorKeyError(refusal(character));
    finger_.down(emojiPoint(character, *listed));
    return;
  }
  // A small letter is the letter's key, whatever casing the keyboard shows:
  // at the start of a sentence it types a capital, as a finger would.
  const bool small = platform::text::lowercased(character) == character &&
                     platform::text::uppercased(character) != character;
  if (small) {
    if (auto key = letterKey(character)) {
      pressAction(*key);
      return;
    }
  }
  const std::string shown = letterShown(character);
  // Keyboard switches on the way are tapped, but the key that types the character is only pressed,
  // so its release comes with the computer key's release.
  for (int attempt = 0; attempt < kMaximumKeysPerCharacter; ++attempt) {
    auto step = typist_.nextStep(shown, controller_->keyboardContext()->keyboardType.get());
    const auto listed = step ? std::nullopt : listedEmoji(character);
    if (listed) {
      // The page the press started from is remembered, so `lift` or `cancelTouch` can go back to
      // it. A failure goes back at once and rethrows.
      emojiReturn_ = from;
      try {
        toEmojiKeyboard(character);
        finger_.down(emojiPoint(character, *listed));
      } catch (const SimulatorKeyError&) {
        returnFromEmoji();
        throw;
      }
      return;
    }
    if (!step) throw SimulatorKeyError(refusal(character));
    if (step->calloutEntry) {
      pickFromCallout(step->key, *step->calloutEntry, character);
      return;
    }
    if (step->types) {
      pressAction(step->key);
      return;
    }
    const KeyboardType current = controller_->keyboardContext()->keyboardType.get();
    if (step->key.isShiftAction() && current.isAlphabetic()) {
      // The other casing has it: set as the shift key sets it, so that a
      // capital typed after another is no double tap that locks capitals.
      controller_->setKeyboardType(KeyboardType::alphabetic(
          current.isAlphabeticUppercased() ? KeyboardCase::lowercased : KeyboardCase::uppercased));
      host_->runMainQueue();
      continue;
    }
    tapAction(step->key, keyInterval);
    // A switch may change the keyboard type, so the computer's casing is applied to it again
    // before the next step.
    followComputerModifiers();
  }
  throw SimulatorKeyError("cannot type " + describeCharacter(character) + ": its key was never reached");
}

std::string Simulator::letterShown(const std::string& character) const {
  // Only the extension keyboard with a one-byte character is styled: the letter as the selected
  // font draws it. Anything else is unchanged.
  if (keyboard_ != SimulatorKeyboard::zandorelle || character.size() != 1) return character;
  return zandorelle::unicode_font::styledCharacter(zandorelle::KeyboardSelection::fontIndex(), character[0]);
}

std::optional<KeyboardAction> Simulator::letterKey(const std::string& character) {
  const std::string shown = letterShown(character);
  // A key on screen that types the letter as shown is the one the layout
  // names: made again, the layout costs more than the press.
  const KeyboardAction exact = KeyboardAction::character(shown);
  // The key drawn on screen is tried first, then the layout's own key. When the font changed the
  // letter, the uppercase letter's styled form is tried last.
  if (finger_.keyCenter(exact)) return exact;
  const auto layout = currentLayout();
  if (auto key = findKey(*layout, SimulatorKey::characterKey(shown))) return key;
  // A font's letters have no casing of their own to match the other by.
  if (shown == character) return std::nullopt;
  return findKey(*layout, SimulatorKey::characterKey(letterShown(platform::text::uppercased(character))));
}

void Simulator::setComputerModifiers(bool shift, bool capsLock) {
  // As the computer types letters: shift turns Caps Lock's capitals small.
  std::optional<KeyboardCase> casing;
  // Shift with Caps Lock gives lowercase, shift alone uppercase, Caps Lock alone locked capitals,
  // and neither gives no casing of the computer's own.
  if (shift && capsLock) casing = KeyboardCase::lowercased;
  else if (shift) casing = KeyboardCase::uppercased;
  else if (capsLock) casing = KeyboardCase::capsLocked;
  // Only a change is applied, so repeated modifier events leave the keyboard's own casing alone.
  if (casing == computerCasing_) return;
  computerCasing_ = casing;
  followComputerModifiers();
}

void Simulator::followComputerModifiers() {
  // Nothing changes while a finger is down, so a held key's layout is not switched under it.
  if (finger_.isDown()) return;
  const auto& context = controller_->keyboardContext();
  const KeyboardType current = context->keyboardType.get();
  if (computerCasing_) {
    // Other keyboards (digits, emoji) have no casing; letters reached from
    // them get it then.
    if (!current.isAlphabetic()) return;
    // Capitals locked on screen type the capitals shift asks for.
    const bool shown = current.isAlphabetic(*computerCasing_) ||
                       (computerCasing_ == KeyboardCase::uppercased && current.isAlphabetic(KeyboardCase::capsLocked));
    if (!shown) {
      controller_->setKeyboardType(KeyboardType::alphabetic(*computerCasing_));
      host_->runMainQueue();
    }
    // The casing the computer set is remembered, so it can be undone when the modifiers are let
    // go.
    shownComputerCasing_ = computerCasing_;
    return;
  }
  if (!shownComputerCasing_) return;
  const KeyboardCase set = *std::exchange(shownComputerCasing_, std::nullopt);
  // Changed since (a key, the person's shift): the keyboard's own now.
  if (!current.isAlphabetic(set)) return;
  // Locked capitals are the keyboard's preference while they last.
  controller_->setKeyboardType(KeyboardType::alphabetic(KeyboardCase::lowercased));
  // Setting lowercase first ends any locked capitals, so the preferred type is worked out from an
  // unlocked keyboard.
  controller_->setKeyboardType(context->preferredKeyboardType());
  host_->runMainQueue();
}

void Simulator::breakDoubleSpace() {
  const auto behavior =
      std::dynamic_pointer_cast<keyloom::StandardKeyboardBehavior>(controller_->keyboardBehavior());
  // Putting the last space tap in the distant past means the next space is not taken as a double
  // tap. This works only with the standard behaviour class.
  if (behavior) behavior->setLastSpaceTap(platform::Date::distantPast());
}

void Simulator::touchDown(platform::Point point) {
  // The mouse takes the finger on the keyboard the person sees.
  emojiReturn_.reset();
  finger_.up();
  if (!host_->isKeyboardVisible() || !host_->keyboardFrame().contains(point)) return;
  finger_.down(point);
}

void Simulator::touchMove(platform::Point point) { finger_.moveTo(point); }

void Simulator::touchUp(platform::Point point) {
  if (!finger_.isDown()) return;
  finger_.moveTo(point);
  finger_.up();
}

std::vector<platform::ui::ShownViewHost> Simulator::shownViews() const {
  auto* view = finger_.view();
  // Nothing is drawn for the keyboard while it is hidden.
  if (!view || !host_->isKeyboardVisible()) return {};
  return {{view, host_->keyboardFrame()}};
}

void Simulator::screenshot(const std::string& path) {
  host_->runMainQueue();
  try {
    // A missing-font error passes through as it is. Other platform errors become output errors, so
    // a script run adds the step's line to them.
    platform::ui::renderHost(*host_, shownViews(), path, scale_);
  } catch (const platform::ui::MissingFontError&) {
    throw;
  } catch (const platform::Error& error) {
    throw SimulatorOutputError(std::string("screenshot: ") + error.what());
  }
}

void Simulator::type(std::string_view text) {
  requireVisibleKeyboard("type");
  requireFingerUp("type");
  // Layouts are cached only while this text is typed. Every exit path resets the cache, so later
  // steps build fresh layouts.
  typingLayouts_.emplace();
  const std::vector<std::string> characters = platform::text::graphemes(text);
  std::size_t index = 0;
  try {
    for (; index < characters.size(); ++index) typeCharacter(characters[index]);
  } catch (const SimulatorKeyError& error) {
    typingLayouts_.reset();
    // Characters before the failing one stay typed. The message adds the failing character's place
    // and, for a styled font, a hint.
    throw SimulatorKeyError(error.what() + whereInText(characters, index) + fontHint(text, characters[index]));
  } catch (...) {
    typingLayouts_.reset();
    throw;
  }
  typingLayouts_.reset();
}

std::string Simulator::fontHint(std::string_view text, const std::string& refused) {
  if (keyboard_ != SimulatorKeyboard::zandorelle) return {};
  const int font = zandorelle::KeyboardSelection::fontIndex();
  // Only a font index from 1 to below `count` counts as styled.
  if (font <= 0 || font >= zandorelle::unicode_font::count) return {};
  const std::string styled = zandorelle::unicode_font::styledText(font, text);
  // When styling the whole text changes it, the hint suggests typing the styled form. Otherwise it
  // suggests the plain font only if the plain font could type the refused character.
  if (styled != text) return fontShown(font) + "type " + jsonString(styled) + ", or tap-font 0 first";
  return fontInTheWay(refused) ? fontShown(font) + "tap-font 0 first" : "";
}

std::optional<int> Simulator::fontInTheWay(const std::string& character) {
  if (keyboard_ != SimulatorKeyboard::zandorelle) return std::nullopt;
  const int font = zandorelle::KeyboardSelection::fontIndex();
  if (font <= 0 || font >= zandorelle::unicode_font::count) return std::nullopt;
  // The layouts read the font as they are built: these are the plain font's.
  zandorelle::KeyboardSelection::setFontIndex(0);
  bool plain = false;
  try {
    plain = typist_.nextStep(character, KeyboardType::alphabetic(KeyboardCase::lowercased)).has_value();
  } catch (...) {
    zandorelle::KeyboardSelection::setFontIndex(font);
    throw;
  }
  zandorelle::KeyboardSelection::setFontIndex(font);
  return plain ? std::optional<int>(font) : std::nullopt;
}

std::string Simulator::refusal(const std::string& character) {
  const std::string refused = "cannot type " + describeCharacter(character) + ": ";
  // On the emoji keyboard, a character the lowercase letters could type gets the advice to go back
  // through ABC.
  if (onEmojiKeyboard() &&
      typist_.nextStep(letterShown(character), KeyboardType::alphabetic(KeyboardCase::lowercased))) {
    return refused + "the emoji keyboard has no key for it (click ABC, then type it again)";
  }
  std::string why = refused + "no key or callout has it";
  if (const auto font = fontInTheWay(character)) {
    why += fontShown(*font) + "click the plain \"Font\" at the start of the font bar to type it";
  }
  return why;
}

void Simulator::typeCharacter(const std::string& character) {
  // A space right after another space first waits out the double-space window, so it is typed as a
  // space.
  if (character == " ") waitForLiteralSpace();
  // Each switch or shift tapped uses one attempt, and up to 8 keys lead to the character. For
  // example, a digit from the letters may first tap the key to the numbers, then the digit.
  for (int attempt = 0; attempt < kMaximumKeysPerCharacter; ++attempt) {
    const KeyboardType current = controller_->keyboardContext()->keyboardType.get();
    if (current == KeyboardType::emojis()) {
      if (auto listed = listedEmoji(character)) {
        // On the emoji keyboard, a listed emoji is tapped in its category. Anything else goes back
        // through ABC and tries again.
        tapAt(emojiPoint(character, *listed), keyInterval);
        return;
      }
      // The emoji keyboard has no layout of keys; its ABC key leads back to them.
      const auto abc = emojiAbcKey();
      if (!abc) {
        throw SimulatorKeyError("cannot type " + describeCharacter(character) +
                                ": the emoji keyboard shows no ABC key");
      }
      tapAtViewNode(*abc);
      continue;
    }
    auto step = typist_.nextStep(character, current);
    if (!step) {
      // A character no key or callout types, but that the emoji keyboard lists, switches there and
      // retries on the next pass.
      if (listedEmoji(character)) {
        toEmojiKeyboard(character);
        continue;
      }
      throw SimulatorKeyError("cannot type " + describeCharacter(character) + ": no key or callout has it");
    }
    if (step->calloutEntry) {
      pickFromCallout(step->key, *step->calloutEntry, character);
      return;
    }
    tapAction(step->key, keyInterval);
    // Only a key that types the character ends the loop. A switch or shift goes round again on the
    // new keyboard type.
    if (step->types) return;
  }
  throw SimulatorKeyError("cannot type " + describeCharacter(character) + ": its key was never reached");
}

std::shared_ptr<platform::ui::Node> Simulator::emojiAbcKey() const {
  auto* view = finger_.view();
  return view ? view->findByAccessibilityIdentifier("emoji.abc") : nullptr;
}

bool Simulator::onEmojiKeyboard() const {
  return controller_->keyboardContext()->keyboardType.get() == KeyboardType::emojis();
}

void Simulator::toEmojiKeyboard(const std::string& character) {
  // Keys toward the emoji keyboard are tapped one per attempt, up to 8. No key toward it means the
  // keyboard shows the globe instead.
  for (int attempt = 0; attempt < kMaximumKeysPerCharacter && !onEmojiKeyboard(); ++attempt) {
    auto key = typist_.nextKeyToward(KeyboardType::emojis(), controller_->keyboardContext()->keyboardType.get());
    if (!key) {
      throw SimulatorKeyError(
          "cannot type " + describeCharacter(character) +
          ": the keyboard shows no emoji key (a pad, or a device with a home button, shows the globe)");
    }
    tapAction(*key, keyInterval);
  }
  if (!onEmojiKeyboard()) {
    throw SimulatorKeyError("cannot type " + describeCharacter(character) + ": the emoji keyboard was never reached");
  }
}

platform::Point Simulator::emojiPoint(const std::string& character, const ListedEmoji& listed) {
  auto* view = finger_.view();
  auto categoryButton = view ? view->findAttached(listed.category) : nullptr;
  if (!categoryButton) {
    throw SimulatorKeyError("cannot type " + describeCharacter(character) + ": the emoji keyboard shows no " +
                            std::string(keyloom::title(listed.category)) + " category");
  }
  // The category is tapped even when it is already shown, so the grid is sure to list it before
  // its cell is looked for.
  tapAtViewNode(*categoryButton);
  return emojiCellPoint(listed.emoji, listed.category, "cannot type " + describeCharacter(character) + ": ");
}

void Simulator::returnFromEmoji() {
  // The remembered page is used up even when the return does not happen. The return is skipped
  // while a finger is down, the keyboard is hidden, or another keyboard is already shown.
  const auto page = std::exchange(emojiReturn_, std::nullopt);
  if (!page || finger_.isDown() || !host_->isKeyboardVisible() || !onEmojiKeyboard()) return;
  const auto abc = emojiAbcKey();
  if (!abc) return;
  tapAtViewNode(*abc);
  for (int attempt = 0; attempt < kMaximumKeysPerCharacter; ++attempt) {
    const auto key = typist_.nextKeyToward(*page, controller_->keyboardContext()->keyboardType.get());
    // The way back stops quietly at the first key that is missing or not on screen.
    if (!key || !finger_.keyCenter(*key)) break;
    tapAction(*key, keyInterval);
  }
  followComputerModifiers();
}

platform::Point Simulator::emojiCellPoint(const keyloom::Emoji& emoji, keyloom::EmojiCategory category,
                                          const std::string& failure) {
  auto* view = finger_.view();
  // The grid scrolls sideways: a finger drags it until the emoji is in view.
  for (int drag = 0; view && drag <= kMaximumEmojiDrags; ++drag) {
    std::shared_ptr<platform::ui::Node> grid;
    // The last scroll view holding an emoji grid is used as the grid.
    for (const auto& scroll : view->findAll(platform::ui::NodeKind::scrollView)) {
      if (!scroll->findAllOfType<keyloom::EmojiKeyboard>().empty()) grid = scroll;
    }
    if (!grid) throw SimulatorKeyError(failure + "the emoji keyboard shows no emojis");
    const platform::Rect visible = grid->frame;
    const auto cell = grid->findAttached(emoji.id());
    const auto point = cell ? finger_.touchPoint(*cell, visible) : std::nullopt;
    // A cell is returned only when its whole width lies inside the visible grid, so a touch cannot
    // land on a cell that is partly clipped.
    if (point && cell->frame.minX() >= visible.minX() && cell->frame.maxX() <= visible.maxX()) return *point;
    // Toward the cell; the grid makes only the cells in view, but knows
    // where each of the others goes. Else on toward the end of the category.
    std::optional<platform::Rect> slot;
    if (cell) {
      slot = cell->frame;
    } else if (const auto cells = grid->find([](const platform::ui::Node& node) { return node.cellCount() > 0; })) {
      // A cell not in view is found through the grid's record of where each cell goes.
      if (const auto index = cells->cellIndex(emoji.id())) slot = cells->cellSlot(*index);
    }
    const double reach = visible.width() / 2 - 20;
    // With no slot at all, each drag moves the content by the full reach toward the end of the
    // category. When a drag moves nothing, the end has been reached and the search stops.
    const double distance = slot ? std::clamp(visible.midX() - slot->midX(), -reach, reach) : -reach;
    const platform::Point offset = grid->scrollOffset;
    // Where the grid takes the touch: on a cell, not in a gap between cells.
    const auto start = finger_.touchPoint(*grid, visible);
    if (!start) break;
    finger_.down(*start);
    finger_.slide(distance, 0);
    finger_.up();
    afterKey(keyInterval);
    if (!slot && grid->scrollOffset == offset) break;
  }
  throw SimulatorKeyError(failure + "it never scrolled into view in the " +
                          std::string(keyloom::title(category)) + " category");
}

void Simulator::waitForLiteralSpace() {
  const auto proxy = controller_->keyboardContext()->textDocumentProxy.get();
  const std::string before = proxy ? proxy->documentContextBeforeInput().value_or("") : "";
  // The wait applies only when the text before the cursor ends in a space.
  if (before.empty() || before.back() != ' ') return;
  const auto behavior =
      std::dynamic_pointer_cast<keyloom::StandardKeyboardBehavior>(controller_->keyboardBehavior());
  if (!behavior) return;
  const double since = platform::Date::now().timeIntervalSince(behavior->lastSpaceTap());
  // Only the rest of the end-of-sentence window is waited out. For a threshold t and 0.2 s since
  // the last space, it waits t − 0.2 s, so the next space is not taken as the double space that
  // ends a sentence.
  if (since < behavior->endSentenceThreshold()) wait(behavior->endSentenceThreshold() - since);
}

std::shared_ptr<keyloom::KeyboardLayout> Simulator::currentLayout() {
  // The layout is built each call from the live context, so it matches what is shown now.
  return controller_->keyboardLayoutProvider()->keyboardLayout(*controller_->keyboardContext());
}

std::shared_ptr<keyloom::KeyboardLayout> Simulator::layout(const KeyboardType& type) {
  // Outside `type`, every lookup builds a fresh layout.
  if (!typingLayouts_) return probeLayout(type);
  const KeyboardContext* context = controller_->keyboardContext().get();
  // A new context drops the cache and subscribes to its changes. Any change clears the cache, so a
  // cached layout never outlives the state it was built from.
  if (typingLayouts_->context != context) {
    typingLayouts_->layouts.clear();
    typingLayouts_->context = context;
    typingLayouts_->subscription = context->objectWillChange().sink([this] { typingLayouts_->layouts.clear(); });
  }
  // Each keyboard type is looked up by a linear search. A typing run asks for only a few types.
  for (const auto& [known, layout] : typingLayouts_->layouts) {
    if (known == type) return layout;
  }
  auto layout = probeLayout(type);
  typingLayouts_->layouts.emplace_back(type, layout);
  return layout;
}

std::shared_ptr<keyloom::KeyboardLayout> Simulator::probeLayout(const KeyboardType& type) {
  // A copy of the keyboard's state in another keyboard type, so looking
  // ahead publishes nothing on the keyboard's own context.
  const auto& context = *controller_->keyboardContext();
  auto probeContext = std::make_shared<KeyboardContext>();
  KeyboardContext& probe = *probeContext;
  probe.deviceType = context.deviceType.get();
  probe.interfaceOrientation = context.interfaceOrientation.get();
  probe.screenSize = context.screenSize.get();
  probe.locale = context.locale.get();
  probe.locales = context.locales.get();
  probe.needsInputModeSwitchKey = context.needsInputModeSwitchKey.get();
  probe.keyboardDictationReplacement = context.keyboardDictationReplacement.get();
  probe.mainTextDocumentProxy = context.mainTextDocumentProxy.get();
  probe.textDocumentProxy = context.textDocumentProxy.get();
  // Only the fields copied above follow the keyboard. Every other field keeps the default of a
  // fresh context, and `keyboardType` is the one being probed.
  probe.keyboardType = type;
  return controller_->keyboardLayoutProvider()->keyboardLayout(probe);
}

SimulatorReport Simulator::report(bool withLayout) {
  // The queue runs first, so the report shows the state after all queued work.
  host_->runMainQueue();
  const auto& context = *controller_->keyboardContext();
  SimulatorReport report;
  report.text = host_->textField().text();
  report.cursor = host_->textField().cursorOffset();
  report.keyboard = describeKeyboard(context.keyboardType.get());
  report.locale = context.locale->identifier();
  if (withLayout) report.layout = reportRows(*currentLayout());
  // The suggestions as shown: none without a suggestion toolbar on screen,
  // nor while it is transparent.
  if (shownToolbar()) {
    for (const auto& suggestion : controller_->autocompleteContext()->suggestions.get()) {
      report.suggestions.push_back(suggestion.title);
    }
  }
  for (const auto& action : controller_->calloutContext()->action()->actions.get()) {
    report.callout.push_back(describe(action));
  }
  const auto& records = host_->records();
  // Input-mode switches count both the times the host advanced to the next input mode and the
  // times it was asked for the list of input modes.
  report.inputModeSwitches = records.inputModeAdvances + static_cast<int>(records.inputModeListCalls.size());
  // Theme and font are reported only for the extension keyboard.
  if (keyboard_ == SimulatorKeyboard::zandorelle) {
    report.theme = zandorelle::KeyboardSelection::themeIndex();
    report.font = zandorelle::KeyboardSelection::fontIndex();
  }
  return report;
}

}  // namespace keyboard_simulator
