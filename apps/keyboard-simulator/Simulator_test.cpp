#include "apps/keyboard-simulator/Simulator.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "apps/keyboard-simulator/script/SimulatorScript.h"
#include "keyloom/controller/KeyboardHostingController.h"
#include "keyloom/views/AutocompleteToolbar.h"
#include "keyloom/views/InputCallout.h"
#include "keyloom/views/SystemKeyboardButtonRowItem.h"
#include "platform/ui/UI.h"

namespace keyboard_simulator {
namespace {

// What typing `text` costs after the field already holds `before`: the
// bytes of the field the keyboard reads through its proxy, and those the
// field segments into characters.
struct TypingCost {
  std::size_t read = 0;
  std::size_t segmented = 0;
};

TypingCost costToType(const std::string& before, const std::string& text) {
  SimulatorOptions options;
  options.text = before;
  Simulator simulator(options);
  const auto& proxy = *simulator.host()->hostProxy();
  const auto& field = simulator.host()->textField();
  field.characterCount();  // segmented once, before the keys
  const TypingCost start{proxy.revealedBytes(), field.segmentedBytes()};
  simulator.type(text);
  EXPECT_EQ(field.text(), before + text);
  return {proxy.revealedBytes() - start.read, field.segmentedBytes() - start.segmented};
}

TEST(SimulatorTest, AKeyCostsTheSameInALongText) {
  // Both texts reach further than the proxy reveals, and end alike.
  const std::string typed = "more words here ";
  std::string text;
  std::optional<TypingCost> shorter;
  for (const std::size_t length : {5'000, 100'000}) {
    while (text.size() < length) text += "typing on and on. ";
    const TypingCost cost = costToType(text, typed);
    if (!shorter) {
      shorter = cost;
      continue;
    }
    EXPECT_EQ(cost.read, shorter->read) << "bytes read after " << length << " bytes";
    EXPECT_EQ(cost.segmented, shorter->segmented) << "bytes segmented after " << length << " bytes";
  }
}

// How often each node of every key (the row item and all below it) was
// evaluated, by node.
std::map<const platform::ui::Node*, std::size_t> keyEvaluations(Simulator& simulator) {
  auto& view = simulator.controller()->hostingController()->viewHost();
  std::map<const platform::ui::Node*, std::size_t> counts;
  for (const auto& key : view.root()->findAllOfType<keyloom::SystemKeyboardButtonRowItem>()) {
    for (const auto& node : key->findAll([](const platform::ui::Node&) { return true; })) {
      counts[node.get()] = node->evaluationCount();
    }
  }
  return counts;
}

TEST(SimulatorTest, NewSuggestionsReachTheToolbarAndLeaveTheKeysAlone) {
  const auto words = std::filesystem::path(::testing::TempDir()) / "simulator-kept-keys.txt";
  std::ofstream(words, std::ios::binary) << "hello\nhelp\nhelmet\nworld\n";
  SimulatorOptions options;
  options.keyboard = SimulatorKeyboard::standard;
  options.wordList = words.string();
  Simulator simulator(options);
  simulator.type("hel");
  auto& view = simulator.controller()->hostingController()->viewHost();
  ASSERT_NE(view.findText("hello"), nullptr);
  const auto toolbar = view.root()->findAllOfType<keyloom::AutocompleteToolbar>();
  ASSERT_EQ(toolbar.size(), 1u);
  const std::size_t toolbarEvaluations = toolbar[0]->evaluationCount();
  const auto before = keyEvaluations(simulator);
  ASSERT_GT(before.size(), 100u);

  // Only the controller's context changes: what a finished lookup does.
  simulator.controller()->autocompleteContext()->suggestions.set(
      {keyloom::AutocompleteSuggestion("help"), keyloom::AutocompleteSuggestion("helper")});
  simulator.host()->runMainQueue();

  EXPECT_NE(view.findText("helper"), nullptr);
  EXPECT_EQ(view.findText("hello"), nullptr);
  EXPECT_GT(toolbar[0]->evaluationCount(), toolbarEvaluations);
  EXPECT_EQ(keyEvaluations(simulator), before) << "every key keeps its nodes, none evaluated again";

  // Typed on, the new suggestions come from the word list; the keys but the
  // one touched stay as they were.
  simulator.type("l");
  EXPECT_NE(view.findText("hello"), nullptr);
  EXPECT_EQ(view.findText("helper"), nullptr);
  const auto after = keyEvaluations(simulator);
  std::size_t changed = 0;
  for (const auto& [node, count] : after) {
    auto found = before.find(node);
    if (found == before.end() || found->second != count) ++changed;
  }
  EXPECT_EQ(after.size(), before.size());
  EXPECT_LT(changed, after.size() / 10) << "only the pressed key is evaluated again";
}

TEST(SimulatorTest, TheSuggestionBarDrawsTheTypedWordOnceWhenTheListHasIt) {
  const auto words = std::filesystem::path(::testing::TempDir()) / "simulator-typed-word.txt";
  std::ofstream(words, std::ios::binary) << "help\n";
  SimulatorOptions options;
  options.keyboard = SimulatorKeyboard::standard;
  options.wordList = words.string();
  Simulator simulator(options);
  simulator.type("help");
  auto& view = simulator.controller()->hostingController()->viewHost();
  const auto toolbar = view.root()->findAllOfType<keyloom::AutocompleteToolbar>();
  ASSERT_EQ(toolbar.size(), 1u);
  std::vector<std::string> titles;
  for (const auto& text : toolbar[0]->findAll(platform::ui::NodeKind::text)) titles.push_back(*text->text());
  EXPECT_EQ(titles, std::vector<std::string>{"help"});
}

// Whatever page showed when the keyboard was shown (the emoji page prefers no
// suggestions), the page shown after it brings the suggestion bar it wants,
// drawn and tappable as on a fresh keyboard; a field that wants none keeps
// it hidden and refuses taps on it.
TEST(SimulatorTest, TheSuggestionBarFollowsEveryChangeOfThePage) {
  const auto words = std::filesystem::path(::testing::TempDir()) / "simulator-bar-follows.txt";
  std::ofstream(words, std::ios::binary) << "hello\nhelp\n";
  const std::pair<std::string, std::function<void(Simulator&)>> ways[] = {
      {"ABC", [](Simulator& s) { s.run(parseSimulatorScript("tap ABC\n")); }},
      {"123, then ABC", [](Simulator& s) { s.run(parseSimulatorScript("tap ABC\ntap 123\ntap ABC\n")); }},
      {"the host's setKeyboardType",
       [](Simulator& s) {
         s.controller()->setKeyboardType(
             keyloom::KeyboardType::alphabetic(keyloom::KeyboardCase::lowercased));
       }},
  };
  for (const bool emailField : {false, true}) {
    SimulatorOptions options;
    options.keyboard = SimulatorKeyboard::standard;
    options.wordList = words.string();
    if (emailField) options.keyboardType = platform::KeyboardType::emailAddress;
    const SimulatorReport fresh = [&] {
      Simulator simulator(options);
      simulator.type("hel");
      return simulator.report(false);
    }();
    EXPECT_EQ(fresh.suggestions.empty(), emailField);
    for (const auto& [way, change] : ways) {
      SCOPED_TRACE(way + (emailField ? " on an e-mail field" : ""));
      Simulator simulator(options);
      simulator.run(parseSimulatorScript("tap emoji\nhide\nshow\n"));
      change(simulator);
      simulator.host()->runMainQueue();
      simulator.type("hel");
      EXPECT_EQ(simulator.report(false).suggestions, fresh.suggestions);
      if (emailField) {
        EXPECT_THROW(simulator.tapSuggestion(0), SimulatorKeyError);
        EXPECT_EQ(simulator.host()->textField().text(), "hel");
      } else {
        simulator.tapSuggestion(1);
        EXPECT_EQ(simulator.host()->textField().text(), fresh.suggestions.at(1) + " ");
      }
    }
  }
}

// Pixels of the PNG inside `box` (in pixels) whose channels differ by more
// than a quarter: a colour emoji has many, a glyph drawn in a grey none.
int colouredPixels(const std::string& path, platform::Rect box) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  int count = 0;
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    const int x1 = std::min(cairo_image_surface_get_width(image), static_cast<int>(box.maxX()));
    const int y1 = std::min(cairo_image_surface_get_height(image), static_cast<int>(box.maxY()));
    for (int y = std::max(0, static_cast<int>(box.minY())); y < y1; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image) +
                                                               y * cairo_image_surface_get_stride(image));
      for (int x = std::max(0, static_cast<int>(box.minX())); x < x1; ++x) {
        const int channels[3] = {int((row[x] >> 16) & 0xff), int((row[x] >> 8) & 0xff), int(row[x] & 0xff)};
        count += *std::max_element(channels, channels + 3) - *std::min_element(channels, channels + 3) > 64;
      }
    }
  }
  cairo_surface_destroy(image);
  return count;
}

TEST(SimulatorTest, AnEmojiListedWithoutItsSelectorShowsInColourInItsCallout) {
  SimulatorOptions options;
  // The standard keyboard's callout is white: only the emoji brings colour.
  options.keyboard = SimulatorKeyboard::standard;
  options.scale = 2;
  Simulator simulator(options);
  // The desktop computer is listed as U+1F5A5 alone, which is text unless asked.
  simulator.run(parseSimulatorScript("tap emoji\ntap objects\nlong-press \U0001F5A5 0.3\n"));
  auto& view = simulator.controller()->hostingController()->viewHost();
  const auto callouts = view.root()->findAllOfType<keyloom::InputCallout>();
  ASSERT_EQ(callouts.size(), 1u);
  std::shared_ptr<platform::ui::Node> shown;
  for (const auto& text : callouts[0]->findAll(platform::ui::NodeKind::text)) {
    if (!text->text().value_or("").empty()) shown = text;
  }
  ASSERT_TRUE(shown);
  // Named by process: other test runs on the machine share the folder.
  const auto path = std::filesystem::path(::testing::TempDir()) /
                    ("simulator-emoji-callout-" + std::to_string(getpid()) + ".png");
  simulator.screenshot(path.string());
  // The bubble's text, from the keyboard's view to the screen's pixels.
  const platform::Point origin = simulator.host()->keyboardFrame().origin;
  const platform::Point bounds = view.layoutBounds().value_or(platform::Rect()).origin;
  const platform::Rect frame = shown->frame.offsetBy(origin.x - bounds.x, origin.y - bounds.y);
  const platform::Rect box(frame.minX() * 2, frame.minY() * 2, frame.width() * 2, frame.height() * 2);
  EXPECT_GT(colouredPixels(path.string(), box), 100);
  std::filesystem::remove(path);
  simulator.lift();
  EXPECT_EQ(simulator.host()->textField().text(), "\U0001F5A5") << "it types as listed";
}

// The window's computer keys press the emoji keyboard's own: its
// backspace, ABC, and an emoji of the category shown.
TEST(SimulatorTest, TheComputersKeysPressTheEmojiKeyboardsKeys) {
  Simulator simulator(SimulatorOptions{});
  simulator.type("ok \U0001F600");
  ASSERT_EQ(simulator.controller()->keyboardContext()->keyboardType.get(), keyloom::KeyboardType::emojis());
  simulator.press(SimulatorKey::named(SimulatorKey::Kind::backspace));
  simulator.lift();
  EXPECT_EQ(simulator.host()->textField().text(), "ok ");
  simulator.pressCharacter("\U0001F601");
  simulator.lift();
  EXPECT_EQ(simulator.host()->textField().text(), "ok \U0001F601");
  try {
    simulator.pressCharacter("a");
    ADD_FAILURE() << "pressed a key for a";
  } catch (const SimulatorKeyError& error) {
    EXPECT_STREQ(error.what(),
                 "cannot type \"a\" (U+0061): the emoji keyboard has no key for it (click ABC, then type it again)");
  }
  EXPECT_FALSE(simulator.isFingerDown());
  simulator.press(SimulatorKey::named(SimulatorKey::Kind::alphabetic));
  simulator.lift();
  EXPECT_TRUE(simulator.controller()->keyboardContext()->keyboardType.get().isAlphabetic());
}

}  // namespace
}  // namespace keyboard_simulator
