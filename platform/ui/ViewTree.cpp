#include "platform/ui/ViewTree.h"

#include <algorithm>
#include <typeindex>
#include <utility>

#include "platform/foundation/MainQueue.h"
#include "platform/ui/BlockPool.h"
#include "platform/ui/BodyContext.h"
#include "platform/ui/ButtonStyle.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

namespace {

// The identity type of a view: its composite type, its representable's type,
// or the kind of primitive.
std::type_index typeKey(const View& view) {
  return std::visit(
      [](const auto& content) -> std::type_index {
        using C = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<C, CompositeContent>) {
          return content.type;
        } else if constexpr (std::is_same_v<C, RepresentableContent>) {
          if (content.representable) return std::type_index(typeid(*content.representable));
          return std::type_index(typeid(C));
        } else {
          return std::type_index(typeid(C));
        }
      },
      view.definition().content);
}

std::optional<ViewId> explicitIdOf(const View& view) {
  std::optional<ViewId> id;
  if (!view.definition().hasModifier<ExplicitId>()) return id;
  for (const auto& modifier : view.definition().modifiers) {
    if (auto* explicitId = modifier.as<ExplicitId>()) id = explicitId->id;  // outermost wins
  }
  return id;
}

NodeRole layerRole(const Modifier& modifier) {
  if (modifier.as<Background>()) return NodeRole::background;
  if (modifier.as<Overlay>()) return NodeRole::overlay;
  if (modifier.as<Mask>()) return NodeRole::mask;
  return NodeRole::contextMenu;
}

// Values watched by the modifiers of type M (ChangeHook or AnimationRecord).
template <class M>
std::vector<WatchedValue> watchedValues(const View& view) {
  std::vector<WatchedValue> values;
  for (const auto& modifier : view.definition().modifiers) {
    if (auto* m = modifier.as<M>()) values.push_back(m->value);
  }
  return values;
}

}  // namespace

ViewTree::ViewTree(EnvironmentValues environment) : environment_(std::move(environment)) {}

// Nodes kept alive by someone else must not call back into a dead tree, and
// the views' subscriptions end with the host.
//
// Newest first, children before their parent and the last child first: each
// subscription ended is then the newest its signal still has, found at once
// instead of after all the others.
void ViewTree::release(Node& node) {
  node.attached_ = false;
  for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child) release(**child);
  while (!node.subscriptions_.empty()) node.subscriptions_.pop_back();
}

ViewTree::~ViewTree() {
  if (root_) release(*root_);
}

void ViewTree::setRootView(View view) {
  rootView_ = std::move(view);
  rootChanged_ = true;
  update();
}

void ViewTree::setEnvironment(EnvironmentValues environment) {
  environment_ = std::move(environment);
  rootChanged_ = true;
  update();
}

void ViewTree::scheduleUpdate() {
  if (scheduled_ || updating_) return;  // a running update takes the change in its next round
  scheduled_ = true;
  std::weak_ptr<ViewTree> weakTree = weak_from_this();
  MainQueue::main().async([weakTree] {
    if (auto tree = weakTree.lock()) {
      if (tree->scheduled_) tree->update();
    }
  });
}

std::vector<std::shared_ptr<Node>> ViewTree::cellGrids() {
  std::vector<std::shared_ptr<Node>> grids;
  std::erase_if(cellGrids_, [&grids](const std::weak_ptr<Node>& weakGrid) {
    auto grid = weakGrid.lock();
    const auto* content = grid ? grid->content<GridContent>() : nullptr;
    if (!grid || !grid->attached_ || !content || !content->cells) return true;
    grids.push_back(std::move(grid));
    return false;
  });
  return grids;
}

void ViewTree::noteDirty(std::weak_ptr<Node> node) { dirtyNodes_.push_back(std::move(node)); }

bool ViewTree::needsUpdate() const {
  if (rootChanged_) return true;
  for (const auto& weakNode : dirtyNodes_) {
    auto node = weakNode.lock();
    if (node && node->dirty_ && node->attached_) return true;
  }
  return false;
}

void ViewTree::update() {
  if (updating_) return;
  updating_ = true;
  scheduled_ = false;
  bool evaluated = false;
  try {
    evaluated = runRounds();
  } catch (...) {
    updating_ = false;
    throw;
  }
  updating_ = false;
  if (evaluated && didUpdate_) didUpdate_();
}

bool ViewTree::runRounds() {
  ++updateCount_;
  reachedRoundLimit_ = false;
  bool evaluated = false;
  for (int roundNumber = 0; roundNumber < maxUpdateRounds; ++roundNumber) {
    if (!needsUpdate()) return evaluated;
    evaluated = true;
    Round round;
    if (rootChanged_) {
      rootChanged_ = false;
      Node::Key key;
      key.type = typeKey(rootView_);
      key.explicitId = explicitIdOf(rootView_);
      if (!root_ || !(root_->key_ == key)) {
        if (root_) detach(root_, round);
        root_ = makeNode(key);
      }
      evaluate(*root_, rootView_, environment_, Transaction::current(), round);
    } else {
      evaluateDirty(round);
    }
    runHooks(round);
  }
  reachedRoundLimit_ = needsUpdate();
  return evaluated;
}

namespace {

std::size_t depthOf(const Node* node) {
  std::size_t depth = 0;
  for (; node->parent(); node = node->parent()) ++depth;
  return depth;
}

// Whether `a` comes before `b` in tree order: ancestors first, then siblings
// in their order. Both are in the same tree.
bool precedes(const Node* a, const Node* b) {
  std::size_t depthA = depthOf(a);
  std::size_t depthB = depthOf(b);
  const bool aIsHigher = depthA < depthB;
  for (; depthA > depthB; --depthA) a = a->parent();
  for (; depthB > depthA; --depthB) b = b->parent();
  if (a == b) return aIsHigher;
  while (a->parent() != b->parent()) {
    a = a->parent();
    b = b->parent();
  }
  for (const auto& sibling : a->parent()->children()) {
    if (sibling.get() == a) return true;
    if (sibling.get() == b) return false;
  }
  return false;
}

template <class M>
bool hasModifier(const View& view) {
  return view.definition().hasModifier<M>();
}

// Whether the node will be evaluated with an ancestor marked too.
bool hasMarkedAncestor(const Node& node) {
  for (const Node* parent = node.parent(); parent; parent = parent->parent()) {
    if (parent->needsEvaluation()) return true;
  }
  return false;
}

}  // namespace

// Only the nodes marked since the last round are visited, in tree order: a
// node below another one evaluated first is evaluated with it.
void ViewTree::evaluateDirty(Round& round) {
  // The two lists of marked nodes take turns, so neither is allocated again
  // at every update.
  std::vector<std::weak_ptr<Node>> marked = std::exchange(dirtyNodes_, std::move(spareDirtyNodes_));
  std::vector<std::shared_ptr<Node>> tops;
  tops.reserve(marked.size());
  std::vector<std::shared_ptr<Node>> below;
  for (const auto& weakNode : marked) {
    auto node = weakNode.lock();
    if (!node || !node->dirty_ || !node->attached_) continue;
    (hasMarkedAncestor(*node) ? below : tops).push_back(std::move(node));
  }
  marked.clear();
  spareDirtyNodes_ = std::move(marked);
  evaluateInTreeOrder(tops, round);
  // Those below a marked node were evaluated with it, unless a kept view
  // stood between them.
  evaluateInTreeOrder(below, round);
}

void ViewTree::evaluateInTreeOrder(std::vector<std::shared_ptr<Node>>& nodes, Round& round) {
  std::erase_if(nodes, [](const auto& node) { return !node->dirty_ || !node->attached_; });
  std::sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return precedes(a.get(), b.get()); });
  for (const auto& node : nodes) {
    if (node->dirty_ && node->attached_) {
      evaluate(*node, node->view_, node->inherited_, Transaction(), round);
    }
  }
}

void ViewTree::runHooks(Round& round) {
  for (const auto& node : round.disappeared) {
    for (const auto* hook : node->modifiersOfType<DisappearAction>()) {
      if (hook->action) hook->action();
    }
  }
  for (const auto& node : round.appeared) {
    if (!node->attached_) continue;  // already gone again
    for (const auto* hook : node->modifiersOfType<AppearAction>()) {
      if (hook->action) hook->action();
    }
  }
  for (const auto& change : round.changes) {
    if (change.action) change.action(change.value.get());
  }
}

std::shared_ptr<Node> ViewTree::makeNode(const Node::Key& key) {
  ++structureVersion_;
  auto node = makeShared<Node>();
  node->tree_ = weak_from_this();
  node->key_ = key;
  return node;
}

void ViewTree::evaluate(Node& node, const View& view, const EnvironmentValues& inherited,
                        const Transaction& inheritedTransaction, Round& round) {
  const bool isNew = node.evaluationCount_ == 0;
  if (isNew && hasModifier<AppearAction>(view)) round.appeared.push_back(node.shared_from_this());

  Transaction transaction = inheritedTransaction;
  if (node.dirty_ && node.pendingTransaction_.isAnimated() && !transaction.isAnimated()) {
    transaction = node.pendingTransaction_;
  }
  node.dirty_ = false;
  // A node that lays out as before keeps what layout remembers of it; its
  // children mark themselves, and a change of children marks it in match().
  bool needsLayout = isNew || !laysOutAlike(node.definition(), view.definition());
  node.pendingTransaction_ = Transaction();
  node.view_ = view;
  node.kind_ = kindOf(view.definition());
  node.inherited_ = inherited;
  ++node.evaluationCount_;
  node.noteChanged();

  // Change hooks and animation records compare with the last evaluation
  // (most views have neither).
  const bool watches =
      view.definition().hasModifier<ChangeHook>() || view.definition().hasModifier<AnimationRecord>();
  std::vector<WatchedValue> changeValues;
  std::vector<WatchedValue> animationValues;
  if (watches) {
    changeValues = watchedValues<ChangeHook>(view);
    animationValues = watchedValues<AnimationRecord>(view);
  }
  if (!isNew && (watches || !node.changeValues_.empty() || !node.animationValues_.empty())) {
    std::size_t hookIndex = 0;
    std::size_t animationIndex = 0;
    for (const auto& modifier : view.definition().modifiers) {
      if (auto* hook = modifier.as<ChangeHook>()) {
        bool changed = hookIndex >= node.changeValues_.size() ||
                       !node.changeValues_[hookIndex].sameAs(hook->value);
        if (changed) round.changes.push_back({hook->action, hook->value});
        ++hookIndex;
      } else if (auto* record = modifier.as<AnimationRecord>()) {
        bool changed = animationIndex >= node.animationValues_.size() ||
                       !node.animationValues_[animationIndex].sameAs(record->value);
        if (changed && record->animation) transaction.animation = record->animation;
        ++animationIndex;
      }
    }
  }
  if (watches || !node.changeValues_.empty()) node.changeValues_ = std::move(changeValues);
  if (watches || !node.animationValues_.empty()) node.animationValues_ = std::move(animationValues);
  node.lastTransaction_ = transaction;

  // An environment modifier reaches the content and the layers inside it:
  // walk from the outermost modifier in.
  const auto& modifiers = view.definition().modifiers;
  EnvironmentValues environment = inherited;
  BlockVector<EnvironmentValues> layerEnvironments;
  const bool walksModifiers =
      view.definition().hasLayers() || view.definition().hasModifier<EnvironmentWrite>();
  for (std::size_t i = walksModifiers ? modifiers.size() : 0; i-- > 0;) {
    if (modifiers[i].layerContent()) {
      if (layerEnvironments.empty()) layerEnvironments.reserve(4);
      layerEnvironments.push_back(environment);  // the outermost layer's first
    }
    if (auto* write = modifiers[i].as<EnvironmentWrite>()) {
      if (write->apply) write->apply(environment);
    }
  }
  needsLayout = needsLayout || !measuresAlike(node.kind_, node.environment_, environment);
  if (needsLayout) {
    Node* parent = node.parent_;
    if (isNew && parent && parent->evaluationCount_ == 1 && parent->needsLayout_) {
      // A new node in a new subtree: the subtree's top marked the ancestors.
      node.needsLayout_ = true;
      parent->needsLayoutBelow_ = true;
    } else {
      node.setNeedsLayout();
    }
  }
  // An environment equal to the last one is kept: the children then inherit
  // the very values they had, compared at once.
  if (!(environment == node.environment_)) node.environment_ = std::move(environment);

  // Request lists are kept for reuse: most nodes have a child or two.
  std::vector<ChildRequest> requests;
  if (!spareRequests_.empty()) {
    requests = std::move(spareRequests_.back());
    spareRequests_.pop_back();
  }
  childRequests(node, node.environment_, layerEnvironments, requests);
  reconcile(node, requests, transaction, round);
  requests.clear();
  spareRequests_.push_back(std::move(requests));
}

void ViewTree::childRequests(Node& node, const EnvironmentValues& contentEnvironment,
                             const BlockVector<EnvironmentValues>& layerEnvironments,
                             std::vector<ChildRequest>& requests) {
  requests.reserve(node.definition().children.size() + layerEnvironments.size() + 1);
  auto request = [&](const View& child, NodeRole role, std::size_t slot, std::optional<ViewId> listId,
                     const EnvironmentValues& environment) -> ChildRequest& {
    ChildRequest& request = requests.emplace_back();
    request.key.role = role;
    request.key.slot = slot;
    request.key.listId = std::move(listId);
    request.key.type = typeKey(child);
    if (child.definition().hasModifier<ExplicitId>()) request.key.explicitId = explicitIdOf(child);
    request.environment = &environment;
    return request;
  };
  // A view of the parent's definition.
  auto add = [&](const View& child, NodeRole role, std::size_t slot, std::optional<ViewId> listId,
                 const EnvironmentValues& environment) {
    request(child, role, slot, std::move(listId), environment).borrowed = &child;
  };
  // A view made here.
  auto addMade = [&](View child, NodeRole role, std::size_t slot, std::optional<ViewId> listId,
                     const EnvironmentValues& environment) {
    request(child, role, slot, std::move(listId), environment).made = std::move(child);
  };
  const ViewDefinition& definition = node.definition();
  const auto& children = definition.children;

  if (auto* composite = std::get_if<CompositeContent>(&definition.content)) {
    BodyContext context(node);
    View body = composite->body->evaluate(context);
    context.finish();
    addMade(std::move(body), NodeRole::content, 0, std::nullopt, contentEnvironment);
  } else if (std::holds_alternative<ButtonContent>(definition.content)) {
    auto style = contentEnvironment.get(buttonStyleKey);
    if (!style) style = ButtonStyle::automatic();
    BodyContext context(node);
    View label = children.empty() ? View() : children[0];
    View body = style->makeBody(ButtonStyleConfiguration{label, node.pressed_}, context);
    context.finish();
    addMade(std::move(body), NodeRole::content, 0, std::nullopt, contentEnvironment);
  } else if (auto* reader = std::get_if<GeometryReaderContent>(&definition.content)) {
    node.geometrySize_ = node.frameAt(0).size;
    GeometryProxy proxy(node.weak_from_this(), node.geometrySize_);
    addMade(reader->content ? reader->content(proxy) : View(), NodeRole::content, 0, std::nullopt,
            contentEnvironment);
  } else if (auto* conditional = std::get_if<ConditionalContent>(&definition.content)) {
    std::size_t branch = conditional->condition ? 0 : 1;
    if (branch < children.size()) {
      add(children[branch], NodeRole::content, branch, std::nullopt, contentEnvironment);
    }
  } else if (auto* grid = std::get_if<GridContent>(&definition.content); grid && grid->cells) {
    // Only the cells the last layout found in view, or at first the first
    // column, to learn the cells' size from.
    const GridCells& cells = *grid->cells;
    if (!node.madeCells_) {
      node.madeCells_ = std::make_unique<Node::MadeCells>();
      cellGrids_.push_back(node.weak_from_this());
    }
    Node::MadeCells& made = *node.madeCells_;
    made.first = made.wantedFirst;
    made.end = std::min(made.wantedEnd, cells.count);
    if (made.first >= made.end) {
      made.first = 0;
      made.end = std::min(cells.count, grid->items.size());
    }
    for (std::size_t index = made.first; index < made.end; ++index) {
      addMade(cells.cell(index), NodeRole::content, 0, cells.id(index), contentEnvironment);
    }
  } else if (auto* forEach = std::get_if<ForEachContent>(&definition.content)) {
    for (std::size_t i = 0; i < children.size() && i < forEach->ids.size(); ++i) {
      add(children[i], NodeRole::content, 0, forEach->ids[i], contentEnvironment);
    }
  } else if (std::holds_alternative<MenuContent>(definition.content)) {
    if (children.size() > 0) add(children[0], NodeRole::content, 0, std::nullopt, contentEnvironment);
    if (children.size() > 1) add(children[1], NodeRole::menuItems, 0, std::nullopt, contentEnvironment);
  } else if (auto* representable = std::get_if<RepresentableContent>(&definition.content)) {
    if (representable->representable) {
      if (!node.platformView_) {
        node.platformView_ = representable->representable->makeView();
      } else {
        representable->representable->updateView(*node.platformView_);
      }
    }
  } else {
    node.madeCells_.reset();
    for (std::size_t i = 0; i < children.size(); ++i) {
      add(children[i], NodeRole::content, i, std::nullopt, contentEnvironment);
    }
  }

  if (!definition.hasLayers()) return;
  // The layers' environments stand from the outermost layer in.
  std::size_t layerEnvironment = layerEnvironments.size();
  for (std::size_t i = 0; i < definition.modifiers.size(); ++i) {
    if (const View* layer = definition.modifiers[i].layerContent()) {
      add(*layer, layerRole(definition.modifiers[i]), i, std::nullopt, layerEnvironments[--layerEnvironment]);
    }
  }
}

void ViewTree::reconcile(Node& parent, const std::vector<ChildRequest>& requests,
                         const Transaction& transaction, Round& round) {
  bool samePlaces = parent.children_.size() == requests.size();
  for (std::size_t i = 0; samePlaces && i < requests.size(); ++i) {
    samePlaces = parent.children_[i]->key_ == requests[i].key;
  }
  if (!samePlaces) match(parent, requests, round);
  // Evaluating a child changes only what is below it, never this list.
  for (std::size_t i = 0; i < requests.size(); ++i) {
    Node* child = parent.children_[i].get();
    if (keepsSubtree(*child, requests[i])) {
      // Kept in an environment that differs only where nothing inside reads
      // it: compared with this one from now on.
      child->inherited_ = *requests[i].environment;
      continue;
    }
    evaluate(*child, requests[i].view(), *requests[i].environment, transaction, round);
  }
}

namespace {

// The environment values the toolkit itself reads, to draw, lay out and
// touch nodes: bits of what a subtree reads. A body handed a BodyContext
// may read anything.
constexpr std::uint32_t readsFont = 1u << 0;
constexpr std::uint32_t readsBold = 1u << 1;
constexpr std::uint32_t readsForegroundColor = 1u << 2;
constexpr std::uint32_t readsColorScheme = 1u << 3;
constexpr std::uint32_t readsLineLimit = 1u << 4;
constexpr std::uint32_t readsTextCase = 1u << 5;
constexpr std::uint32_t readsMinimumScaleFactor = 1u << 6;
constexpr std::uint32_t readsAnything = 1u << 31;

// The bit of a key a typed environment write writes (0 for the others).
std::uint32_t readOf(const void* key) {
  if (key == &fontKey) return readsFont;
  if (key == &boldKey) return readsBold;
  if (key == &foregroundColorKey) return readsForegroundColor;
  if (key == &colorSchemeKey) return readsColorScheme;
  if (key == &lineLimitKey) return readsLineLimit;
  if (key == &textCaseKey) return readsTextCase;
  if (key == &minimumScaleFactorKey) return readsMinimumScaleFactor;
  return 0;
}

// What a node reads for itself: colours resolve by the scheme; text and
// symbols are measured and drawn in the environment's font and colour.
std::uint32_t ownReads(const Node& node) {
  const std::uint32_t text = readsFont | readsBold | readsForegroundColor | readsColorScheme;
  switch (node.kind()) {
    case NodeKind::text:
      return text | readsTextCase | readsLineLimit | readsMinimumScaleFactor;
    case NodeKind::image:
      return text;
    case NodeKind::shape:
      return readsColorScheme | (node.content<ShapeContent>()->color ? 0 : readsForegroundColor);
    case NodeKind::composite: {
      const auto* composite = node.content<CompositeContent>();
      return !composite->body || composite->body->readsContext() ? readsAnything : readsColorScheme;
    }
    case NodeKind::button:
    case NodeKind::link:
    case NodeKind::menu:
    case NodeKind::representable:
    case NodeKind::geometryReader:
    case NodeKind::lazyHGrid:
    case NodeKind::lazyVGrid:
      return readsAnything;  // styles, actions, content made later
    default:
      return readsColorScheme;
  }
}

// `reads` without what `written` shadows; reading anything stays.
std::uint32_t unshadowed(std::uint32_t reads, std::uint32_t written) {
  return (reads & ~written) | (reads & readsAnything);
}

bool readAlike(std::uint32_t reads, const EnvironmentValues& a, const EnvironmentValues& b) {
  if (reads & readsAnything) return false;
  return (!(reads & readsFont) || a.get(fontKey) == b.get(fontKey)) &&
         (!(reads & readsBold) || a.get(boldKey) == b.get(boldKey)) &&
         (!(reads & readsForegroundColor) || a.get(foregroundColorKey) == b.get(foregroundColorKey)) &&
         (!(reads & readsColorScheme) || a.get(colorSchemeKey) == b.get(colorSchemeKey)) &&
         (!(reads & readsLineLimit) || a.get(lineLimitKey) == b.get(lineLimitKey)) &&
         (!(reads & readsTextCase) || a.get(textCaseKey) == b.get(textCaseKey)) &&
         (!(reads & readsMinimumScaleFactor) || a.get(minimumScaleFactorKey) == b.get(minimumScaleFactorKey));
}

}  // namespace

std::uint32_t ViewTree::environmentReads(Node& node) {
  if (node.readsVersion_ == node.subtreeVersion_) return node.reads_;
  // A change below from now on moves the version read here.
  Node::beginNewVersion();
  std::uint32_t reads = 0;
  std::uint32_t written = 0;
  // Walked as evaluation hands the environment down: each layer sees the
  // writes of the modifiers outside it, the content all of them.
  const auto& modifiers = node.modifiers();
  for (std::size_t i = modifiers.size(); i-- > 0;) {
    const Modifier& m = modifiers[i];
    if (m.layerContent()) {
      if (auto layer = node.layer(i)) reads |= unshadowed(environmentReads(*layer), written);
    } else if (auto* write = m.as<EnvironmentWrite>()) {
      written |= readOf(write->key);
    } else if (m.as<Shadow>()) {
      reads |= unshadowed(readsColorScheme, written);
    }
  }
  reads |= unshadowed(ownReads(node), written);
  for (const auto& child : node.children_) {
    if (child->role() == NodeRole::content || child->role() == NodeRole::menuItems) {
      reads |= unshadowed(environmentReads(*child), written);
    }
  }
  node.reads_ = reads;
  node.readsVersion_ = node.subtreeVersion_;
  return reads;
}

// A composite child of a comparable type that is handed an equal value in an
// environment equal in what it and everything below it read, and is not
// marked itself, would show what it shows: its node and everything below it
// stay as they are.
bool ViewTree::keepsSubtree(Node& child, const ChildRequest& request) {
  if (child.evaluationCount_ == 0 || child.dirty_) return false;
  const auto* composite = child.content<CompositeContent>();
  if (!composite || !composite->body || !composite->body->isComparable()) return false;
  if (!(child.view_ == request.view())) return false;
  if (child.inherited_ == *request.environment) return true;
  return readAlike(environmentReads(child), child.inherited_, *request.environment);
}

// Pairs each request with the old child of its key, making nodes for the
// new keys and detaching the children no request asks for.
void ViewTree::match(Node& parent, const std::vector<ChildRequest>& requests, Round& round) {
  BlockVector<std::shared_ptr<Node>> old = std::move(parent.children_);
  std::vector<bool> reused(old.size(), false);
  BlockVector<std::shared_ptr<Node>> next;
  next.reserve(requests.size());
  // Children usually keep their place, or shift together after an insertion
  // or removal: search from just after the last match, wrapping around.
  std::size_t searchFrom = 0;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const auto& key = requests[i].key;
    std::shared_ptr<Node> found;
    for (std::size_t n = 0; n < old.size() && !found; ++n) {
      std::size_t j = (searchFrom + n) % old.size();
      if (!reused[j] && old[j]->key_ == key) {
        found = old[j];
        reused[j] = true;
        searchFrom = j + 1;
      }
    }
    if (!found) found = makeNode(key);
    found->parent_ = &parent;
    next.push_back(found);
  }
  for (std::size_t j = 0; j < old.size(); ++j) {
    if (!reused[j]) detach(old[j], round);
  }
  // A node evaluated for the first time is marked already, and so are its
  // ancestors (see evaluate()).
  const bool markedAsNew = parent.evaluationCount_ == 1 && parent.needsLayout_;
  if (next != old && !markedAsNew) parent.setNeedsLayout();
  parent.children_ = std::move(next);
}

void ViewTree::detach(const std::shared_ptr<Node>& node, Round& round) {
  ++structureVersion_;
  round.disappeared.push_back(node);
  node->attached_ = false;
  node->dirty_ = false;
  node->subscriptions_.clear();
  for (const auto& child : node->children_) detach(child, round);
}

}  // namespace platform::ui
