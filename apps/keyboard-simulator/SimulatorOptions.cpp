/*
 * Turns the simulator's command line into a SimulatorOptions value and answers a few questions
 * about the result. parseSimulatorOptions walks the arguments with an ArgumentReader and checks
 * each value as it comes. The first bad value stops parsing with a SimulatorUsageError whose
 * message names the option and quotes the value. Small helpers match enum names regardless of case
 * and check locale identifiers against the keyboard's own table. The parsed options then feed
 * opensWindow, windowOptions and fieldTraits, and usageText holds the help text that describes the
 * same options.
 */
#include "apps/keyboard-simulator/SimulatorOptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "apps/keyboard-simulator/script/SimulatorScriptFile.h"
#include "keyloom/state/KeyboardLocale.h"
#include "platform/foundation/Text.h"
#include "platform/ui/PngFile.h"

namespace keyboard_simulator {

namespace {

// The sizes are compared first, so the three-iterator std::equal never reads past the end of b.
// Each byte goes through unsigned char before tolower because a negative char, such as a UTF-8
// lead byte, is undefined input for tolower. The comparison is byte by byte, so only single-byte
// letters fold: "Email" matches "email".
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Scans the table in order and returns the first entry whose name matches regardless of case. It
// returns nullopt when nothing matches, and every caller turns that into a usage error.
template <class E, std::size_t N>
std::optional<E> caseNamed(const std::array<platform::EnumCase<E>, N>& cases, std::string_view name) {
  for (const auto& entry : cases) {
    if (equalsIgnoringCase(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

// Shown in messages: quoted, so empty or blank values are visible.
std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Letters, digits, "_" and "-" only: enough for every locale identifier, and
// keeps stray text out of the keyboard's locale.
bool isLocaleIdentifier(std::string_view identifier) {
  // An empty identifier is refused, and so is one longer than 64 bytes. Each byte is cast to
  // unsigned char for isalnum, so a non-ASCII byte is refused rather than being undefined input.
  return !identifier.empty() && identifier.size() <= 64 && std::all_of(identifier.begin(), identifier.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

// Joins the table's names with single spaces and no leading space. Names "en", "de" and "fr" give
// "en de fr". The result is only used to list the choices after an unknown locale.
std::string knownLocales() {
  std::string list;
  for (const auto name : keyloom::RawValueTable<keyloom::KeyboardLocale>::names) {
    list += (list.empty() ? "" : " ") + std::string(name);
  }
  return list;
}

// The shape is checked before the table lookup, so each kind of mistake gets its own message. "en
// US" fails the shape check because of the space. "klingon" passes the shape check and then fails
// the lookup with the count of known locales and the full list. The option name is passed in only
// so the message can start with it.
std::string checkedLocale(std::string_view option, std::string_view identifier) {
  if (!isLocaleIdentifier(identifier)) {
    throw SimulatorUsageError(std::string(option) + ": " + quoted(identifier) +
                              " is not a locale identifier (letters, digits, '_' and '-', like en or de_CH)");
  }
  if (!keyloom::keyboardLocale(identifier)) {
    throw SimulatorUsageError(std::string(option) + ": " + quoted(identifier) + " is not one of the " +
                              std::to_string(keyloom::RawValueTable<keyloom::KeyboardLocale>::names.size()) +
                              " locales the keyboard knows: " + knownLocales());
  }
  return std::string(identifier);
}

// Walks the list comma by comma and keeps the order and any duplicates. For "en,de,fr": start 0
// finds the comma at 2 and takes "en"; start 3 finds the comma at 5 and takes "de"; start 6 finds
// no comma and takes the rest, "fr", then stops. An empty list, a doubled comma or a trailing
// comma each yields an empty part, which checkedLocale refuses.
std::vector<std::string> splitLocales(std::string_view option, std::string_view list) {
  std::vector<std::string> locales;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    // When there is no further comma, npos as the length takes everything from start to the end.
    const std::string_view part = list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
    locales.push_back(checkedLocale(option, part));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return locales;
}

// Only the encoding is checked. Any valid UTF-8, including control characters such as a tab,
// passes here and is returned unchanged.
std::string checkedText(std::string_view option, const std::string& text) {
  if (!platform::text::isValidUtf8(text)) throw SimulatorUsageError(std::string(option) + ": the text is not valid UTF-8");
  return text;
}

}  // namespace

// The short aliases are tried before the table, so "email" gives emailAddress and "search" gives
// webSearch. The table's own case names, such as "emailAddress", are still accepted in any letter
// case.
std::optional<platform::KeyboardType> keyboardTypeNamed(std::string_view name) {
  if (equalsIgnoringCase(name, "email")) return platform::KeyboardType::emailAddress;
  if (equalsIgnoringCase(name, "search")) return platform::KeyboardType::webSearch;
  return caseNamed(platform::kKeyboardTypeCases, name);
}

// "return" is an extra alias for the default return key; every other name comes from the table.
std::optional<platform::ReturnKeyType> returnKeyTypeNamed(std::string_view name) {
  if (equalsIgnoringCase(name, "return")) return platform::ReturnKeyType::default_;
  return caseNamed(platform::kReturnKeyTypeCases, name);
}

// "all" is an alias for allCharacters. The other names, such as none, words and sentences, are
// looked up in the table.
std::optional<platform::AutocapitalizationType> autocapitalizationNamed(std::string_view name) {
  if (equalsIgnoringCase(name, "all")) return platform::AutocapitalizationType::allCharacters;
  return caseNamed(platform::kAutocapitalizationTypeCases, name);
}

// An explicit --window or --no-window decides on its own and never consults the display. Without
// one, asking for any result (inputs, a screenshot, JSON or the layout) keeps the window closed,
// except in the demonstration, which asks for results but still prefers a window. displayAvailable
// is called last, so the display is probed only when a window is otherwise wanted.
bool opensWindow(const SimulatorOptions& options, const std::function<bool()>& displayAvailable) {
  if (options.window) return *options.window;
  const bool asksForResult =
      !options.inputs.empty() || options.screenshot || options.json || options.printLayout;
  return (options.demonstration || !asksForResult) && displayAvailable();
}

// The options are taken by value and a changed copy is returned. For the demonstration, the typed
// sentence and the layout printout are dropped, so the window starts without them. All other
// options pass through unchanged.
SimulatorOptions windowOptions(SimulatorOptions options) {
  if (options.demonstration) {
    options.inputs.clear();
    options.printLayout = false;
  }
  return options;
}

// Only the three traits the options carry are set. The rest of TextInputTraits keeps its
// default-constructed values.
platform::TextInputTraits fieldTraits(const SimulatorOptions& options) {
  platform::TextInputTraits traits;
  traits.autocapitalizationType = options.autocapitalization;
  traits.keyboardType = options.keyboardType;
  traits.returnKeyType = options.returnKeyType;
  return traits;
}

std::string demonstrationText() { return "Hello there. This is Keyloom typing on a simulated phone, 24/7."; }

// No arguments at all is the only way into the demonstration. An argument list holding just
// "--json" takes the normal path and types nothing.
SimulatorOptions parseSimulatorOptions(const std::vector<std::string>& arguments) {
  SimulatorOptions options;
  if (arguments.empty()) {
    options.demonstration = true;
    options.printLayout = true;
    options.inputs.push_back({SimulatorInput::Kind::typeText, demonstrationText()});
    return options;
  }

  // This flag records whether --locale was given explicitly. Without it, the first entry of
  // --locales becomes the locale, whatever the order of the two options. "--locale fr --locales
  // en,de" keeps fr, and "--locales en,de" alone gives en.
  bool localeGiven = false;
  keyloom_apps::ArgumentReader reader(arguments);
  // A repeated single-valued option overwrites the earlier one. --type and --script append to
  // inputs instead, so typing follows their order on the command line.
  while (reader.next()) {
    const std::string& argument = reader.argument();
    const std::string& name = reader.name();

    if (name == "--help" || name == "-h") {
      reader.noValue();
      options.help = true;
    } else if (name == "--keyboard") {
      const std::string keyboard = reader.value();
      // Keyboard, device, orientation and space-long-press names are compared exactly, unlike the
      // text-field trait names, so "Standard" is refused.
      if (keyboard == "zandorelle") {
        options.keyboard = SimulatorKeyboard::zandorelle;
      } else if (keyboard == "standard") {
        options.keyboard = SimulatorKeyboard::standard;
      } else {
        throw SimulatorUsageError("--keyboard: " + quoted(keyboard) + " is not zandorelle or standard");
      }
    } else if (name == "--word-list") {
      const std::string path = reader.value();
      // Only the path is stored here; the file is neither opened nor read while parsing.
      if (path.empty()) throw SimulatorUsageError("--word-list needs a file name");
      options.wordList = path;
    } else if (name == "--device") {
      const std::string device = reader.value();
      if (device == "phone") {
        options.device = keyloom::DeviceType::phone;
      } else if (device == "pad") {
        options.device = keyloom::DeviceType::pad;
      } else {
        throw SimulatorUsageError("--device: " + quoted(device) + " is not phone or pad");
      }
    } else if (name == "--home-button") {
      reader.noValue();
      options.homeButton = true;
    } else if (name == "--orientation") {
      const std::string orientation = reader.value();
      if (orientation == "portrait") {
        options.orientation = keyloom::InterfaceOrientation::portrait;
      } else if (orientation == "landscape") {
        options.orientation = keyloom::InterfaceOrientation::landscape;
      } else {
        throw SimulatorUsageError("--orientation: " + quoted(orientation) + " is not portrait or landscape");
      }
    } else if (name == "--locale") {
      options.locale = checkedLocale(name, reader.value());
      localeGiven = true;
    } else if (name == "--locales") {
      // A later --locales replaces the whole earlier list rather than adding to it.
      options.locales = splitLocales(name, reader.value());
    } else if (name == "--space-long-press") {
      const std::string behavior = reader.value();
      if (behavior == "cursor") {
        options.spaceLongPress = keyloom::SpaceLongPressBehavior::moveInputCursor;
      } else if (behavior == "menu") {
        options.spaceLongPress = keyloom::SpaceLongPressBehavior::openLocaleContextMenu;
      } else {
        throw SimulatorUsageError("--space-long-press: " + quoted(behavior) + " is not cursor or menu");
      }
    } else if (name == "--text") {
      options.text = checkedText(name, reader.value());
    } else if (name == "--keyboard-type") {
      const std::string type = reader.value();
      options.keyboardType = keyboardTypeNamed(type);
      // The lookup result is stored before it is checked. The throw discards the whole options
      // value, so the empty optional never escapes.
      if (!options.keyboardType) {
        throw SimulatorUsageError("--keyboard-type: " + quoted(type) +
                                  " is not a keyboard type (default, email, url, numberPad, ...)");
      }
    } else if (name == "--return-key") {
      const std::string key = reader.value();
      options.returnKeyType = returnKeyTypeNamed(key);
      if (!options.returnKeyType) {
        throw SimulatorUsageError("--return-key: " + quoted(key) +
                                  " is not a return key type (default, go, search, send, done, ...)");
      }
    } else if (name == "--autocapitalization") {
      const std::string kind = reader.value();
      auto autocapitalization = autocapitalizationNamed(kind);
      if (!autocapitalization) {
        throw SimulatorUsageError("--autocapitalization: " + quoted(kind) + " is not none, words, sentences or all");
      }
      // Unlike the keyboard and return-key types, autocapitalization is stored as a plain value,
      // so the optional is unwrapped only after the check.
      options.autocapitalization = *autocapitalization;
    } else if (name == "--type") {
      options.inputs.push_back({SimulatorInput::Kind::typeText, checkedText(name, reader.value())});
    } else if (name == "--script") {
      const std::string path = reader.value();
      if (path.empty()) throw SimulatorUsageError("--script needs a file name, or - for standard input");
      // "-" is kept as it is and means standard input, as the help text says. Neither the file nor
      // standard input is read here.
      options.inputs.push_back({SimulatorInput::Kind::scriptFile, path});
    } else if (name == "--screenshot") {
      const std::string path = reader.value();
      if (path.empty()) throw SimulatorUsageError("--screenshot needs a file name, or - for standard output");
      // The picture name is checked while parsing, so a name such as x.jpg is refused before
      // anything is typed or rendered.
      if (auto problem = platform::ui::pictureNameProblem(path)) {
        throw SimulatorUsageError("--screenshot " + path + ": " + *problem);
      }
      options.screenshot = picturePath(path);
    } else if (name == "--scale") {
      const std::string text = reader.value();
      double scale = 0;
      // from_chars must use up the whole text, so "2x" is refused. The range test is written as a
      // negation so that NaN, which fails every comparison, is refused as well as "0" or "9".
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
      if (error != std::errc() || end != text.data() + text.size() || !(scale >= 0.25 && scale <= 8)) {
        throw SimulatorUsageError("--scale: " + quoted(text) + " is not a number from 0.25 to 8");
      }
      options.scale = scale;
    } else if (name == "--window" || name == "--no-window") {
      reader.noValue();
      // Either flag sets the optional to a definite value. Leaving it unset lets opensWindow
      // decide from the other options and the display.
      options.window = name == "--window";
    } else if (name == "--print-layout") {
      reader.noValue();
      options.printLayout = true;
    } else if (name == "--json") {
      reader.noValue();
      options.json = true;
    } else if (argument.rfind("-", 0) == 0 && argument != "-") {
      throw SimulatorUsageError("unknown option " + quoted(name));
    } else {
      throw SimulatorUsageError("unexpected argument " + quoted(argument) + " (text to type goes after --type)");
    }
  }
  // This runs only after every argument has been read, which is what makes the choice independent
  // of the order of --locale and --locales.
  if (!localeGiven && !options.locales.empty()) options.locale = options.locales.front();
  return options;
}

std::string usageText() {
  // Every line of this text is kept within 80 terminal columns, counting each UTF-8 character as
  // one column, which the program's help test checks.
  return R"(usage: keyboard-simulator [options]

Shows the keyboard in a simulated host app and types into its text field by
pressing the keys of the current layout. With a display it opens the keyboard
in a window, with an empty text field (or --text), unless the command line
asks for a result (--type, --script, --screenshot, --json, --print-layout) or
says --no-window. With no options and no display it types a demonstration
sentence and prints the result and the layout.

The keyboard:
  --keyboard zandorelle|standard       Zandorelle Keyboard (default), or the
                                       library's own standard keyboard
  --word-list FILE                     suggests words from FILE (one a line)
                                       with the word-list provider; the
                                       standard keyboard shows them
The device:
  --device phone|pad                   (default phone)
  --orientation portrait|landscape     (default portrait)
  --home-button                        a device with a home button: the
                                       keyboard shows the globe; without one
                                       (the default) the platform shows its
                                       own below the keyboard, and the
                                       keyboard the emoji key in its place
  --locale ID                          the keyboard's locale (default en), one
                                       of the 61 locales: a wrong ID prints
                                       them all. Each has the English letter
                                       keys and callouts, with its own
                                       captions
  --locales ID,ID,...                  the locales the keyboard offers
  --space-long-press cursor|menu       what holding the space bar does: moves
                                       the cursor as it slides (default), or
                                       opens the menu of the --locales, named
                                       each in its own language
The host's text field:
  --text TEXT                          initial text, the cursor at its end
  --keyboard-type NAME                 default, email, url, numberPad, ...
  --return-key NAME                    default, go, search, send, done, ...
  --autocapitalization none|words|sentences|all
                                       (default sentences)
Typing, in the order given:
  --type TEXT                          types TEXT key by key, exactly (it
                                       waits between two spaces, so they do
                                       not end a sentence); emojis through
                                       the emoji keyboard, each as its key
                                       lists it, with or without U+FE0F
  --script FILE                        runs FILE, or standard input for -
Output:
  --screenshot FILE.png                renders the screen when done: the host's
                                       text field and the keyboard; - writes
                                       it to standard output, and the result
                                       to standard error
  --scale N                            pixels a point, 0.25 to 8 (default: the
                                       device's; in a window: what fits)
  --print-layout                       adds the rows of the current layout
  --json                               prints one JSON object
  --help                               shows this text
The window:
  --window                             shows the keyboard in a desktop window
                                       even with --type, --script and the
                                       like: they run in it first, and with
                                       --screenshot the window closes once it
                                       has taken a picture of itself
  --no-window                          never opens a window
  In the window the mouse is a finger (press, hold, slide); the computer's
  keys press the matching on-screen keys. F1 switches phone and pad, F2
  rotates, F3 cycles the locales, F4 the themes, F5 dark mode, F6 hides or
  shows the keyboard; Ctrl+Q or closing the window quits. The window keeps
  to the display: it takes the scale that fits (unless --scale) at start and
  after each change of device, orientation or display, below 1 where the
  display is small. It prints the result when it closes, and when the display
  goes away (then with exit code 1).

A script has one step a line ('#' starts a comment line):
  tap KEY                    taps a key
  double-tap KEY             taps it twice quickly
  hold KEY SECONDS           holds a key down, then lifts
  long-press KEY SECONDS     holds a key down and keeps the finger there
  slide DX DY                moves the finger that is down by DX, DY points
  lift                       lifts the finger that is down
  drag-space POINTS          drags the space bar sideways (moves the cursor)
  wait SECONDS               lets time pass
  type TEXT                  types TEXT key by key
  tap-suggestion N           taps the Nth suggestion shown, from 0
  tap-menu NAME              taps the entry NAME of the open menu (after
                             long-press space 1 with --space-long-press
                             menu: tap-menu Deutsch), lifting the finger
                             that opened it first
  tap-font N                 taps the Nth font of the font bar, from 0; the
                             letter keys then type that font's letters, so
                             type them as the keys show them: after
                             tap-font 1 (Fraktur), "type ℌ𝔢𝔩𝔩𝔬", not
                             "type Hello" (or tap-font 0 first)
  set-theme N                the host app stores theme N, 0 to 16 (it starts
                             on 0), or -1: no theme, the plain keyboard;
                             the keyboard shows it when it next appears
  hide | show                hides or shows the keyboard
  rotate                     turns the device (portrait and landscape)
  dark | light               switches dark mode
  full-access on|off         grants or takes away full access
  screenshot FILE.png        renders the screen now (- as above)
KEY is a character or one of space, backspace, shift, return, emoji, globe,
123, #+=, ABC. The emoji keyboard has ABC, backspace, a key for each category
(frequent, smileys, animals, foods, activities, travels, objects, symbols,
flags) and the emojis of the category shown, each found with or without
U+FE0F (the finger drags the grid to it first). TEXT runs to the end of the
line, or is a JSON string in double quotes ("a\n b"). Time passes only by
waits, holds and 0.15 s after each key: two taps of space end a sentence
("tap space" twice, "double-tap space").
Lines may end in LF, CR LF or CR; a UTF-8 byte-order mark is skipped.

Exit codes: 0 done, 2 bad options, bad script, or a key, character or step
the keyboard cannot do (with the script's line number), 1 any other failure
(the result could not be written, --window without a display, the window's
display went away).
)";
}

}  // namespace keyboard_simulator
