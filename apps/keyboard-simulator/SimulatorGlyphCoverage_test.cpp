// Every string the simulated screen shows is drawn with the program's own
// fonts, never as a missing-glyph box nor by a font that happens to be
// installed beside them: each page of each locale's keyboard in each casing,
// the callouts of its keys, the fonts of the font bar, the locale menu of
// every locale, the emoji keyboard and the host's field.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/keyboard-simulator/SimulatorReport.h"
#include "apps/keyboard-simulator/script/SimulatorScript.h"
#include "apps/keyboard-simulator/SimulatorSession.h"
#include "keyboard-extension/MyInputSetProvider.h"
#include "keyloom/layout/KeyboardLayout.h"
#include "keyloom/state/EmojiCategory.h"
#include "keyloom/state/KeyboardAction.h"
#include "keyloom/state/KeyboardLocale.h"
#include "platform/foundation/ProcessState.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/HostRenderer.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/ViewHost.h"

namespace keyboard_simulator {
namespace {

using platform::ui::Font;
using platform::ui::Node;
using platform::ui::NodeKind;

// Each string drawn, once for each font it is drawn in, with where it was
// first seen.
class DrawnStrings {
 public:
  void add(const std::string& text, const Font& font, const std::string& where) {
    if (text.empty()) return;
    strings_.try_emplace(text + '\n' + font.description(), Drawn{text, font, where});
  }

  // The texts and system symbols of a tree, as the renderer draws them.
  void addTree(const platform::ui::ViewHost& host, const std::string& where) {
    for (const auto& node : host.findAll([](const Node& n) { return n.kind() == NodeKind::text; })) {
      add(platform::ui::drawnText(*node), node->resolvedFont(), where);
    }
    for (const auto& node : host.findAll([](const Node& n) { return n.kind() == NodeKind::image; })) {
      const platform::ui::Image& image = node->content<platform::ui::ImageContent>()->image;
      if (image.source() != platform::ui::Image::Source::system) continue;
      if (auto symbol = platform::ui::drawnSymbol(image.name())) add(*symbol, node->resolvedFont(), where);
    }
  }

  // What the screen shows now: the keyboard's trees and the host's field.
  void addScreen(SimulatorSession& session, const std::string& where) {
    Simulator& simulator = session.simulator();
    simulator.host()->runMainQueue();
    for (const platform::ui::ShownViewHost& shown : simulator.shownViews()) addTree(*shown.host, where);
    platform::ui::ViewHost field(
        platform::ui::hostApplicationView(*simulator.host(), session.screenSize(), false));
    field.layout(session.screenSize());
    addTree(field, where);
  }

  void expectAllCovered() const {
    for (const auto& [key, drawn] : strings_) {
      const std::vector<std::string> outside = platform::ui::textOutsideFontFaces(drawn.text, drawn.font);
      for (const std::string& run : outside) {
        ADD_FAILURE() << drawn.where << ": \"" << drawn.text << "\" in " << drawn.font.description()
                      << " draws " << run;
      }
    }
  }

  bool contains(const std::string& text) const {
    return std::any_of(strings_.begin(), strings_.end(),
                       [&text](const auto& entry) { return entry.second.text == text; });
  }

 private:
  struct Drawn {
    std::string text;
    Font font;
    std::string where;
  };
  std::map<std::string, Drawn> strings_;
};

void run(SimulatorSession& session, const std::string& script) {
  session.simulator().run(parseSimulatorScript(script));
}

// The letters in each casing the shift key gives, with each key's callout
// held open, then the numbers, symbols and emojis.
void addEveryPage(SimulatorSession& session, const std::string& keyboard, const std::string& where,
                  DrawnStrings& strings, std::set<std::string>& pressedLetters) {
  Simulator& simulator = session.simulator();
  // The locale's name on the space bar, as the keyboard first appears.
  strings.addScreen(session, where + ", appearing");
  session.advance(5);
  // As shown, then the other casing, then caps lock (a second apart, so the
  // double tap is not taken with the tap before).
  std::set<std::string> casings;
  for (const char* casing : {"", "tap shift\n", "wait 1\ndouble-tap shift\n"}) {
    run(session, casing);
    casings.insert(simulator.report(false).keyboard);
    const std::string page = where + ", letters after '" + casing + "'";
    strings.addScreen(session, page);
    // Each letter's input callout while pressed, then its alternatives once
    // held; the touch is cancelled, so nothing is typed. Letters with the
    // same alternatives as a keyboard already walked show the same callouts.
    const auto provider = simulator.controller()->calloutActionProvider();
    const std::shared_ptr<keyloom::KeyboardLayout> layout = simulator.currentLayout();
    std::vector<std::pair<std::string, bool>> letters;
    std::string signature = keyboard;
    for (const auto& row : layout->itemRows()) {
      for (const auto& item : row) {
        const std::optional<std::string> character = item.action.inputCalloutText();
        if (!item.action.isCharacterAction() || !character) continue;
        const std::vector<keyloom::KeyboardAction> alternatives =
            provider ? provider->calloutActions(item.action) : std::vector<keyloom::KeyboardAction>{};
        letters.emplace_back(*character, !alternatives.empty());
        signature += "\n" + *character + ":";
        for (const auto& alternative : alternatives)
          signature += alternative.inputCalloutText().value_or("?") + " ";
      }
    }
    if (!pressedLetters.insert(signature).second) continue;
    for (const auto& [character, hasCallout] : letters) {
      simulator.press(SimulatorKey::characterKey(character));
      strings.addScreen(session, page + ", " + character + " pressed");
      if (hasCallout) {
        simulator.wait(1);
        strings.addScreen(session, page + ", " + character + " held");
      }
      simulator.cancelTouch();
    }
  }
  EXPECT_EQ(casings.size(), 3u) << where << " showed the letters in each casing";
  for (const char* keys : {"tap 123\n", "tap #+=\n", "tap ABC\n"}) {
    run(session, keys);
    strings.addScreen(session, where + ", after '" + keys + "'");
  }
  if (formatText(simulator.report(true)).find("keyboardType(emojis)") != std::string::npos) {
    run(session, "tap emoji\n");
    strings.addScreen(session, where + ", emojis");
  }
}

// A keyboard of `locale` and one other, so that its space bar shows the
// locale's name as it appears.
SimulatorOptions keyboardOptions(SimulatorKeyboard keyboard, const std::string& locale) {
  SimulatorOptions options;
  options.keyboard = keyboard;
  options.locale = locale;
  options.locales = {locale, locale == "en" ? "de" : "en"};
  options.scale = 1;
  return options;
}

std::string keyboardName(SimulatorKeyboard keyboard) {
  return keyboard == SimulatorKeyboard::zandorelle ? "product keyboard" : "standard keyboard";
}

TEST(SimulatorGlyphCoverageTest, EveryStringOfEveryLocaleIsDrawnWithTheProgramsFonts) {
  DrawnStrings strings;
  std::set<std::string> pressedLetters;
  std::vector<std::string> identifiers;
  for (const keyloom::KeyboardLocale locale : keyloom::allCases<keyloom::KeyboardLocale>()) {
    identifiers.push_back(keyloom::localeIdentifier(locale));
  }
  for (const SimulatorKeyboard keyboard : {SimulatorKeyboard::zandorelle, SimulatorKeyboard::standard}) {
    for (const std::string& identifier : identifiers) {
      platform::resetProcessState();
      SimulatorSession session(keyboardOptions(keyboard, identifier), 1);
      addEveryPage(session, keyboardName(keyboard), keyboardName(keyboard) + " in " + identifier, strings,
                   pressedLetters);
    }
    // The menu of every locale, each named in its own language.
    platform::resetProcessState();
    SimulatorOptions options = keyboardOptions(keyboard, "en");
    options.locales = identifiers;
    options.spaceLongPress = keyloom::SpaceLongPressBehavior::openLocaleContextMenu;
    SimulatorSession session(options, 1);
    session.advance(5);
    run(session, "long-press space 1\n");
    strings.addScreen(session, keyboardName(keyboard) + ", locale menu");
  }
  // Every font of the font bar, in each casing.
  {
    platform::resetProcessState();
    SimulatorSession session(keyboardOptions(SimulatorKeyboard::zandorelle, "en"), 1);
    session.advance(5);
    const std::size_t fonts = zandorelle::MyInputSetProvider::standardFontTable().size();
    for (std::size_t font = 0; font < fonts; ++font) {
      run(session, "tap-font " + std::to_string(font) + "\n");
      for (const char* casing : {"", "tap shift\n"}) {
        run(session, casing);
        strings.addScreen(session, "font " + std::to_string(font) + " after '" + casing + "'");
      }
    }
  }
  // Every emoji, in the system font the emoji keyboard's cells are drawn in:
  // its grid holds only the cells in view.
  for (const keyloom::EmojiCategory category : keyloom::allCases<keyloom::EmojiCategory>()) {
    for (const keyloom::Emoji& emoji : keyloom::emojis(category)) {
      strings.add(emoji.char_(), Font::system(30),
                  "emoji category " + std::string(keyloom::rawValue(category)));
    }
  }
  for (const keyloom::KeyboardLocale locale : keyloom::allCases<keyloom::KeyboardLocale>()) {
    const std::string name = keyloom::localizedName(locale);
    if (name.empty()) continue;
    EXPECT_TRUE(strings.contains(name)) << "the menu's entry " << name << " was seen";
  }
  strings.expectAllCovered();
}

}  // namespace
}  // namespace keyboard_simulator
