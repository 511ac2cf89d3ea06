/*
 * Parses the simulator's line-based script language into a `SimulatorScript`, one step per
 * non-blank, non-comment line. `parseSimulatorScript` splits the source on any line ending and
 * hands each line to `parseSimulatorStep`. That function dispatches on the line's first word to
 * small argument helpers that trim, convert and range-check. Every problem is thrown as a
 * `SimulatorScriptError`, and the script parser rethrows it prefixed with the line number, so the
 * first bad line stops the whole parse. The stream overload reads all of its input and then parses
 * the text in the same way.
 */
#include "apps/keyboard-simulator/script/SimulatorScript.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "apps/keyboard-simulator/script/SimulatorScriptFile.h"
#include "keyboard-extension/ThemePalette.h"
#include "platform/foundation/Text.h"
#include "platform/ui/PngFile.h"

namespace keyboard_simulator {

namespace {

// Only space and tab count as blanks; any other whitespace stays part of a step name or argument.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

SimulatorKey keyArgument(std::string_view step, std::string_view argument) {
  const std::string_view name = trimmed(argument);
  if (name.empty()) throw SimulatorScriptError(std::string(step) + " needs a key");
  auto key = simulatorKeyNamed(name);
  if (!key) {
    throw SimulatorScriptError(quoted(name) +
                               " is not a key (a character, or space, backspace, shift, return, emoji, globe, 123, "
                               "#+=, ABC, or an emoji category: frequent, smileys, animals, foods, activities, "
                               "travels, objects, symbols, flags)");
  }
  return *key;
}

// `from_chars` must consume the whole text, so "1.5s" is rejected at the 's' and "+1" is rejected
// at the '+'. "inf" and "nan" do parse, but the finiteness check rejects them. The bounds 0 and
// `kMaximumStepSeconds` are both accepted.
platform::TimeInterval secondsArgument(std::string_view step, std::string_view argument) {
  const std::string_view text = trimmed(argument);
  if (text.empty()) throw SimulatorScriptError(std::string(step) + " needs a number of seconds");
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds)) {
    throw SimulatorScriptError(quoted(text) + " is not a number of seconds");
  }
  if (seconds < 0 || seconds > kMaximumStepSeconds) {
    std::ostringstream message;
    message << std::string(step) << ": seconds must be from 0 to " << kMaximumStepSeconds;
    throw SimulatorScriptError(message.str());
  }
  return seconds;
}

// Negative values are allowed; the bound is symmetric around zero and inclusive at both ends.
double pointsArgument(std::string_view step, std::string_view argument) {
  const std::string_view text = trimmed(argument);
  if (text.empty()) throw SimulatorScriptError(std::string(step) + " needs a number of points");
  double points = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), points);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(points)) {
    throw SimulatorScriptError(quoted(text) + " is not a number of points");
  }
  if (std::abs(points) > kMaximumStepPoints) {
    std::ostringstream message;
    message << std::string(step) << ": points must be from -" << kMaximumStepPoints << " to " << kMaximumStepPoints;
    throw SimulatorScriptError(message.str());
  }
  return points;
}

// Range is not checked here. Text beyond `int`'s range fails with `result_out_of_range`, and "3.0"
// stops at the '.' and is rejected.
int integerArgument(std::string_view step, std::string_view argument) {
  const std::string_view text = trimmed(argument);
  if (text.empty()) throw SimulatorScriptError(std::string(step) + " needs an index");
  int index = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw SimulatorScriptError(quoted(text) + " is not an index");
  }
  return index;
}

// Both `lowest` and `kMaximumStepIndex` are accepted values.
int indexArgument(std::string_view step, std::string_view argument, int lowest) {
  const int index = integerArgument(step, argument);
  if (index < lowest || index > kMaximumStepIndex) {
    throw SimulatorScriptError(std::string(step) + ": the index must be from " + std::to_string(lowest) + " to " +
                               std::to_string(kMaximumStepIndex));
  }
  return index;
}

void noArgument(std::string_view step, std::string_view argument) {
  if (!trimmed(argument).empty()) throw SimulatorScriptError(std::string(step) + " takes no argument");
}

// The argument split at its last blank: "KEY SECONDS", "DX DY".
std::pair<std::string_view, std::string_view> splitLast(std::string_view step, std::string_view argument,
                                                        const std::string& usage) {
  // For "a 0.5", the backwards scan stops just after the blank, which gives ("a ", "0.5"). The
  // trailing blank left on the first part is trimmed away later by `keyArgument`. With no blank at
  // all, `last` reaches 0 and the step is rejected.
  const std::string_view arguments = trimmed(argument);
  std::size_t last = arguments.size();
  while (last > 0 && !isBlank(arguments[last - 1])) --last;
  if (last == 0) throw SimulatorScriptError(std::string(step) + " needs " + usage);
  return {arguments.substr(0, last), arguments.substr(last)};
}

// Verbatim to the end of the line, or one JSON string when it starts with '"'.
std::string textArgument(std::string_view argument) {
  // The argument arrives untrimmed, so a leading blank makes even quoted text verbatim. JSON
  // parsing runs without exceptions: malformed input yields a discarded value, which fails the
  // string check.
  if (!argument.empty() && argument.front() == '"') {
    const auto value = nlohmann::json::parse(argument, nullptr, false);
    if (!value.is_string()) throw SimulatorScriptError("type: the quoted text is not one JSON string");
    return value.get<std::string>();
  }
  return std::string(argument);
}

}  // namespace

std::optional<std::string> themeProblem(int index) {
  // An empty theme table makes `last` equal −1, so only −1 passes.
  const int last = static_cast<int>(zandorelle::themeTable().size()) - 1;
  if (index >= -1 && index <= last) return std::nullopt;
  return "set-theme: there is no theme " + std::to_string(index) + " (-1 to " + std::to_string(last) + ")";
}

std::optional<SimulatorStep> parseSimulatorStep(std::string_view line) {
  // Strips one trailing '\r' so a line passed in directly with a "\r\n" ending parses like one
  // from `parseSimulatorScript`. UTF-8 is checked before any blank is stripped.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!platform::text::isValidUtf8(line)) throw SimulatorScriptError("the line is not valid UTF-8");
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  // A '#' counts as a comment only as the first non-blank character. Lines that are only blanks
  // are skipped as well.
  if (trimmed(line).empty() || line.front() == '#') return std::nullopt;

  std::size_t split = 0;
  while (split < line.size() && !isBlank(line[split])) ++split;
  const std::string_view step = line.substr(0, split);
  // Everything after the one blank that ends the step's name.
  const std::string_view rest = split < line.size() ? line.substr(split + 1) : std::string_view();

  if (step == "tap") return simulator_step::Tap{keyArgument(step, rest)};
  if (step == "double-tap") return simulator_step::DoubleTap{keyArgument(step, rest)};
  if (step == "wait") return simulator_step::Wait{secondsArgument(step, rest)};
  if (step == "hold" || step == "long-press") {
    const auto [key, seconds] = splitLast(step, rest, "a key and a number of seconds");
    if (step == "hold") return simulator_step::Hold{keyArgument(step, key), secondsArgument(step, seconds)};
    return simulator_step::LongPress{keyArgument(step, key), secondsArgument(step, seconds)};
  }
  if (step == "type") {
    std::string text = textArgument(rest);
    // Emptiness and UTF-8 are checked after JSON decoding, so `type ""` is rejected.
    if (text.empty()) throw SimulatorScriptError("type needs text");
    if (!platform::text::isValidUtf8(text)) throw SimulatorScriptError("type: the text is not valid UTF-8");
    return simulator_step::Type{std::move(text)};
  }
  if (step == "slide") {
    const auto [dx, dy] = splitLast(step, rest, "two numbers of points, DX DY");
    return simulator_step::Slide{pointsArgument(step, dx), pointsArgument(step, dy)};
  }
  if (step == "tap-menu") {
    const std::string_view entry = trimmed(rest);
    if (entry.empty()) throw SimulatorScriptError("tap-menu needs the text of an entry");
    return simulator_step::TapMenu{std::string(entry)};
  }
  if (step == "drag-space") return simulator_step::DragSpace{pointsArgument(step, rest)};
  if (step == "tap-suggestion") return simulator_step::TapSuggestion{indexArgument(step, rest, 0)};
  if (step == "tap-font") return simulator_step::TapFont{indexArgument(step, rest, 0)};
  if (step == "set-theme") {
    // Uses `integerArgument` instead of `indexArgument` so −1 is reachable, with the upper bound
    // taken from the theme table.
    const int index = integerArgument(step, rest);
    if (auto problem = themeProblem(index)) throw SimulatorScriptError(*problem);
    return simulator_step::SetTheme{index};
  }
  if (step == "full-access") {
    const std::string_view value = trimmed(rest);
    // Only exactly "on" or "off" is accepted, after trimming.
    if (value == "on") return simulator_step::FullAccess{true};
    if (value == "off") return simulator_step::FullAccess{false};
    throw SimulatorScriptError("full-access needs on or off");
  }
  if (step == "screenshot") {
    const std::string_view path = trimmed(rest);
    if (path.empty()) throw SimulatorScriptError("screenshot needs a file name, or - for standard output");
    if (auto problem = platform::ui::pictureNameProblem(path)) {
      throw SimulatorScriptError("screenshot " + std::string(path) + ": " + *problem);
    }
    return simulator_step::Screenshot{picturePath(path)};
  }
  // The six steps that take no argument share one check; "dark" and "light" both become
  // `Appearance`, told apart by its flag.
  if (step == "lift" || step == "hide" || step == "show" || step == "rotate" || step == "dark" || step == "light") {
    noArgument(step, rest);
    if (step == "lift") return simulator_step::Lift{};
    if (step == "hide") return simulator_step::Hide{};
    if (step == "show") return simulator_step::Show{};
    if (step == "rotate") return simulator_step::Rotate{};
    return simulator_step::Appearance{step == "dark"};
  }
  throw SimulatorScriptError("unknown step " + quoted(step) + " (see keyboard-simulator --help)");
}

SimulatorScript parseSimulatorScript(std::string_view source) {
  // The byte-order mark is removed first so it cannot become part of the first step's name.
  source = platform::text::withoutByteOrderMark(source);
  SimulatorScript script;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < source.size()) {
    // Blank and comment lines are counted too, so the numbers in error messages match the file's
    // own lines.
    ++lineNumber;
    // Lines end with "\n", "\r\n" or a lone "\r".
    const std::size_t end = source.find_first_of("\r\n", start);
    const std::string_view line = source.substr(start, end == std::string_view::npos ? source.npos : end - start);
    try {
      if (auto step = parseSimulatorStep(line)) script.add(std::move(*step), lineNumber);
    } catch (const SimulatorScriptError& error) {
      throw SimulatorScriptError("line " + std::to_string(lineNumber) + ": " + error.what());
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
    // "\r\n" counts as one line ending, while "\r\r\n" ends a line and then an empty one. A final
    // line ending leaves `start` at the end, so no trailing empty line is parsed.
    if (source[end] == '\r' && start < source.size() && source[start] == '\n') ++start;
  }
  return script;
}

SimulatorScript parseSimulatorScript(std::istream& input) {
  const std::string source{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  return parseSimulatorScript(std::string_view(source));
}

}  // namespace keyboard_simulator
