/*
 * These tests cover View as an immutable value. A modifier appends a record to the view's
 * definition, and a definition that another view shares is never changed. Custom modifiers become
 * nodes with their own state, and an animation record marks a transaction as animated only when
 * its watched value changes. The transaction nesting, readable type names, geometry that a body
 * reads after layout, and when two views compare equal are also checked.
 */
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include "platform/foundation/MainQueue.h"
#include "platform/ui/UI.h"

namespace platform::ui {
namespace {

// Gathers each modifier's description in the order the definition stores them, so that modifier
// chains can be compared as text.
std::vector<std::string> descriptions(const View& view) {
  std::vector<std::string> result;
  for (const auto& modifier : view.definition().modifiers) result.push_back(modifier.description());
  return result;
}

TEST(View, ModifiersReturnNewValuesInApplicationOrder) {
  View base = Text("title");
  View modified = base.padding(EdgeSet::horizontal(), 4)
                      .padding(EdgeSet::vertical(), 10)
                      .padding(EdgeSet::top())
                      .frame(FlexibleFrame{.maxWidth = infinity})
                      .frame(std::nullopt, 50, Alignment::bottomLeading())
                      .offset(0, -3)
                      .scaleEffect(1.05)
                      .shadow(Color::black(), 0.4)
                      .clipShape(RoundedRectangle(5), FillStyle{.antialiased = true})
                      .rotation3DEffect(Angle::radians(3), 0, 1, 0)
                      .animation(Animation::default_(), 2)
                      .transition(Transition::opacity());
  EXPECT_TRUE(base.definition().modifiers.empty()) << "views are immutable values";
  // The descriptions show how arguments are normalised. A horizontal padding of 4 becomes leading
  // and trailing 4, and padding(EdgeSet::top()) with no length records 16. frame(std::nullopt, 50,
  // ...) leaves the width out, and shadow and rotation3DEffect fill in x 0, y 0 and perspective 1.
  EXPECT_EQ(descriptions(modified),
            (std::vector<std::string>{"padding(leading: 4, trailing: 4)",
                                      "padding(top: 10, bottom: 10)", "padding(top: 16)",
                                      "frame(maxWidth: inf)", "frame(height: 50, alignment: bottomLeading)",
                                      "offset(x: 0, y: -3)", "scaleEffect(1.05)",
                                      "shadow(color: black, radius: 0.4, x: 0, y: 0)",
                                      "clipShape(RoundedRectangle(cornerRadius: 5))",
                                      "rotation3DEffect(3, axis: (0, 1, 0), perspective: 1)",
                                      "animation(default)", "transition(opacity)"}));
  // The default View is empty, and a single padding is enough to make it non-empty.
  EXPECT_TRUE(View().isEmpty());
  EXPECT_FALSE(View().padding().isEmpty());
}

// A temporary's modifiers are added to its own definition; a definition that
// another view shares is copied first.
TEST(View, ModifiersNeverChangeAViewThatSharesTheDefinition) {
  const View base = Text("a").padding(2);
  const View copy = base;
  // View(base) is a temporary copy that shares base's definition, so the two modifiers must go to
  // a copy of that definition. base and copy therefore still hold only padding(2).
  const View fromTemporaryCopy = View(base).frame(10, 10).offset(1, 1);
  const View fromLvalue = base.opacity(0.5);
  EXPECT_EQ(descriptions(base), (std::vector<std::string>{"padding(2)"}));
  EXPECT_EQ(descriptions(copy), (std::vector<std::string>{"padding(2)"}));
  EXPECT_EQ(descriptions(fromTemporaryCopy),
            (std::vector<std::string>{"padding(2)", "frame(width: 10, height: 10)", "offset(x: 1, y: 1)"}));
  EXPECT_EQ(descriptions(fromLvalue), (std::vector<std::string>{"padding(2)", "opacity(0.5)"}));
  EXPECT_TRUE(View().isEmpty()) << "the shared empty view is never changed";
  // Two paddings on temporaries made from View() leave a second View() still empty.
  EXPECT_TRUE(View().padding().padding().definition().modifiers.size() == 2);
  EXPECT_TRUE(View().isEmpty());
}

struct Highlight {
  // The body is given the wrapped content along with a context. The count in uses lives in the
  // modifier's own node, and each tap adds 1 to it.
  View body(BodyContext& context, View content) const {
    State<int> uses = context.state(0);
    return content.overlay(Text("uses " + std::to_string(uses.get())))
        .onTapGesture([uses] { uses.set(uses.get() + 1); });
  }
};

TEST(View, CustomModifiersAreViewsWithTheirOwnState) {
  ViewHost host(Text("key").modifier(Highlight{}));
  // The modifier becomes the root node, with the content below it as child 0.
  EXPECT_EQ(host.root()->typeName(), "Highlight");
  host.root()->children().at(0)->tap();
  MainQueue::main().runUntilIdle();
  // On failure the dump of the tree is printed.
  EXPECT_NE(host.findText("uses 1"), nullptr) << host.dump();
}

TEST(View, AnimationRecordsMarkChangesOfTheirValue) {
  struct Pulsing {
    View body(BodyContext& context) const {
      State<int> value = context.state(0);
      // The watched value is value / 2 in integer division: 0 and 1 both give 0, and 2 gives 1.
      return Text(std::to_string(value.get()))
          .animation(Animation::easeInOut(0.2), value.get() / 2)
          .onTapGesture([value] { value.set(value.get() + 1); });
    }
  };
  ViewHost host(Pulsing{});
  auto text = [&] { return host.find([](const Node& n) { return n.kind() == NodeKind::text; }); };
  text()->tap();  // 0 -> 1: the watched value stays 0
  MainQueue::main().runUntilIdle();
  EXPECT_FALSE(text()->lastTransaction().isAnimated());
  text()->tap();  // 1 -> 2: the watched value becomes 1
  MainQueue::main().runUntilIdle();
  EXPECT_TRUE(text()->lastTransaction().isAnimated());
  EXPECT_EQ(text()->lastTransaction().animation, Animation::easeInOut(0.2));
}

TEST(Transaction, NestsAndRestores) {
  withAnimation([] {
    EXPECT_TRUE(Transaction::current().isAnimated());
    // The inner transaction has no animation. It replaces the outer one only inside its closure.
    withTransaction(Transaction{std::nullopt, false}, [] {
      EXPECT_FALSE(Transaction::current().isAnimated());
    });
    EXPECT_TRUE(Transaction::current().isAnimated());
  });
  EXPECT_FALSE(Transaction::current().isAnimated());
  // Here the closure throws. The expectation that follows requires the previous transaction to be
  // restored even so.
  EXPECT_THROW(withAnimation([] { throw Error("inside"); }), Error);
  EXPECT_FALSE(Transaction::current().isAnimated()) << "restored after an exception";
}

template <class T>
struct Row {};

TEST(TypeName, ReadableNamesDropNamespaces) {
  // Namespaces are dropped from template arguments too, whereas qualifiedTypeName keeps them.
  EXPECT_EQ(readableTypeName(typeid(Row<Color>)), "Row<Color>");
  EXPECT_EQ(readableTypeName(typeid(Highlight)), "Highlight");
  EXPECT_EQ(qualifiedTypeName(typeid(Color)), "platform::ui::Color");
}

// Keeps the geometry its body was given.
struct Measured {
  std::shared_ptr<GeometryProxy> geometry;
  // The body copies its GeometryProxy into the shared pointer, so the test can query the frames
  // after layout.
  View body(BodyContext& context) const {
    *geometry = context.geometry();
    return View(Color::red()).frame(40, 30);
  }
};

TEST(BodyContextTest, GeometryReadsTheViewsFramesWhenAskedWithoutAnotherEvaluation) {
  auto geometry = std::make_shared<GeometryProxy>();
  ViewHost host(
      HStack(VerticalAlignment::center, 0, {View(Color::blue()).frame(60, 30), View(Measured{geometry})})
          .coordinateSpace("row"));
  const std::size_t evaluations = host.updateCount();
  // Laying out at a new size must not trigger another evaluation; the proxy answers from the
  // frames made by the layout.
  host.layout(Size{200, 100});
  EXPECT_EQ(host.updateCount(), evaluations) << "a size change evaluates nothing";
  EXPECT_EQ(geometry->size(), (Size{40, 30}));
  // The x of 60 is the blue view's width, since the stack's spacing is 0. y is 0 because both
  // views are 30 tall.
  EXPECT_EQ(geometry->frame(CoordinateSpace::named("row")), Rect(60, 0, 40, 30));
  // In the "row" space the size is the whole row: 60 + 40 wide and 30 tall.
  EXPECT_EQ(geometry->size(CoordinateSpace::named("row")), (Size{100, 30}));
  EXPECT_EQ(geometry->size(CoordinateSpace::global()), (Size{100, 30})) << "the root's size";
}

struct Label {
  std::string text;
  bool operator==(const Label&) const = default;
  View body() const { return Text(text); }
};
struct Unlabelled {
  std::string text;
  View body() const { return Text(text); }
};

// Composites with a defaulted operator== compare by value, while those without one compare equal
// only when they share a definition. Closures never compare equal, and environment writes compare
// by the values written.
TEST(View, EqualViewsAreTheSameValue) {
  struct Case {
    const char* name;
    View a;
    View b;
    bool equal;
  };
  // Both cases are copies of one view that share its definition, so they compare equal even though
  // Unlabelled has no operator==.
  const View shared = Unlabelled{"a"};
  const Case cases[] = {
      {"comparable composites, equal values", Label{"a"}, Label{"a"}, true},
      {"comparable composites, other values", Label{"a"}, Label{"b"}, false},
      {"a composite without operator==", Unlabelled{"a"}, Unlabelled{"a"}, false},
      {"one definition", shared, shared, true},
      {"texts", Text("a").padding(2), Text("a").padding(2), true},
      {"other padding", Text("a").padding(2), Text("a").padding(3), false},
      {"stacks of equal children", VStack({Text("a"), Label{"b"}}), VStack({Text("a"), Label{"b"}}), true},
      {"stacks of other children", VStack({Text("a")}), VStack({Text("b")}), false},
      {"equal backgrounds", Text("a").background(Color::red()), Text("a").background(Color::red()), true},
      {"closures", Text("a").onTapGesture([] {}), Text("a").onTapGesture([] {}), false},
      {"equal environment writes", Text("a").font(Font::body()).foregroundColor(Color::red()),
       Text("a").font(Font::body()).foregroundColor(Color::red()), true},
      {"other environment writes", Text("a").font(Font::body()), Text("a").font(Font::caption()), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.name;
}

}  // namespace
}  // namespace platform::ui
