/*
 * Implements Node's queries over its evaluated content, modifiers and children, the marks that
 * drive evaluation and relayout, and the text used in tree dumps. kindOf and description switch on
 * the ViewDefinition content alternative, and layer() finds the child evaluated from a given
 * modifier index. Lazy grid bookkeeping in madeCells_ gives the made range and each cell's place.
 * setNeedsLayout, noteChanged and setNeedsEvaluation do nothing on detached nodes and otherwise
 * walk the parent chain; noteChanged stamps nodes with a version count shared by every tree.
 * Searches walk children of every role depth first.
 */
#include "platform/ui/Node.h"

#include "platform/ui/ButtonStyle.h"
#include "platform/ui/ViewTree.h"

namespace platform::ui {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Gives the kind and its limits: fixed shows one number, while flexible and adaptive show minimum
// and maximum. An optional spacing part follows, and the closing parenthesis is added once at the
// end, so the spacing lands inside it.
std::string gridItemDescription(const GridItem& item) {
  std::string text;
  switch (item.kind) {
    case GridItem::Kind::fixed:
      text = "fixed(" + formatNumber(item.minimum);
      break;
    case GridItem::Kind::flexible:
      text = "flexible(" + formatNumber(item.minimum) + ", " + formatNumber(item.maximum);
      break;
    case GridItem::Kind::adaptive:
      text = "adaptive(" + formatNumber(item.minimum) + ", " + formatNumber(item.maximum);
      break;
  }
  if (item.spacing) text += ", spacing: " + formatNumber(*item.spacing);
  return text + ")";
}

// "(a, b)" from the non-empty parts, or "" when there are none.
std::string arguments(const std::vector<std::string>& parts) {
  // For example, {"", "spacing: 4"} gives "(spacing: 4)", because the first non-empty part opens
  // the parenthesis. Parts that are all empty give "", and no closing parenthesis is added.
  std::string text;
  for (const auto& part : parts) {
    if (part.empty()) continue;
    text += text.empty() ? "(" : ", ";
    text += part;
  }
  return text.empty() ? text : text + ")";
}

// Empty when spacing is unset, so arguments() drops it.
std::string spacingPart(const std::optional<double>& spacing) {
  return spacing ? "spacing: " + formatNumber(*spacing) : "";
}

}  // namespace

// Indexes the name table by the enumerator's value, so nodeKindNames must list its names in
// NodeKind's order.
std::string_view name(NodeKind kind) { return nodeKindNames[static_cast<std::size_t>(kind)]; }

Node::Node() = default;
Node::~Node() = default;

// Levels past the recorded ones fall back to the final frame; with no level frames, every level
// returns frame.
Rect Node::frameAt(std::size_t level) const {
  if (level < levelFrames.size()) return levelFrames[level];
  return frame;
}

// Maps each content alternative to its kind, with grids split by axis. Any alternative not listed,
// CompositeContent among them, becomes composite, so a new content type added without a branch
// here reads as composite.
NodeKind kindOf(const ViewDefinition& definition) {
  return std::visit(
      [](const auto& content) -> NodeKind {
        using C = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<C, EmptyContent>) return NodeKind::empty;
        else if constexpr (std::is_same_v<C, TextContent>) return NodeKind::text;
        else if constexpr (std::is_same_v<C, ImageContent>) return NodeKind::image;
        else if constexpr (std::is_same_v<C, ColorContent>) return NodeKind::color;
        else if constexpr (std::is_same_v<C, LinearGradientContent>) return NodeKind::linearGradient;
        else if constexpr (std::is_same_v<C, ShapeContent>) return NodeKind::shape;
        else if constexpr (std::is_same_v<C, VStackContent>) return NodeKind::vstack;
        else if constexpr (std::is_same_v<C, HStackContent>) return NodeKind::hstack;
        else if constexpr (std::is_same_v<C, ZStackContent>) return NodeKind::zstack;
        else if constexpr (std::is_same_v<C, SpacerContent>) return NodeKind::spacer;
        else if constexpr (std::is_same_v<C, DividerContent>) return NodeKind::divider;
        else if constexpr (std::is_same_v<C, GroupContent>) return NodeKind::group;
        else if constexpr (std::is_same_v<C, ForEachContent>) return NodeKind::forEach;
        else if constexpr (std::is_same_v<C, ConditionalContent>) return NodeKind::conditional;
        else if constexpr (std::is_same_v<C, ButtonContent>) return NodeKind::button;
        else if constexpr (std::is_same_v<C, LinkContent>) return NodeKind::link;
        else if constexpr (std::is_same_v<C, LabelContent>) return NodeKind::label;
        else if constexpr (std::is_same_v<C, ScrollViewContent>) return NodeKind::scrollView;
        else if constexpr (std::is_same_v<C, GridContent>)
          return content.axis == Axis::horizontal ? NodeKind::lazyHGrid : NodeKind::lazyVGrid;
        else if constexpr (std::is_same_v<C, GeometryReaderContent>) return NodeKind::geometryReader;
        else if constexpr (std::is_same_v<C, MenuContent>) return NodeKind::menu;
        else if constexpr (std::is_same_v<C, RepresentableContent>) return NodeKind::representable;
        else return NodeKind::composite;
      },
      definition.content);
}

std::string Node::typeName() const {
  // Composite views report their own type name; every other node reports the name of its kind.
  if (auto* composite = content<CompositeContent>()) return std::string(composite->typeName);
  return std::string(name(kind()));
}

std::optional<std::string> Node::text() const {
  if (auto* text = content<TextContent>()) return text->text;
  return std::nullopt;
}

std::optional<ViewId> Node::explicitId() const { return key_.explicitId; }

std::optional<std::string> Node::accessibilityLabel() const {
  std::optional<std::string> label;
  // Each label overwrites the previous one, so the last one modifiersOfType yields wins. With no
  // label modifier the result is empty.
  for (const auto* m : modifiersOfType<AccessibilityLabel>()) label = m->label;
  return label;
}

std::optional<std::string> Node::accessibilityIdentifier() const {
  std::optional<std::string> identifier;
  // As with labels, the last identifier yielded wins.
  for (const auto* m : modifiersOfType<AccessibilityIdentifier>()) identifier = m->identifier;
  return identifier;
}

bool Node::hasAccessibilityTrait(AccessibilityTrait trait) const {
  // True if any trait modifier carries the trait, so several trait modifiers add up.
  for (const auto* m : modifiersOfType<AccessibilityTraits>()) {
    if (m->trait == trait) return true;
  }
  return false;
}

std::vector<std::shared_ptr<Node>> Node::children(NodeRole role) const {
  std::vector<std::shared_ptr<Node>> result;
  // Keeps the order of children_ and shares ownership of the matches; with no match the vector is
  // empty.
  for (const auto& child : children_) {
    if (child->role() == role) result.push_back(child);
  }
  return result;
}

// A layer is the child built from the modifier at this index into modifiers(), as dump() looks it
// up. Content and menu-item children are skipped so that only layer children can match. Returns
// null when no child was built for that index.
std::shared_ptr<Node> Node::layer(std::size_t modifierIndex) const {
  for (const auto& child : children_) {
    if (child->role() != NodeRole::content && child->role() != NodeRole::menuItems &&
        child->key_.slot == modifierIndex) {
      return child;
    }
  }
  return nullptr;
}

// Group, ForEach and Conditional nodes take no place of their own. Their content children are
// spliced in recursively, so a container lays out what they hold. An empty node stays only when it
// carries modifiers, such as padding.
std::vector<std::shared_ptr<Node>> Node::layoutChildren() const {
  std::vector<std::shared_ptr<Node>> result;
  for (const auto& child : children(NodeRole::content)) {
    NodeKind childKind = child->kind();
    if (childKind == NodeKind::group || childKind == NodeKind::forEach ||
        childKind == NodeKind::conditional) {
      auto inner = child->layoutChildren();
      result.insert(result.end(), inner.begin(), inner.end());
    } else if (childKind == NodeKind::empty && child->modifiers().empty()) {
      continue;  // absent content takes no place, not even spacing
    } else {
      result.push_back(child);
    }
  }
  return result;
}

// Zero for nodes that are not grids and for grids without a cell builder.
std::size_t Node::cellCount() const {
  const auto* grid = content<GridContent>();
  return grid && grid->cells ? grid->cells->count : 0;
}

// A half-open range [first, end) of made cell indices, or {0, 0} until a layout has recorded made
// cells.
std::pair<std::size_t, std::size_t> Node::madeCells() const {
  if (!madeCells_) return {0, 0};
  return {madeCells_->first, madeCells_->end};
}

// Calls the id builder for each index in turn until one matches, so it may take count calls but
// finds cells that were never made. Without an id builder the result is nullopt.
std::optional<std::size_t> Node::cellIndex(const ViewId& id) const {
  const auto* grid = content<GridContent>();
  if (!grid || !grid->cells || !grid->cells->id) return std::nullopt;
  for (std::size_t index = 0; index < grid->cells->count; ++index) {
    if (grid->cells->id(index) == id) return index;
  }
  return std::nullopt;
}

std::optional<Rect> Node::cellSlot(std::size_t index) const {
  const auto* grid = content<GridContent>();
  if (!grid || !madeCells_ || index >= cellCount()) return std::nullopt;
  const MadeCells& made = *madeCells_;
  const std::size_t lines = made.lineSizes.size();
  if (lines == 0 || index / lines >= made.trackOffsets.size()) return std::nullopt;
  const std::size_t line = index % lines;
  const std::size_t track = index / lines;
  if (grid->axis == Axis::horizontal) {
    return Rect(made.origin.x + made.trackOffsets[track], made.origin.y + made.lineOffsets[line],
                made.trackSizes[track], made.lineSizes[line]);
  }
  return Rect(made.origin.x + made.lineOffsets[line], made.origin.y + made.trackOffsets[track], made.lineSizes[line],
              made.trackSizes[track]);
}

void Node::tap() {
  // Single-tap actions run first, in the order modifiersOfType yields them; actions with a count
  // other than 1 are not run here.
  for (const auto* tapAction : modifiersOfType<TapAction>()) {
    if (tapAction->count == 1 && tapAction->action) tapAction->action();
  }
  // Then the content's own action: a button's action, a link opened through the environment's
  // openURL when one is set, or a menu's primary action.
  if (auto* button = content<ButtonContent>()) {
    if (button->action) button->action();
  } else if (auto* link = content<LinkContent>()) {
    if (const auto& open = environment_.get(openURLKey)) open(link->url);
  } else if (auto* menu = content<MenuContent>()) {
    if (menu->primaryAction) menu->primaryAction();
  }
}

void Node::setPressed(bool pressed) {
  // Evaluation is requested only on a real change, so a repeated call with the same value
  // schedules nothing.
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  setNeedsEvaluation();
}

void Node::setNeedsLayout() {
  // Not stopping at a marked ancestor: a pass may have cleared it while this
  // node, never visited, kept its mark.
  if (!attached_) return;
  needsLayout_ = true;
  // Every ancestor up to the root gets needsLayoutBelow_, so a pass that starts at the root can
  // find its way down to this node.
  for (Node* node = parent_; node; node = node->parent_) node->needsLayoutBelow_ = true;
}

namespace {
// One count for every tree: a version only has to differ from those read
// before it, so the count is never wound back.
std::uint64_t currentVersion = 1;
}  // namespace

// Starts a new version for every tree at once; noteChanged stamps nodes with it.
void Node::beginNewVersion() { ++currentVersion; }

void Node::noteChanged() {
  // An ancestor marked in this version has its own ancestors marked too.
  if (!attached_) return;
  // Stamps this node and its ancestors, stopping at the first one already stamped in this version.
  // Two siblings changed in one version walk their shared part of the path only once.
  for (Node* node = this; node && node->subtreeVersion_ != currentVersion; node = node->parent_) {
    node->subtreeVersion_ = currentVersion;
  }
}

void Node::setNeedsEvaluation() {
  if (!attached_) return;
  Transaction current = Transaction::current();
  // Only an animated transaction is stored in pendingTransaction_; a plain one leaves any stored
  // transaction as it was.
  if (current.isAnimated()) pendingTransaction_ = current;
  const bool wasDirty = dirty_;
  dirty_ = true;
  if (auto tree = tree_.lock()) {
    // The tree is told of the node only when it turns from clean to dirty, so it is queued once,
    // but an update is scheduled on every call. If the tree is gone, only the flag is set.
    if (!wasDirty) tree->noteDirty(weak_from_this());
    tree->scheduleUpdate();
  }
}

void Node::collect(const std::function<bool(const Node&)>& match,
                   std::vector<std::shared_ptr<Node>>& out, bool firstOnly) {
  // A node is tested before its children, and children of every role are searched, layers and menu
  // items included. With firstOnly the walk stops at the first match.
  if (match(*this)) {
    out.push_back(shared_from_this());
    if (firstOnly) return;
  }
  for (const auto& child : children_) {
    child->collect(match, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

std::vector<std::shared_ptr<Node>> Node::findAll(const std::function<bool(const Node&)>& match) {
  std::vector<std::shared_ptr<Node>> result;
  collect(match, result, false);
  return result;
}

std::shared_ptr<Node> Node::find(const std::function<bool(const Node&)>& match) {
  std::vector<std::shared_ptr<Node>> result;
  collect(match, result, true);
  return result.empty() ? nullptr : result.front();
}

std::vector<std::shared_ptr<Node>> Node::findAll(NodeKind kind) {
  // Because layers are searched too, a layer's node is counted when it has this kind, for example
  // a colour background.
  return findAll([kind](const Node& node) { return node.kind() == kind; });
}

std::shared_ptr<Node> Node::findText(std::string_view text) {
  // Matches a text node's string exactly and returns the first match in pre-order.
  return find([text](const Node& node) {
    auto* content = node.content<TextContent>();
    return content && content->text == text;
  });
}

std::shared_ptr<Node> Node::findByAccessibilityIdentifier(std::string_view identifier) {
  return find([identifier](const Node& node) {
    // Compares the node's last identifier, as accessibilityIdentifier() returns it.
    auto value = node.accessibilityIdentifier();
    return value && *value == identifier;
  });
}

// Gives one line per content kind. Stacks leave out center alignment and unset spacing, so a plain
// VStack reads "VStack". A Button shows the style read from its environment, and a grid shows its
// items, spacing and cell count.
std::string Node::description() const {
  return std::visit(
      [this](const auto& content) -> std::string {
        using C = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<C, TextContent>) {
          return "Text(" + quoted(content.text) + ")";
        } else if constexpr (std::is_same_v<C, ImageContent>) {
          return content.image.description();
        } else if constexpr (std::is_same_v<C, ColorContent>) {
          return "Color(" + content.color.description() + ")";
        } else if constexpr (std::is_same_v<C, LinearGradientContent>) {
          std::string colors;
          for (const auto& color : content.colors) {
            colors += (colors.empty() ? "" : ", ") + color.description();
          }
          return "LinearGradient([" + colors + "], from: " + content.startPoint.description() +
                 ", to: " + content.endPoint.description() + ")";
        } else if constexpr (std::is_same_v<C, ShapeContent>) {
          std::string color = content.color ? content.color->description() : "foreground";
          switch (content.drawing) {
            case ShapeDrawing::fill:
              return content.shape.description() + ".fill(" + color +
                     (content.fillStyle.evenOdd ? ", evenOdd)" : ")");
            case ShapeDrawing::stroke:
              return content.shape.description() + ".stroke(" + color + ", " +
                     content.strokeStyle.description() + ")";
            case ShapeDrawing::strokeBorder:
              return content.shape.description() + ".strokeBorder(" + color + ", " +
                     content.strokeStyle.description() + ")";
          }
          // Reached only for a drawing value outside the three cases handled above.
          return content.shape.description();
        } else if constexpr (std::is_same_v<C, VStackContent>) {
          return std::string(content.lazy ? "LazyVStack" : "VStack") +
                 arguments({content.alignment == HorizontalAlignment::center
                                ? ""
                                : "alignment: " + std::string(name(content.alignment)),
                            spacingPart(content.spacing)});
        } else if constexpr (std::is_same_v<C, HStackContent>) {
          return std::string(content.lazy ? "LazyHStack" : "HStack") +
                 arguments({content.alignment == VerticalAlignment::center
                                ? ""
                                : "alignment: " + std::string(name(content.alignment)),
                            spacingPart(content.spacing)});
        } else if constexpr (std::is_same_v<C, ZStackContent>) {
          return "ZStack" + arguments({content.alignment == Alignment::center()
                                           ? ""
                                           : "alignment: " + content.alignment.description()});
        } else if constexpr (std::is_same_v<C, SpacerContent>) {
          return "Spacer" +
                 arguments({content.minLength ? "minLength: " + formatNumber(*content.minLength)
                                              : ""});
        } else if constexpr (std::is_same_v<C, ForEachContent>) {
          return "ForEach(" + std::to_string(content.ids.size()) + " items)";
        } else if constexpr (std::is_same_v<C, ConditionalContent>) {
          return std::string("If(") + (content.condition ? "true" : "false") + ")";
        } else if constexpr (std::is_same_v<C, ButtonContent>) {
          auto style = environment_.get(buttonStyleKey);
          return "Button" + arguments({style ? "style: " + style->description() : ""});
        } else if constexpr (std::is_same_v<C, LinkContent>) {
          return "Link(" + quoted(content.url) + ")";
        } else if constexpr (std::is_same_v<C, ScrollViewContent>) {
          return "ScrollView(" + std::string(axisNames[static_cast<std::size_t>(content.axis)]) +
                 (content.showsIndicators ? "" : ", indicators: hidden") + ")";
        } else if constexpr (std::is_same_v<C, GridContent>) {
          std::string items;
          for (const auto& item : content.items) {
            items += (items.empty() ? "" : ", ") + gridItemDescription(item);
          }
          return std::string(content.axis == Axis::horizontal ? "LazyHGrid(rows: ["
                                                               : "LazyVGrid(columns: [") +
                 items + "]" +
                 (content.spacing ? ", spacing: " + formatNumber(*content.spacing) : "") +
                 (content.cells ? ", cells: " + std::to_string(content.cells->count) : "") + ")";
        } else if constexpr (std::is_same_v<C, RepresentableContent>) {
          return "Representable(" +
                 (content.representable ? content.representable->description() : "none") + ")";
        } else if constexpr (std::is_same_v<C, CompositeContent>) {
          return std::string(content.typeName);
        } else {
          return std::string(name(kind()));
        }
      },
      definition().content);
}

std::string Node::dump(const DumpOptions& options) const {
  std::string out;
  dump(out, 0, options);
  return out;
}

// Indents two spaces per depth. Content children follow the head at depth + 1, and menu items go
// under an "items:" line at depth + 2. Each modifier then gets a "." line, with the node built for
// a layer modifier dumped beneath that line and looked up by its index, so layers appear only
// there.
void Node::dump(std::string& out, int depth, const DumpOptions& options) const {
  auto line = [&out](int level, const std::string& text) {
    out.append(static_cast<std::size_t>(level) * 2, ' ');
    out += text;
    out += '\n';
  };
  std::string head = description();
  if (options.frames) {
    head += "  @(" + formatNumber(frame.origin.x) + ", " + formatNumber(frame.origin.y) + ", " +
            formatNumber(frame.size.width) + ", " + formatNumber(frame.size.height) + ")";
  }
  line(depth, head);
  for (const auto& child : children_) {
    if (child->role() == NodeRole::content) child->dump(out, depth + 1, options);
  }
  auto items = children(NodeRole::menuItems);
  if (!items.empty()) {
    line(depth + 1, "items:");
    for (const auto& item : items) item->dump(out, depth + 2, options);
  }
  const auto& mods = modifiers();
  for (std::size_t i = 0; i < mods.size(); ++i) {
    line(depth + 1, "." + mods[i].description());
    if (mods[i].layerContent()) {
      if (auto layerNode = layer(i)) layerNode->dump(out, depth + 2, options);
    }
  }
}

}  // namespace platform::ui
