// Kept subtrees: a publish re-evaluates the views that read the changed
// object, and the comparable views handed equal values keep their nodes.
#include "platform/ui/ViewTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/MainQueue.h"
#include "platform/reactive/Published.h"
#include "platform/ui/UI.h"

namespace platform::ui {
namespace {

// Starts with the one word "a". Setting shown publishes to every view that observes this object,
// and that schedules an update.
class Words : public ObservableObject {
 public:
  Published<std::vector<std::string>> shown{*this, {"a"}};
};

// Letter reads upper to choose its casing. Keyboard observes this object as well, so setting upper
// re-evaluates both.
class Casing : public ObservableObject {
 public:
  Published<bool> upper{*this, false};
};

// A publish only asks for an update on the main queue, so the tests drain the queue before they
// read the evaluation counts.
void runMainQueue() { MainQueue::main().runUntilIdle(); }

// Shows the words it is given: they are its value.
struct Bar {
  // The words are Bar's whole value. The defaulted operator== compares them, so a Bar built anew
  // with equal words compares equal to the old one.
  std::vector<std::string> words;
  bool operator==(const Bar&) const = default;
  View body() const {
    std::vector<View> texts;
    for (const auto& word : words) texts.push_back(Text(word));
    return HStack(texts);
  }
};

// Reads the casing object, so observes it.
struct Letter {
  std::string letter;
  std::shared_ptr<Casing> casing;
  bool operator==(const Letter&) const = default;
  // Observing makes a casing publish mark this letter even when the parent hands it an equal
  // value. The state belongs to this letter's node, so it lasts as long as the node is kept.
  View body(BodyContext& context) const {
    context.observe(casing);
    auto pressed = context.state(false);
    std::string shown = letter;
    // Shifts the first ASCII letter from lower to upper case; for example "q" becomes "Q".
    if (casing->upper.get()) shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
    // A tap writes pressed, which marks only this node for evaluation. The next evaluation then
    // dims the text to 0.5.
    return Text(shown).opacity(pressed.get() ? 0.5 : 1).onTapGesture([pressed] { pressed.set(true); });
  }
};

// The same without operator==: evaluated with its parent, as it always was.
struct PlainLetter {
  std::string letter;
  // Having no operator==, it cannot be compared to its previous value.
  View body() const { return Text(letter); }
};

// Like a keyboard's root: observes both objects and builds everything anew.
struct Keyboard {
  std::shared_ptr<Words> words;
  std::shared_ptr<Casing> casing;
  // Keyboard observes both objects, so either publish re-evaluates it. Each evaluation builds new
  // Bar, Letter and PlainLetter values, and these are compared with the ones the children were
  // last given.
  View body(BodyContext& context) const {
    context.observe(words);
    context.observe(casing);
    std::vector<View> keys;
    // All three keys hold the same casing pointer. The defaulted == compares that pointer, so a
    // rebuilt Letter with the same letter compares equal.
    for (const char* letter : {"q", "w", "e"}) keys.push_back(Letter{letter, casing});
    keys.push_back(PlainLetter{"x"});
    return VStack({Bar{words->shown.get()}, HStack(keys)}).foregroundColor(Color::red());
  }
};

// Each test builds a fresh host around a Keyboard that shares these two objects.
struct KeptSubtrees : ::testing::Test {
  std::shared_ptr<Words> words = std::make_shared<Words>();
  std::shared_ptr<Casing> casing = std::make_shared<Casing>();
  ViewHost host{Keyboard{words, casing}};

  std::size_t evaluations(const std::shared_ptr<Node>& node) { return node->evaluationCount(); }
  std::shared_ptr<Node> bar() { return host.root()->findAllOfType<Bar>().at(0); }
  std::vector<std::shared_ptr<Node>> letters() { return host.root()->findAllOfType<Letter>(); }
  std::shared_ptr<Node> plain() { return host.root()->findAllOfType<PlainLetter>().at(0); }
};

// The words differ, so the Bar is re-evaluated. The letters compare equal, so they keep their
// nodes, and their counts stay at the single evaluation made when each node was created.
TEST_F(KeptSubtrees, NewWordsReEvaluateTheBarAndKeepEveryLetter) {
  const auto letterNodes = letters();
  ASSERT_EQ(letterNodes.size(), 3u);
  const auto letterText = letterNodes[0]->findText("q");
  ASSERT_NE(letterText, nullptr);
  const std::size_t root = evaluations(host.root());
  const std::size_t barBefore = evaluations(bar());
  const std::size_t textBefore = evaluations(letterText);
  const std::size_t plainBefore = evaluations(plain());

  words->shown.set({"b", "c"});
  runMainQueue();

  EXPECT_EQ(evaluations(host.root()), root + 1);
  EXPECT_EQ(evaluations(bar()), barBefore + 1);
  EXPECT_NE(host.findText("c"), nullptr);
  EXPECT_EQ(letters(), letterNodes) << "the same nodes";
  for (const auto& letter : letterNodes) EXPECT_EQ(evaluations(letter), 1u);
  // A kept Letter is not evaluated, so the Text node inside it is not visited either.
  EXPECT_EQ(evaluations(letterText), textBefore) << "nothing below a kept view is visited";
  EXPECT_EQ(evaluations(plain()), plainBefore + 1) << "a view without operator== cannot be kept";
}

// Because the root observes the casing, it is re-evaluated, yet it hands Bar the unchanged {"a"}.
// Each letter is marked by its own observation, which brings its count to 2.
TEST_F(KeptSubtrees, ACasingChangeReEvaluatesTheLettersAndKeepsTheBar) {
  const std::size_t barBefore = evaluations(bar());
  casing->upper.set(true);
  runMainQueue();
  EXPECT_EQ(evaluations(bar()), barBefore) << "handed equal words again";
  for (const auto& letter : letters()) EXPECT_EQ(evaluations(letter), 2u) << "each observes the casing";
  EXPECT_NE(host.findText("Q"), nullptr);
  EXPECT_EQ(host.findText("q"), nullptr);
}

TEST_F(KeptSubtrees, AKeptViewStillFollowsItsOwnState) {
  // This publish re-evaluates the root, and it leaves every letter kept at one evaluation.
  words->shown.set({"z"});
  runMainQueue();
  auto q = letters()[0];
  ASSERT_EQ(evaluations(q), 1u) << "kept";
  const std::size_t rootBefore = evaluations(host.root());

  // The tap runs the onTapGesture closure, which sets pressed on q's state.
  q->findText("q")->tap();  // writes the letter's state
  runMainQueue();

  EXPECT_EQ(evaluations(q), 2u);
  EXPECT_EQ(evaluations(host.root()), rootBefore) << "only the marked view";
  // pressed is now true, so the re-evaluated body applies an opacity of 0.5.
  EXPECT_EQ(q->findText("q")->modifier<Opacity>()->value, 0.5);
  EXPECT_EQ(evaluations(letters()[1]), 1u);
}

// A parent whose environment for its children follows a state value.
struct Tinted {
  // The Bar's value never changes here; only the foreground colour written for it follows dark.
  bool dark;
  View body() const {
    return VStack({Bar{{"a"}}}).foregroundColor(dark ? Color::white() : Color::black());
  }
};

TEST(KeptSubtreesEnvironment, AChangedEnvironmentReEvaluatesAnEqualView) {
  ViewHost host(Tinted{false});
  auto barNode = host.root()->findAllOfType<Bar>().at(0);
  // setRootView updates at once, so no queue run is needed. The colour is black again, so the
  // environment is equal and the Bar is kept.
  host.setRootView(Tinted{false});
  EXPECT_EQ(barNode->evaluationCount(), 1u) << "an equal colour written anew is an equal environment";
  // The Bar's value is still equal, but its environment now carries white, and so it is evaluated
  // again.
  host.setRootView(Tinted{true});
  EXPECT_EQ(barNode->evaluationCount(), 2u);
  EXPECT_EQ(host.root()->findText("a")->resolvedForegroundColor(), Color::white());
}

// A view that reads nothing in its body; what it shows reads the
// environment or not.
struct Swatch {
  // Each case leaves the body reading something different from the inherited environment.
  enum class Shows { ownColour, foregroundColour, text, textInItsOwnFont };
  Shows shows;
  bool operator==(const Swatch&) const = default;
  View body() const {
    switch (shows) {
      // According to the table below, this is kept under another font or foreground but
      // re-evaluated under another colour scheme.
      case Shows::ownColour: return RoundedRectangle(4).fill(Color::red());
      // fill() without a colour takes the foreground, so a new foreground re-evaluates it while a
      // new font does not.
      case Shows::foregroundColour: return Rectangle().fill();
      case Shows::text: return Text("a");
      // The text's own font replaces the inherited one, so a change in the inherited font leaves
      // this case kept.
      case Shows::textInItsOwnFont: return Text("a").font(Font::title());
    }
    // Reached only for a value outside the four enumerators.
    return View();
  }
};
// The same in a body handed a context, which may read anything.
struct ContextSwatch {
  bool operator==(const ContextSwatch&) const = default;
  // A body handed a context counts as reading anything. Its case expects re-evaluation under a
  // font change even though it draws only its own colour.
  View body(BodyContext&) const { return RoundedRectangle(4).fill(Color::red()); }
};

// An equal view in an environment that differs only where nothing in it
// reads is kept; one that reads what differs is evaluated again.
TEST(KeptSubtreesEnvironment, AnEqualViewIsKeptWhereItReadsNothingThatChanged) {
  using Shows = Swatch::Shows;
  // The defaults form the first environment; each case changes one field through a designated
  // initializer.
  struct Environment {
    Font font = Font::body();
    Color foreground = Color::black();
    ColorScheme scheme = ColorScheme::light;
  };
  const auto root = [](View swatch, const Environment& e) {
    return VStack({std::move(swatch)}).font(e.font).foregroundColor(e.foreground).colorScheme(e.scheme);
  };
  struct Case {
    const char* name;
    View swatch;
    Environment changed;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"own colours, another font", Swatch{Shows::ownColour}, {.font = Font::caption()}, true},
      {"own colours, another foreground", Swatch{Shows::ownColour}, {.foreground = Color::blue()}, true},
      {"own colours, another scheme", Swatch{Shows::ownColour}, {.scheme = ColorScheme::dark}, false},
      {"the foreground, another foreground", Swatch{Shows::foregroundColour}, {.foreground = Color::blue()}, false},
      {"the foreground, another font", Swatch{Shows::foregroundColour}, {.font = Font::caption()}, true},
      {"a text, another font", Swatch{Shows::text}, {.font = Font::caption()}, false},
      {"a text in its own font, another font", Swatch{Shows::textInItsOwnFont}, {.font = Font::caption()}, true},
      {"a context, another font", ContextSwatch{}, {.font = Font::caption()}, false},
  };
  for (const auto& c : cases) {
    // Every case gets a new host built with the defaults. Child 0 of the root is the swatch, and
    // an evaluation count still at 1 after the change means the swatch was kept.
    ViewHost host(root(c.swatch, {}));
    const auto swatch = host.root()->children().at(0);
    host.setRootView(root(c.swatch, c.changed));
    EXPECT_EQ(swatch->evaluationCount() == 1, c.kept) << c.name;
    // A text that was evaluated again must resolve the changed font. The kept own-font case is
    // skipped, since its text ignores the inherited font.
    if (auto text = host.findText("a"); text && !c.kept) {
      EXPECT_EQ(text->resolvedFont(), c.changed.font) << c.name;
    }
  }
}

// Reads the words, so observes them.
struct WordCount {
  std::shared_ptr<Words> words;
  bool operator==(const WordCount&) const = default;
  View body(BodyContext& context) const {
    context.observe(words);
    return Text(std::to_string(words->shown.get().size()) + " words");
  }
};
// Reads nothing itself.
struct Holder {
  std::shared_ptr<Words> words;
  bool operator==(const Holder&) const = default;
  // Holder observes nothing and passes the same words pointer on, so it compares equal on every
  // rebuild.
  View body() const { return VStack({WordCount{words}}); }
};
struct WordsRoot {
  std::shared_ptr<Words> words;
  View body(BodyContext& context) const {
    context.observe(words);
    // WordsRoot hands over the same pointer each time, so after a publish Holder is kept.
    return Holder{words};
  }
};

// The publish marks both WordsRoot and WordCount. Holder, which sits between them, is kept, yet
// WordCount below it is still evaluated and shows the new count of 3.
TEST(KeptSubtreesBelow, AMarkedViewBelowAKeptOneIsStillEvaluated) {
  auto words = std::make_shared<Words>();
  ViewHost host(WordsRoot{words});
  auto holder = host.root()->findAllOfType<Holder>().at(0);
  words->shown.set({"a", "b", "c"});
  runMainQueue();
  EXPECT_EQ(holder->evaluationCount(), 1u) << "kept: handed the same value";
  EXPECT_NE(host.findText("3 words"), nullptr);
}

}  // namespace
}  // namespace platform::ui
