/*
 * Tests of ViewHost that each build a host from small view structs, change a model, a state handle
 * or a node, drain the main queue and then check the tree. The helper views count or log their
 * body evaluations through pointers the test owns, so a test can read how often each body ran
 * after the host has rebuilt its values. The groups cover observation of published values batched
 * into one scheduled update, state slots kept per identity, change and appear hooks settling
 * inside one update under a round limit, button styles, links, platform views and geometry
 * readers.
 */
#include "platform/ui/ViewHost.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/foundation/MainQueue.h"
#include "platform/reactive/Published.h"
#include "platform/ui/UI.h"

namespace platform::ui {
namespace {

// A single published integer; setting it to a new value is what the observation tests expect to
// schedule one update on the main queue.
class Model : public ObservableObject {
 public:
  Published<int> count{*this, 0};
};

// Tallies of body evaluations, one per view type, shared by pointer into every copy of the views.
struct Counts {
  int parent = 0;
  int child = 0;
  int sibling = 0;
};

// Scheduled updates run only when the main queue is drained, so tests call this between a change
// and the checks that need it.
void runMainQueue() { MainQueue::main().runUntilIdle(); }

// Walks the parent chain from the node itself, returning the nearest node of kind button; a null
// node or a chain without a button gives nullptr.
Node* buttonAbove(const std::shared_ptr<Node>& node) {
  for (Node* n = node.get(); n; n = n->parent()) {
    if (n->kind() == NodeKind::button) return n;
  }
  return nullptr;
}

// Observes the model on every evaluation, so a model change reaches it even when its parent does
// not observe.
struct ObservingChild {
  std::shared_ptr<Model> model;
  Counts* counts;
  View body(BodyContext& context) const {
    context.observe(model);
    ++counts->child;
    return Text("child " + std::to_string(model->count.get()));
  }
};

// Takes no context and observes nothing: its count rises only when its parent is evaluated again
// and rebuilds it.
struct PlainSibling {
  Counts* counts;
  View body() const {
    ++counts->sibling;
    return Text("sibling");
  }
};

// `observes` decides whether a model change re-evaluates this body or only the child that
// observes.
struct Parent {
  std::shared_ptr<Model> model;
  bool observes;
  Counts* counts;
  View body(BodyContext& context) const {
    if (observes) context.observe(model);
    ++counts->parent;
    return VStack({ObservingChild{model, counts}, PlainSibling{counts}});
  }
};

// Two sets before the queue runs share one scheduled update: the child runs once more (count 2)
// and shows the last value, and didUpdate fires once.
TEST(ViewHostObservation, PublishedChangesReEvaluateObserversOnceAfterTheQueueRuns) {
  auto model = std::make_shared<Model>();
  Counts counts;
  ViewHost host(Parent{model, false, &counts});
  int redraws = 0;
  host.setDidUpdate([&] { ++redraws; });
  EXPECT_EQ(counts.child, 1);

  model->count.set(1);
  model->count.set(2);
  EXPECT_EQ(counts.child, 1) << "nothing runs before the main queue";
  EXPECT_TRUE(host.isUpdateScheduled());
  EXPECT_EQ(MainQueue::main().pendingCount(), 1u) << "changes share one scheduled update";

  runMainQueue();
  EXPECT_EQ(counts.child, 2);
  EXPECT_EQ(counts.parent, 1) << "the parent does not observe the model";
  EXPECT_EQ(counts.sibling, 1);
  EXPECT_NE(host.findText("child 2"), nullptr);
  EXPECT_EQ(redraws, 1);
}

// With both observing, the parent's re-evaluation rebuilds the child, yet the child is still
// evaluated only once more, giving 2 and not 3.
TEST(ViewHostObservation, ParentAndChildObservingTheSameObjectAreEachEvaluatedOnce) {
  auto model = std::make_shared<Model>();
  Counts counts;
  ViewHost host(Parent{model, true, &counts});
  model->count.set(5);
  runMainQueue();
  EXPECT_EQ(counts.parent, 2);
  EXPECT_EQ(counts.child, 2);
  EXPECT_EQ(counts.sibling, 2) << "a re-evaluated parent rebuilds its children";
}

// A change to a model no view observed schedules nothing, so updateCount keeps its value.
TEST(ViewHostObservation, AnUnobservedObjectReEvaluatesNothing) {
  auto observed = std::make_shared<Model>();
  auto other = std::make_shared<Model>();
  Counts counts;
  ViewHost host(Parent{observed, true, &counts});
  std::size_t updates = host.updateCount();

  other->count.set(3);
  runMainQueue();
  EXPECT_EQ(counts.parent, 1);
  EXPECT_EQ(counts.child, 1);
  EXPECT_EQ(host.updateCount(), updates);
  EXPECT_FALSE(host.needsUpdate());
}

// Whether it observes is read at each evaluation, so the set of observed objects is decided anew
// every time the body runs.
struct SometimesObserving {
  std::shared_ptr<Model> model;
  std::shared_ptr<bool> observe;
  int* evaluations;
  View body(BodyContext& context) const {
    if (*observe) context.observe(model);
    ++*evaluations;
    return Text("x");
  }
};

// The first change still reaches the view through the initial evaluation's observation
// (evaluations 2); that second evaluation does not observe, so the next change runs nothing.
TEST(ViewHostObservation, AViewThatStopsReadingAnObjectStopsObservingIt) {
  auto model = std::make_shared<Model>();
  auto observe = std::make_shared<bool>(true);
  int evaluations = 0;
  ViewHost host(SometimesObserving{model, observe, &evaluations});
  *observe = false;
  model->count.set(1);
  runMainQueue();
  EXPECT_EQ(evaluations, 2);
  model->count.set(2);
  runMainQueue();
  EXPECT_EQ(evaluations, 2);
}

// Replacing the root drops the Parent's observation; putting it back evaluates it once (parent 2),
// and the update its later change schedules finds the host gone, leaving no subscriber on the
// model.
TEST(ViewHostObservation, RemovedViewsAndDestroyedHostsIgnoreLaterChanges) {
  auto model = std::make_shared<Model>();
  Counts counts;
  {
    ViewHost host(Parent{model, true, &counts});
    host.setRootView(Text("other root"));
    model->count.set(1);
    runMainQueue();
    EXPECT_EQ(counts.parent, 1);
    host.setRootView(Parent{model, true, &counts});
    model->count.set(2);
  }
  runMainQueue();  // the host is gone: its scheduled update does nothing
  EXPECT_EQ(counts.parent, 2);
  EXPECT_EQ(model->objectWillChange().subscriberCount(), 0u);
}

// --- State ----------------------------------------------------------------

struct Counter {
  std::string title;
  std::function<void(State<int>)>* capture = nullptr;
  // The slot from state(0) belongs to the view's identity, not to this value; each evaluation
  // hands a new handle to `capture` when it is set, and the button's closure adds one through its
  // copy of the handle.
  View body(BodyContext& context) const {
    State<int> count = context.state(0);
    if (capture) (*capture)(count);
    return Button([count] { count.set(count.get() + 1); },
                  Text(title + " " + std::to_string(count.get())));
  }
};

// The parent rebuilds Counter with a new title and new closures, but the identity holds, so the
// count survives: two taps give "round 0 2", the model change gives "round 1 2", one more tap
// "round 1 3".
TEST(ViewHostState, StateSurvivesReEvaluationWithNewClosures) {
  auto model = std::make_shared<Model>();
  struct Root {
    std::shared_ptr<Model> model;
    View body(BodyContext& context) const {
      context.observe(model);
      return Counter{"round " + std::to_string(model->count.get())};
    }
  };
  ViewHost host(Root{model});
  host.findAll(NodeKind::button).at(0)->tap();
  host.findAll(NodeKind::button).at(0)->tap();
  runMainQueue();
  EXPECT_NE(host.findText("round 0 2"), nullptr) << host.dump();

  model->count.set(1);  // the parent builds a new Counter value with new closures
  runMainQueue();
  EXPECT_NE(host.findText("round 1 2"), nullptr) << host.dump();
  host.findAll(NodeKind::button).at(0)->tap();  // the new closure writes the same slot
  runMainQueue();
  EXPECT_NE(host.findText("round 1 3"), nullptr) << host.dump();
}

// Setting the first handle to 4 re-evaluates the view, which captures a second handle; both read
// and write the same slot, so writing 6 through the second shows in the first.
TEST(ViewHostState, HandlesFromEarlierEvaluationsShareTheSlot) {
  std::vector<State<int>> handles;
  std::function<void(State<int>)> capture = [&](State<int> s) { handles.push_back(s); };
  ViewHost host(Counter{"n", &capture});
  handles.front().set(4);
  runMainQueue();
  ASSERT_EQ(handles.size(), 2u);
  EXPECT_EQ(handles.back().get(), 4);
  handles.back().set(6);
  EXPECT_EQ(handles.front().get(), 6) << "a closure kept from the first evaluation reads the current value";
}

// The slot already holds 0, so writing 0 marks nothing and queues nothing.
TEST(ViewHostState, WritingAnEqualValueSchedulesNothing) {
  std::vector<State<int>> handles;
  std::function<void(State<int>)> capture = [&](State<int> s) { handles.push_back(s); };
  ViewHost host(Counter{"n", &capture});
  handles.front().set(0);
  EXPECT_FALSE(host.needsUpdate());
  EXPECT_EQ(MainQueue::main().pendingCount(), 0u);
}

// Records each evaluation of its body; its state marks it from outside.
struct Marked {
  std::string name;
  std::vector<std::string>* log;
  std::map<std::string, State<int>>* states;
  std::vector<View> children = {};
  // insert_or_assign keeps only the handle from the latest evaluation under each name, so a test
  // always marks through the current handle.
  View body(BodyContext& context) const {
    states->insert_or_assign(name, context.state(0));
    log->push_back(name);
    return VStack(children);
  }
};

// The tree is a{b{c},d} beside e. Each round writes its round number, always a new value, into the
// named slots in a scrambled order; one update then evaluates each marked view and its descendants
// once in tree order, e.g. marking d, a, c gives a, b, c, d.
TEST(ViewHostState, NodesMarkedInAnyOrderAreEvaluatedOnceInTreeOrder) {
  std::vector<std::string> log;
  std::map<std::string, State<int>> states;
  auto marked = [&](std::string name, std::vector<View> children = {}) {
    return View(Marked{std::move(name), &log, &states, std::move(children)});
  };
  ViewHost host(VStack({marked("a", {marked("b", {marked("c")}), marked("d")}), marked("e")}));
  const std::vector<std::vector<std::string>> orders = {
      {"e", "d", "c"}, {"c", "b"}, {"d", "a", "c"}, {"e", "c", "d"}};
  const std::vector<std::vector<std::string>> expected = {
      {"c", "d", "e"}, {"b", "c"}, {"a", "b", "c", "d"}, {"c", "d", "e"}};
  for (std::size_t i = 0; i < orders.size(); ++i) {
    log.clear();
    int round = static_cast<int>(i) + 1;
    for (const auto& name : orders[i]) states.at(name).set(round);
    host.update();
    EXPECT_EQ(log, expected[i]) << "round " << round;
  }
}

// `.id(version)` ties the Counter's identity to the model value, so a new version makes a new view
// rather than updating the old one.
struct Versioned {
  std::shared_ptr<Model> model;
  std::vector<std::string>* events;
  View body(BodyContext& context) const {
    context.observe(model);
    int version = model->count.get();
    return VStack({View(Counter{"c"})
                       .id(version)
                       .onAppear([events = events, version] {
                         events->push_back("appear " + std::to_string(version));
                       })
                       .onDisappear([events = events, version] {
                         events->push_back("disappear " + std::to_string(version));
                       })});
  }
};

// A tap changes state but keeps the identity, so only the first appear is logged; a new id
// disappears the old view before the new one appears, and the new one starts again at 0.
TEST(ViewHostState, ANewIdDropsStateAndFollowsWithDisappearThenAppear) {
  auto model = std::make_shared<Model>();
  std::vector<std::string> events;
  ViewHost host(Versioned{model, &events});
  host.findAll(NodeKind::button).at(0)->tap();
  runMainQueue();
  EXPECT_NE(host.findText("c 1"), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"appear 0"})) << "state changes keep the identity";

  model->count.set(1);
  runMainQueue();
  EXPECT_NE(host.findText("c 0"), nullptr) << host.dump();
  EXPECT_EQ(events, (std::vector<std::string>{"appear 0", "disappear 0", "appear 1"}));
}

// Both branches hold the same view type, yet each branch of If has its own identity and so its own
// state.
struct Branching {
  std::shared_ptr<Model> model;
  View body(BodyContext& context) const {
    context.observe(model);
    return If(model->count.get() % 2 == 0, Counter{"even"}, Counter{"odd"});
  }
};

// The even branch's count of 1 is dropped when the odd branch shows; coming back to even starts
// again from 0.
TEST(ViewHostState, SwitchingBranchGivesFreshState) {
  auto model = std::make_shared<Model>();
  ViewHost host(Branching{model});
  host.findAll(NodeKind::button).at(0)->tap();
  runMainQueue();
  EXPECT_NE(host.findText("even 1"), nullptr);

  model->count.set(1);
  runMainQueue();
  EXPECT_NE(host.findText("odd 0"), nullptr) << "same view type, other branch: new state";
  model->count.set(2);
  runMainQueue();
  EXPECT_NE(host.findText("even 0"), nullptr) << "the first branch's state was dropped";
}

// ForEach identifies each child by the item string itself; the HStack spacing is 0.
struct List {
  std::shared_ptr<std::vector<std::string>> items;
  std::shared_ptr<Model> model;
  View body(BodyContext& context) const {
    context.observe(model);
    return HStack(VerticalAlignment::center, 0,
                  {ForEach(*items, [](const std::string& item) { return item; },
                           [](const std::string& item) { return Counter{item}; })});
  }
};

// After tapping b (b 1), the list becomes c, b: b keeps its count by id, c keeps 0, a is gone and
// the texts follow the new order; when a returns it starts again at 0.
TEST(ViewHostState, ForEachKeepsStateByIdAcrossMovesAndDropsRemovedIds) {
  auto items = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
  auto model = std::make_shared<Model>();
  ViewHost host(List{items, model});
  buttonAbove(host.findText("b 0"))->tap();
  runMainQueue();
  ASSERT_NE(host.findText("b 1"), nullptr) << host.dump();

  *items = {"c", "b"};
  model->count.set(1);
  runMainQueue();
  EXPECT_NE(host.findText("b 1"), nullptr) << host.dump();
  EXPECT_NE(host.findText("c 0"), nullptr);
  EXPECT_EQ(host.findText("a 0"), nullptr);
  auto texts = host.findAll(NodeKind::text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(*texts[0]->text(), "c 0") << "children follow the new order";

  *items = {"a", "b"};
  model->count.set(2);
  runMainQueue();
  EXPECT_NE(host.findText("a 0"), nullptr) << "a removed id comes back with fresh state";
}

// After its view is replaced a handle still stores and reads the value, but marks no node and
// queues no update.
TEST(ViewHostState, AHandleOutlivingItsViewStillStoresButUpdatesNothing) {
  std::vector<State<int>> handles;
  std::function<void(State<int>)> capture = [&](State<int> s) { handles.push_back(s); };
  ViewHost host(Counter{"n", &capture});
  host.setRootView(Text("gone"));
  handles.front().set(9);
  EXPECT_EQ(handles.front().get(), 9);
  EXPECT_FALSE(host.needsUpdate());
  EXPECT_EQ(MainQueue::main().pendingCount(), 0u);
}

// A binding from a state handle writes through to the same slot and the write schedules an update
// that shows "n 7"; a constant binding keeps its value whatever is written.
TEST(ViewHostState, BindingsWriteThroughAndConstantBindingsIgnoreWrites) {
  std::vector<State<int>> handles;
  std::function<void(State<int>)> capture = [&](State<int> s) { handles.push_back(s); };
  ViewHost host(Counter{"n", &capture});
  Binding<int> binding = handles.front().binding();
  binding.set(7);
  EXPECT_EQ(handles.front().get(), 7);
  EXPECT_EQ(binding.get(), 7);
  runMainQueue();
  EXPECT_NE(host.findText("n 7"), nullptr);

  Binding<bool> constant = Binding<bool>::constant(false);
  constant.set(true);
  EXPECT_FALSE(constant.get());
}

// context.shared(*this) returns a pointer to the very value the host holds, which the test checks
// by comparing it with `this`.
struct SharingItself {
  std::string name;
  const SharingItself** evaluated;
  std::shared_ptr<const SharingItself>* shared;
  View body(BodyContext& context) const {
    *evaluated = this;
    *shared = context.shared(*this);
    return Text(name);
  }
};

// The shared pointer is taken while the host lives and still holds the value with its name after
// the host is destroyed.
TEST(ViewHostState, ABodySharesItsOwnValueWithoutCopyingAndKeepsItAlive) {
  const SharingItself* evaluated = nullptr;
  std::shared_ptr<const SharingItself> shared;
  {
    ViewHost host(SharingItself{"kept", &evaluated, &shared});
    EXPECT_EQ(shared.get(), evaluated);
  }
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->name, "kept");
}

struct MakesItsStateOnce {
  int* made;
  std::shared_ptr<Model> model;
  View body(BodyContext& context) const {
    context.observe(model);
    // The factory runs only when the slot is new; later evaluations get the slot already made.
    auto slot = context.stateMadeBy([this] {
      ++*made;
      return std::make_shared<int>(42);
    });
    return Text(std::to_string(*slot.get()) + " " + std::to_string(model->count.get()));
  }
};

// A model change evaluates the body again, which reads 42 from the slot while the factory count
// stays 1.
TEST(ViewHostState, StateMadeByAFunctionIsMadeOnlyForANewSlot) {
  int made = 0;
  auto model = std::make_shared<Model>();
  ViewHost host(MakesItsStateOnce{&made, model});
  model->count.set(1);
  runMainQueue();
  EXPECT_NE(host.findText("42 1"), nullptr);
  EXPECT_EQ(made, 1);
}

class Store : public ObservableObject {
 public:
  Published<std::string> name{*this, "store"};
};

// The store is made once for the view's identity and observed, so renaming it re-evaluates the
// owner without making another store.
TEST(ViewHostState, StateObjectsAreMadeOncePerIdentityAndObserved) {
  int made = 0;
  std::shared_ptr<Store> seen;
  struct Owner {
    int* made;
    std::shared_ptr<Store>* seen;
    View body(BodyContext& context) const {
      auto store = context.stateObject<Store>([this] {
        ++*made;
        return std::make_shared<Store>();
      });
      *seen = store;
      return Text(store->name.get());
    }
  };
  ViewHost host(Owner{&made, &seen});
  seen->name.set("renamed");
  runMainQueue();
  EXPECT_EQ(made, 1);
  EXPECT_NE(host.findText("renamed"), nullptr);
}

// --- Hooks ------------------------------------------------------------------

struct Watcher {
  std::vector<std::string>* events;
  // Two slots: a tap bumps `value`, its change hook writes twice that into `doubled`, and that
  // write fires the second hook.
  View body(BodyContext& context) const {
    State<int> value = context.state(0);
    State<int> doubled = context.state(0);
    auto* log = events;
    return Text(std::to_string(value.get()) + "/" + std::to_string(doubled.get()))
        .onChange(value.get(), std::function<void(const int&)>([doubled, log](const int& v) {
                    log->push_back("value " + std::to_string(v));
                    doubled.set(v * 2);
                  }))
        .onChange(doubled.get(), std::function<void(const int&)>([log](const int& v) {
                    log->push_back("doubled " + std::to_string(v));
                  }))
        .onTapGesture([value] { value.set(value.get() + 1); });
  }
};

// The tap marks the view; within that single update value becomes 1, doubled 2 and both hooks log,
// so updateCount is only 2, the initial update included.
TEST(ViewHostHooks, ChangeHooksFireOnDifferencesAndSettleWithinOneUpdate) {
  std::vector<std::string> events;
  ViewHost host(Watcher{&events});
  EXPECT_TRUE(events.empty()) << "no change hook on the first evaluation";

  host.find([](const Node& n) { return n.kind() == NodeKind::text; })->tap();
  runMainQueue();
  EXPECT_EQ(events, (std::vector<std::string>{"value 1", "doubled 2"}));
  EXPECT_NE(host.findText("1/2"), nullptr);
  EXPECT_EQ(host.updateCount(), 2u) << "the chained change settled inside one update";
  EXPECT_FALSE(host.needsUpdate());
}

struct Flipper {
  // onAppear sets the flag to true and the change hook sets the opposite of each new value, so
  // every update marks the view again and it never settles.
  View body(BodyContext& context) const {
    State<bool> flag = context.state(false);
    return Text(flag.get() ? "on" : "off").onChange(flag.get(), std::function<void(const bool&)>([flag](const bool& v) {
      flag.set(!v);
    })).onAppear([flag] { flag.set(true); });
  }
};

// The constructor's update stops at the round limit while still needing an update, and schedules
// none on the main queue.
TEST(ViewHostHooks, HooksThatNeverSettleStopAtTheRoundLimit) {
  ViewHost host(Flipper{});
  EXPECT_TRUE(host.reachedRoundLimit());
  EXPECT_TRUE(host.needsUpdate());
  EXPECT_FALSE(host.isUpdateScheduled()) << "a runaway view does not spin the main queue";
}

// The stack's appear hook runs before its children's, and the state it sets shows in the overlay
// before the constructor returns, because the update settles within it.
TEST(ViewHostHooks, AppearFollowsTreeOrderAndStateSetOnAppearShowsAtOnce) {
  std::vector<std::string> events;
  struct Appearing {
    std::vector<std::string>* events;
    View body(BodyContext& context) const {
      State<bool> loaded = context.state(false);
      auto* log = events;
      return VStack({Text("a").onAppear([log] { log->push_back("a"); }),
                     Text("b").onAppear([log] { log->push_back("b"); })})
          .onAppear([log, loaded] {
            log->push_back("stack");
            loaded.set(true);
          })
          .overlay(Text(loaded.get() ? "loaded" : "loading"));
    }
  };
  ViewHost host(Appearing{&events});
  EXPECT_EQ(events, (std::vector<std::string>{"stack", "a", "b"}));
  EXPECT_NE(host.findText("loaded"), nullptr) << "the update settled before returning";
}

// A write inside withAnimation gives the next update an animated transaction at the root and at
// the label below it; a later plain write gives an unanimated one, and none is current outside an
// update.
TEST(ViewHostHooks, WithAnimationMarksTheChangeAsAnimated) {
  std::vector<State<int>> handles;
  std::function<void(State<int>)> capture = [&](State<int> s) { handles.push_back(s); };
  ViewHost host(Counter{"n", &capture});
  withAnimation([&] { handles.front().set(1); });
  runMainQueue();
  auto label = host.findText("n 1");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(host.root()->lastTransaction().isAnimated());
  EXPECT_TRUE(label->lastTransaction().isAnimated()) << "the transaction reaches the subtree";

  handles.front().set(2);
  runMainQueue();
  EXPECT_FALSE(host.root()->lastTransaction().isAnimated());
  EXPECT_FALSE(Transaction::current().isAnimated());
}

// --- Buttons and platform views ---------------------------------------------

class RecordingStyle : public ButtonStyle {
 public:
  // The style's own state slot lasts across presses; the change hook counts each change of
  // isPressed to true, and the background shows gray while pressed.
  View makeBody(const ButtonStyleConfiguration& configuration, BodyContext& context) const override {
    State<int> presses = context.state(0);
    return configuration.label
        .background(Color(configuration.isPressed ? Color::gray() : Color::white()))
        .onChange(configuration.isPressed, std::function<void(const bool&)>([presses](const bool& pressed) {
          if (pressed) presses.set(presses.get() + 1);
        }))
        .accessibilityLabel("presses " + std::to_string(presses.get()));
  }
};

// Press, release, press gives two counted presses and a gray background layer on the style's body;
// tapping runs the button's action once.
TEST(ViewHostButtons, CustomStylesSeeThePressedStateAndKeepTheirState) {
  int taps = 0;
  ViewHost host(Button([&] { ++taps; }, Text("go")).buttonStyle(std::make_shared<RecordingStyle>()));
  auto button = host.findAll(NodeKind::button).at(0);
  EXPECT_EQ(button->description(), "Button(style: RecordingStyle)");
  button->setPressed(true);
  runMainQueue();
  button->setPressed(false);
  runMainQueue();
  button->setPressed(true);
  runMainQueue();
  auto body = button->children().at(0);
  ASSERT_NE(body->layer(0), nullptr);
  EXPECT_EQ(body->layer(0)->content<ColorContent>()->color, Color::gray());
  EXPECT_EQ(body->accessibilityLabel(), "presses 2");
  button->tap();
  EXPECT_EQ(taps, 1);
}

// The link's tap passes its url to the function the environment holds under openURLKey.
TEST(ViewHostButtons, LinksOpenTheirUrlThroughTheEnvironment) {
  std::vector<std::string> opened;
  EnvironmentValues environment;
  environment.set(openURLKey, std::function<void(const std::string&)>(
                                  [&](const std::string& url) { opened.push_back(url); }));
  ViewHost host(Link(Text("Settings"), "app-settings:"), environment);
  host.findAll(NodeKind::link).at(0)->tap();
  EXPECT_EQ(opened, (std::vector<std::string>{"app-settings:"}));
}

// An empty platform view type, used only to be made and compared by address.
class Switch : public PlatformView {};
class SwitchRepresentable : public ViewRepresentable {
 public:
  explicit SwitchRepresentable(int* updates) : updates_(updates) {}
  std::shared_ptr<PlatformView> makeView() const override { return std::make_shared<Switch>(); }
  // Counts updateView calls through a pointer, so the test sees how often the host updated the
  // platform view.
  void updateView(PlatformView&) const override { ++*updates_; }

 private:
  int* updates_;
};

// Re-evaluating the holder makes a new representable value, yet the node keeps the same platform
// view, and the update count is 1 after the change.
TEST(ViewHostRepresentable, PlatformViewIsMadeOnceAndUpdatedPerEvaluation) {
  auto model = std::make_shared<Model>();
  int updates = 0;
  struct Holder {
    std::shared_ptr<Model> model;
    int* updates;
    View body(BodyContext& context) const {
      context.observe(model);
      return Representable(std::make_shared<SwitchRepresentable>(updates));
    }
  };
  ViewHost host(Holder{model, &updates});
  auto node = host.findAll(NodeKind::representable).at(0);
  auto first = node->platformView();
  ASSERT_NE(first, nullptr);
  model->count.set(1);
  runMainQueue();
  EXPECT_EQ(node->platformView(), first);
  EXPECT_EQ(updates, 1);
}

// The frames here are set by hand, not by layout, since the host has no bounds.
TEST(ViewHostGeometry, ReaderSeesItsFrameAndNamedSpaces) {
  std::vector<Size> sizes;
  GeometryProxy kept;
  ViewHost host(VStack({GeometryReader([&](const GeometryProxy& proxy) {
                  sizes.push_back(proxy.size());
                  kept = proxy;
                  return View(Color::clear());
                })})
                    .coordinateSpace("keyboard"));
  // Before any layout the reader's body runs with a zero size.
  EXPECT_EQ(sizes.back(), (Size{0, 0})) << "no layout yet";

  auto root = host.root();
  auto reader = host.findAll(NodeKind::geometryReader).at(0);
  root->frame = Rect(10, 20, 300, 200);
  reader->frame = Rect(30, 50, 40, 60);
  // The named space is the root's: reader at 30,50 less root at 10,20 gives 20,30; global is the
  // frame itself and local puts the origin at zero.
  EXPECT_EQ(kept.frame(CoordinateSpace::named("keyboard")), Rect(20, 30, 40, 60));
  EXPECT_EQ(kept.frame(CoordinateSpace::global()), Rect(30, 50, 40, 60));
  EXPECT_EQ(kept.frame(CoordinateSpace::local()), Rect(0, 0, 40, 60));

  // Marking the reader runs its body again with the size from its frame, 40 by 60.
  reader->setNeedsEvaluation();
  runMainQueue();
  EXPECT_EQ(sizes.back(), (Size{40, 60}));
}

}  // namespace
}  // namespace platform::ui
