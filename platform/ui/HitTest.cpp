#include "platform/ui/HitTest.h"

#include <algorithm>
#include <limits>

#include "platform/ui/CairoPath.h"
#include "platform/ui/Modifier.h"

namespace platform::ui {

namespace {

bool shapeContains(const AnyShape& shape, Rect rect, Point point, bool evenOdd = false) {
  if (!rect.contains(point)) return false;
  if (shape.as<RectangleShape>()) return true;
  return pathContains(shape.path(rect), point, evenOdd);
}

// Whether a touch goes through the modifier and everything inside it.
bool passesTouches(const Modifier& m) {
  if (m.as<Hidden>()) return true;
  if (auto* enabled = m.as<AllowsHitTesting>()) return !enabled->enabled;
  if (auto* opacity = m.as<Opacity>()) return opacity->value <= 0;
  return false;
}

}  // namespace

// A box enclosing every point at which a node or a view inside it can take
// a touch, after the last layout, kept with the node until something in its
// subtree changes. What the hit tester can return lies in these: a node's
// own content frame when it draws something, the frames its content shapes
// apply to, and the boxes of the children and layers it tries. Nothing
// inside a modifier that lets touches pass (hidden, hit testing off,
// opacity 0) counts.
struct TouchBounds {
  using Edges = Node::TouchEdges;

  static bool contain(const Edges& edges, Point p) {
    return p.x >= edges.minX && p.x < edges.maxX && p.y >= edges.minY && p.y < edges.maxY;
  }

  static const Edges& of(Node& node) {
    if (node.touchBoundsVersion_ != node.subtreeVersion_) compute(node);
    return node.touchEdges_;
  }

 private:
  static constexpr double infinity = std::numeric_limits<double>::infinity();

  static void add(Edges& edges, const Edges& more) {
    edges.minX = std::min(edges.minX, more.minX);
    edges.minY = std::min(edges.minY, more.minY);
    edges.maxX = std::max(edges.maxX, more.maxX);
    edges.maxY = std::max(edges.maxY, more.maxY);
  }

  // A rectangle that holds no point (empty, or with a NaN) adds nothing.
  static void add(Edges& edges, const Rect& rect) {
    const Edges more{rect.minX(), rect.minY(), rect.maxX(), rect.maxY()};
    if (more.maxX > more.minX && more.maxY > more.minY) add(edges, more);
  }

  static void compute(Node& node) {
    // A change below from now on moves the version read here.
    Node::beginNewVersion();
    const auto& modifiers = node.modifiers();
    std::size_t reachable = 0;  // the modifiers from this index outwards
    for (std::size_t i = modifiers.size(); i-- > 0 && reachable == 0;) {
      if (passesTouches(modifiers[i])) reachable = i + 1;
    }
    Edges edges{infinity, infinity, -infinity, -infinity};
    if (reachable == 0 && drawsOpaqueContent(node)) add(edges, node.contentFrame);
    for (std::size_t i = reachable; i < modifiers.size(); ++i) {
      if (modifiers[i].as<ContentShape>()) add(edges, node.frameAt(i));
    }
    for (const auto& child : node.children()) {
      const NodeRole role = child->role();
      const bool tried = role == NodeRole::content
                             ? reachable == 0
                             : (role == NodeRole::overlay || role == NodeRole::background) &&
                                   child->layerModifierIndex() >= reachable;
      if (tried) add(edges, of(*child));
    }
    node.touchEdges_ = edges;
    node.touchBoundsVersion_ = node.subtreeVersion_;
  }
};

namespace {

class HitTester {
 public:
  explicit HitTester(Point point) : point_(point) {}

  // A subtree that can take no touch here is passed over whole.
  Node* hit(Node& node) {
    if (!TouchBounds::contain(TouchBounds::of(node), point_)) return nullptr;
    return hitLevel(node, node.modifiers().size());
  }

  // For each node, the modifier index of the layer the touch came through.
  std::vector<std::pair<Node*, std::size_t>> layerEntries;

 private:
  Node* hitLevel(Node& node, std::size_t level) {
    const auto& modifiers = node.modifiers();
    for (; level > 0; --level) {
      const Modifier& m = modifiers[level - 1];
      // Most modifiers (frames, paddings, gestures, attachments) neither
      // stop a touch nor lead it elsewhere.
      if (!stopsOrLeads(m)) continue;
      const Rect inner = node.frameAt(level - 1);
      if (passesTouches(m)) return nullptr;
      if (auto* clip = m.as<ClipShape>()) {
        if (!shapeContains(clip->shape, inner, point_, clip->style.evenOdd)) return nullptr;
      } else if (m.as<Clipped>()) {
        if (!inner.contains(point_)) return nullptr;
      } else if (auto* corner = m.as<CornerRadius>()) {
        if (!shapeContains(RoundedRectangle(corner->radius), inner, point_)) return nullptr;
      } else if (auto* shape = m.as<ContentShape>()) {
        if (!shapeContains(shape->shape, inner, point_)) return nullptr;
        if (Node* found = hitLevel(node, level - 1)) return found;
        return &node;
      } else if (m.as<Overlay>()) {
        if (auto layer = node.layer(level - 1)) {
          if (Node* found = hit(*layer)) {
            layerEntries.emplace_back(&node, level - 1);
            return found;
          }
        }
      } else if (m.as<Background>()) {
        if (Node* found = hitLevel(node, level - 1)) return found;
        if (auto layer = node.layer(level - 1)) {
          if (Node* found = hit(*layer)) {
            layerEntries.emplace_back(&node, level - 1);
            return found;
          }
        }
        return nullptr;
      }
    }
    return hitContent(node);
  }

  static bool stopsOrLeads(const Modifier& m) {
    switch (m.value->index()) {
      case modifierIndex<Hidden>:
      case modifierIndex<AllowsHitTesting>:
      case modifierIndex<Opacity>:
      case modifierIndex<ClipShape>:
      case modifierIndex<Clipped>:
      case modifierIndex<CornerRadius>:
      case modifierIndex<ContentShape>:
      case modifierIndex<Overlay>:
      case modifierIndex<Background>:
        return true;
      default:
        return false;
    }
  }

  Node* hitContent(Node& node) {
    if (node.kind() == NodeKind::scrollView && !node.contentFrame.contains(point_)) return nullptr;
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if ((*it)->role() != NodeRole::content) continue;
      if (Node* found = hit(**it)) return found;
    }
    if (contentContains(node) && drawsOpaqueContent(node)) return &node;
    return nullptr;
  }

  bool contentContains(const Node& node) const {
    if (auto* shape = node.content<ShapeContent>()) {
      if (shape->drawing == ShapeDrawing::fill) {
        return shapeContains(shape->shape, node.contentFrame, point_, shape->fillStyle.evenOdd);
      }
    }
    return node.contentFrame.contains(point_);
  }

  Point point_;
};

bool anyVisible(const std::vector<Color>& colors, ColorScheme scheme) {
  for (const auto& color : colors) {
    if (color.resolved(scheme).alpha > 0) return true;
  }
  return false;
}

// The opacity of the colour text and unfilled shapes draw in, read where it
// is kept rather than copied.
double foregroundAlpha(const Node& node) {
  const ColorScheme scheme = node.colorScheme();
  const auto& color = node.environment().get(foregroundColorKey);
  return color ? color->resolved(scheme).alpha : Color::primary().resolved(scheme).alpha;
}

}  // namespace

bool drawsOpaqueContent(const Node& node) {
  // Containers draw nothing of their own: most nodes end at the switch.
  switch (node.kind()) {
    case NodeKind::color:
      return node.content<ColorContent>()->color.resolved(node.colorScheme()).alpha > 0;
    case NodeKind::linearGradient:
      return anyVisible(node.content<LinearGradientContent>()->colors, node.colorScheme());
    case NodeKind::shape: {
      auto* shape = node.content<ShapeContent>();
      if (shape->color) return shape->color->resolved(node.colorScheme()).alpha > 0;
      return foregroundAlpha(node) > 0;
    }
    case NodeKind::text:
      return !node.content<TextContent>()->text.empty() && foregroundAlpha(node) > 0;
    case NodeKind::image:
      return !node.content<ImageContent>()->image.isEmpty();
    case NodeKind::divider:
    case NodeKind::representable:
      return true;
    default:
      return false;
  }
}

std::vector<HitLink> hitTest(Node& root, Point point) {
  HitTester tester(point);
  Node* found = tester.hit(root);
  std::vector<HitLink> chain;
  if (!found) return chain;
  std::size_t length = 1;
  for (Node* node = found; node != &root && node->parent(); node = node->parent()) ++length;
  chain.reserve(length);
  for (Node* node = found; node; node = node->parent()) {
    std::size_t first = 0;
    for (const auto& [owner, index] : tester.layerEntries) {
      if (owner == node) first = index + 1;
    }
    // The touched view itself and ancestors reached through their content.
    chain.push_back(HitLink{node->shared_from_this(), first});
    if (node == &root) break;
  }
  return chain;
}

}  // namespace platform::ui
