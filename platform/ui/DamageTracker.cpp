#include "platform/ui/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include <cairo.h>

#include "platform/ui/FontSize.h"
#include "platform/ui/Modifier.h"
#include "platform/ui/PangoTextMetrics.h"
#include "platform/ui/Renderer.h"

namespace platform::ui {

namespace {

// Room for antialiasing at a shape's edge.
constexpr double edgeMargin = 1;

Rect unite(Rect a, Rect b) {
  if (a.isNull()) return b;
  if (b.isNull()) return a;
  const double x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
  const double x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

// A null rectangle, at infinity, overlaps none.
bool overlap(Rect a, Rect b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

Rect grown(Rect rect, double by) {
  if (rect.isNull()) return rect;
  const Rect r = rect.standardized();
  return Rect(r.origin.x - by, r.origin.y - by, r.size.width + 2 * by, r.size.height + 2 * by);
}

// The box around `rect` after `matrix`.
Rect transformed(const cairo_matrix_t& matrix, Rect rect) {
  if (rect.isNull()) return rect;
  if (matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0) return rect.offsetBy(matrix.x0, matrix.y0);
  double xs[4] = {rect.minX(), rect.maxX(), rect.minX(), rect.maxX()};
  double ys[4] = {rect.minY(), rect.minY(), rect.maxY(), rect.maxY()};
  for (int i = 0; i < 4; ++i) cairo_matrix_transform_point(&matrix, &xs[i], &ys[i]);
  const double x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
  const double y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

// What the renderer reads from the environment to draw.
bool drawsAlike(const EnvironmentValues& a, const EnvironmentValues& b) {
  if (a.sharesValuesWith(b)) return true;
  return a.colorScheme() == b.colorScheme() && a.resolvedForegroundColor() == b.resolvedForegroundColor() &&
         a.resolvedFont() == b.resolvedFont() && a.get(textCaseKey) == b.get(textCaseKey) &&
         a.get(lineLimitKey) == b.get(lineLimitKey) && a.get(minimumScaleFactorKey) == b.get(minimumScaleFactorKey);
}

bool sameShape(const AnyShape& a, const AnyShape& b, Rect rect) {
  if (&a.shape() == &b.shape()) return true;
  // A rounded rectangle's path follows from its corners (the other built-in
  // shapes' from the rectangle alone): two alike need not be traced.
  const std::type_info& type = typeid(a.shape());
  if (type == typeid(b.shape())) {
    if (type == typeid(RoundedRectangleShape)) {
      const auto& x = static_cast<const RoundedRectangleShape&>(a.shape());
      const auto& y = static_cast<const RoundedRectangleShape&>(b.shape());
      return x.cornerSize() == y.cornerSize() && x.style() == y.style();
    }
    if (type == typeid(RectangleShape) || type == typeid(CapsuleShape) || type == typeid(CircleShape)) return true;
  }
  return a.path(rect) == b.path(rect);
}

// Whether the content draws the same (in the same frame).
bool contentDrawsAlike(const ViewContent& before, const ViewContent& after, Rect frame) {
  if (before.index() != after.index()) return false;
  return std::visit(
      [&](const auto& a) {
        using C = std::decay_t<decltype(a)>;
        const C& b = std::get<C>(after);
        if constexpr (std::is_same_v<C, TextContent>) {
          return a.text == b.text;
        } else if constexpr (std::is_same_v<C, ImageContent>) {
          return a.image == b.image;
        } else if constexpr (std::is_same_v<C, ColorContent>) {
          return a.color == b.color;
        } else if constexpr (std::is_same_v<C, LinearGradientContent>) {
          return a.colors == b.colors && a.startPoint == b.startPoint && a.endPoint == b.endPoint;
        } else if constexpr (std::is_same_v<C, ShapeContent>) {
          return a.drawing == b.drawing && a.color == b.color && a.fillStyle == b.fillStyle &&
                 a.strokeStyle == b.strokeStyle && sameShape(a.shape, b.shape, frame);
        } else {
          return true;  // draws nothing of its own: its children and layers are nodes
        }
      },
      before);
}

// Whether a modifier changes drawing the same way (in the same frames).
bool effectDrawsAlike(const Modifier& before, const Modifier& after, Rect frame) {
  if (before.value == after.value) return true;
  if (before.value->index() != after.value->index()) return false;
  if (auto* a = before.as<Opacity>()) return a->value == after.as<Opacity>()->value;
  if (auto* a = before.as<Shadow>()) {
    auto* b = after.as<Shadow>();
    return a->color == b->color && a->radius == b->radius && a->x == b->x && a->y == b->y;
  }
  if (auto* a = before.as<CornerRadius>()) {
    return a->radius == after.as<CornerRadius>()->radius && a->antialiased == after.as<CornerRadius>()->antialiased;
  }
  if (auto* a = before.as<ClipShape>()) {
    auto* b = after.as<ClipShape>();
    return a->style == b->style && sameShape(a->shape, b->shape, frame);
  }
  if (auto* a = before.as<ScaleEffect>()) {
    auto* b = after.as<ScaleEffect>();
    return a->scale == b->scale && a->anchor == b->anchor;
  }
  if (auto* a = before.as<Rotation3DEffect>()) {
    auto* b = after.as<Rotation3DEffect>();
    return a->angle.radians() == b->angle.radians() && a->axisX == b->axisX && a->axisY == b->axisY &&
           a->axisZ == b->axisZ && a->anchor == b->anchor;
  }
  return true;  // laid out (frames are compared) or not drawn
}

bool effectsDrawAlike(const ViewDefinition& before, const ViewDefinition& after, const Node& node) {
  if (before.modifiers.size() != after.modifiers.size()) return false;
  for (std::size_t i = 0; i < before.modifiers.size(); ++i) {
    if (!effectDrawsAlike(before.modifiers[i], after.modifiers[i], node.frameAt(i))) return false;
  }
  return true;
}

bool sameFrames(const std::vector<Rect>& frames, const Node& node) {
  if (frames.size() != node.levelFrames.size() + 1 || frames[0] != node.contentFrame) return false;
  return std::equal(node.levelFrames.begin(), node.levelFrames.end(), frames.begin() + 1);
}

// Whether the modifier's drawing depends on its frame: a clip, a composed
// effect, a scale or turn. The others only lay out, or draw layers that are
// nodes of their own.
bool drawsByFrame(const Modifier& m) {
  return m.as<Opacity>() || m.as<Shadow>() || m.as<ClipShape>() || m.as<CornerRadius>() || m.as<Clipped>() ||
         m.as<Mask>() || m.as<ScaleEffect>() || m.as<Rotation3DEffect>();
}

// Whether each modifier of `node` that draws by its frame has the frame it
// had (`frames`, as recorded): what is inside it then draws as before but
// for its own moves.
bool drawingFramesAlike(const std::vector<Rect>& frames, const Node& node) {
  const auto& modifiers = node.modifiers();
  if (frames.size() != node.levelFrames.size() + 1 || node.levelFrames.size() < modifiers.size()) return false;
  for (std::size_t i = 0; i < modifiers.size(); ++i) {
    if (drawsByFrame(modifiers[i]) && frames[i + 1] != node.levelFrames[i]) return false;
  }
  return true;
}

// The box around a path's points, control points and arcs' circles: the
// curves stay inside it.
Rect pathBounds(const Path& path) {
  Rect bounds = Rect::null();
  const auto add = [&bounds](Point point) { bounds = unite(bounds, Rect(point.x, point.y, 0, 0)); };
  for (const auto& element : path.elements()) {
    switch (element.kind) {
      case PathElement::Kind::curve:
        add(element.control2);
        [[fallthrough]];
      case PathElement::Kind::quadCurve:
        add(element.control1);
        [[fallthrough]];
      case PathElement::Kind::move:
      case PathElement::Kind::line:
        add(element.to);
        break;
      case PathElement::Kind::arc:
        bounds = unite(bounds, Rect(element.center.x - element.radius, element.center.y - element.radius,
                                    2 * element.radius, 2 * element.radius));
        break;
      case PathElement::Kind::close:
        break;
    }
  }
  return bounds;
}

// Where a text may put ink: it is drawn from its frame's leading edge,
// centred on the frame's middle, at its measured size or shrunk; a cut text
// ends in an ellipsis that may be wider than the frame. Glyphs overhang
// their line by up to half the font's size.
Rect textInk(const Node& node) {
  const Rect frame = node.contentFrame;
  const Font font = node.resolvedFont();
  const Size size = PangoTextMetrics::shared()->measure(drawnText(node), font);
  const double fontSize = largestDrawnFontSize(font.pointSize());
  const double right = std::max({frame.size.width, size.width, fontSize});
  const double top = std::min(0.0, (frame.size.height - size.height) / 2);
  const double bottom = std::max(frame.size.height, (frame.size.height + size.height) / 2);
  return grown(Rect(frame.origin.x, frame.origin.y + top, right, bottom - top), fontSize / 2 + edgeMargin);
}

// Where a shape may put ink: its path (a callout's reaches out of its
// frame), and for a stroke half the line and its mitred corners beyond.
Rect shapeInk(const Node& node) {
  const auto& shape = *node.content<ShapeContent>();
  const Rect frame = node.contentFrame;
  if (frame.isNull()) return frame;
  const StrokeStyle& stroke = shape.strokeStyle;
  Rect rect = frame;
  if (shape.drawing == ShapeDrawing::strokeBorder) rect = frame.insetBy(stroke.lineWidth / 2, stroke.lineWidth / 2);
  // The built-in shapes keep inside their rectangle: only others are traced.
  const std::type_info& type = typeid(shape.shape.shape());
  const bool inside = type == typeid(RoundedRectangleShape) || type == typeid(RectangleShape) ||
                      type == typeid(CapsuleShape) || type == typeid(CircleShape);
  Rect ink = unite(frame, rect.isNull() || inside ? Rect::null() : pathBounds(shape.shape.path(rect)));
  if (shape.drawing != ShapeDrawing::fill) {
    const double miter = stroke.lineJoin == LineJoin::miter ? std::max(1.0, stroke.miterLimit) : 1.0;
    ink = grown(ink, stroke.lineWidth / 2 * miter);
  }
  return grown(ink, edgeMargin);
}

// Where a node's own content may put ink, in its own coordinates.
Rect contentInk(const Node& node) {
  switch (node.kind()) {
    case NodeKind::text:
      return textInk(node);
    case NodeKind::image:
      return grown(node.contentFrame, largestDrawnFontSize(node.resolvedFont().pointSize()) / 2 + edgeMargin);
    case NodeKind::shape:
      return shapeInk(node);
    default:
      return grown(node.contentFrame, edgeMargin);
  }
}

bool onlyMoves(const cairo_matrix_t& matrix) {
  return matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0;
}

// How much `matrix` enlarges lengths at most.
double enlargement(const cairo_matrix_t& matrix) {
  if (onlyMoves(matrix)) return 1;
  return std::max(std::hypot(matrix.xx, matrix.yx), std::hypot(matrix.xy, matrix.yy));
}

bool isFiniteRect(Rect rect) {
  return std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) && std::isfinite(rect.size.width) &&
         std::isfinite(rect.size.height);
}

bool sameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
  return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

// The whole device pixels inside `rect` (screen points) at `scale`, a
// little inside its edges, as the drawing library rounds them.
Rect pixelsInside(Rect rect, double scale) {
  if (rect.isNull()) return rect;
  constexpr double rounding = 1.0 / 64;
  const double x0 = std::ceil(rect.minX() * scale + rounding), x1 = std::floor(rect.maxX() * scale - rounding);
  const double y0 = std::ceil(rect.minY() * scale + rounding), y1 = std::floor(rect.maxY() * scale - rounding);
  if (!(x1 > x0 && y1 > y0)) return Rect::null();
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool contains(Rect outer, Rect inner) {
  return !outer.isNull() && outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() &&
         outer.minY() <= inner.minY() && inner.maxY() <= outer.maxY();
}

Rect intersected(Rect a, std::optional<Rect> clip) {
  if (!clip || a.isNull()) return a;
  const double x0 = std::max(a.minX(), clip->minX()), y0 = std::max(a.minY(), clip->minY());
  const double x1 = std::min(a.maxX(), clip->maxX()), y1 = std::min(a.maxY(), clip->maxY());
  if (!(x1 > x0 && y1 > y0)) return Rect::null();
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Whether `node` draws its content straight onto the screen, moved only:
// no turn, scale, group, shadow, mask or shaped clip of its own or its
// ancestors'. `clip` then holds the rectangles that may clip it (any clip
// of theirs), in its tree's coordinates, intersected; none when none does.
bool drawnPlainly(const Node& node, std::optional<Rect>& clip) {
  clip.reset();
  for (const Node* at = &node; at; at = at->parent()) {
    const auto& modifiers = at->modifiers();
    for (std::size_t i = 0; i < modifiers.size(); ++i) {
      const Modifier& m = modifiers[i];
      if (m.as<ScaleEffect>() || m.as<Rotation3DEffect>() || m.as<Opacity>() || m.as<Shadow>() || m.as<Mask>() ||
          m.as<ClipShape>() || m.as<CornerRadius>()) {
        return false;
      }
      if (m.as<Clipped>()) clip = intersected(at->frameAt(i), clip);
    }
    if (at != &node && at->kind() == NodeKind::scrollView) clip = intersected(at->contentFrame, clip);
    if (clip && clip->isNull()) return false;
  }
  return true;
}

// The opaque colour a fill covers its shape with, if it is one whose
// covered part is known: colours, rectangles, rounded rectangles, capsules.
// The corner radius of the shape goes in `radius`.
std::optional<Rgba> opaqueFill(const Node& node, double& radius) {
  std::optional<Color> color;
  radius = 0;
  if (node.kind() == NodeKind::color) {
    color = node.content<ColorContent>()->color;
  } else if (node.kind() == NodeKind::shape) {
    const auto& shape = *node.content<ShapeContent>();
    if (shape.drawing != ShapeDrawing::fill) return std::nullopt;
    const Rect frame = node.contentFrame;
    const std::type_info& type = typeid(shape.shape.shape());
    if (type == typeid(RoundedRectangleShape)) {
      const Size corner = static_cast<const RoundedRectangleShape&>(shape.shape.shape()).cornerSize();
      radius = std::min({corner.width, corner.height, frame.size.width / 2, frame.size.height / 2});
    } else if (type == typeid(CapsuleShape)) {
      radius = std::min(frame.size.width, frame.size.height) / 2;
    } else if (type != typeid(RectangleShape)) {
      return std::nullopt;
    }
    radius = std::max(0.0, radius);
    color = shape.color ? *shape.color : node.resolvedForegroundColor();
  } else {
    return std::nullopt;
  }
  const Rgba rgba = color->resolved(node.colorScheme());
  if (!(rgba.alpha >= 1)) return std::nullopt;
  return rgba;
}

// Whether the level of modifier `m` hides, draws a layer or changes how
// what is inside it draws (a transform, clip, shadow or composition).
bool drawsOrHides(const Modifier& m) {
  switch (m.value->index()) {
    case modifierIndex<Hidden>:
    case modifierIndex<Opacity>:
    case modifierIndex<Shadow>:
    case modifierIndex<ScaleEffect>:
    case modifierIndex<Rotation3DEffect>:
    case modifierIndex<ClipShape>:
    case modifierIndex<CornerRadius>:
    case modifierIndex<Clipped>:
    case modifierIndex<Background>:
    case modifierIndex<Overlay>:
    case modifierIndex<Mask>:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool DamageTracker::Walk::sameEffects(const Walk& other) const {
  return sameMatrix(matrix, other.matrix) && spread == other.spread && composed == other.composed &&
         clipped == other.clipped && changed == other.changed && clip == other.clip;
}

// What a node's walk finds out about the node itself.
struct DamageTracker::NodeVisit {
  std::size_t index = 0;
  const Record* old = nullptr;
  bool sameNode = false;
  Rect ink = Rect::null();
  Rect own = Rect::null();
  std::size_t order = 0;
  std::size_t unitOwner = npos;
  std::size_t unitBegin = 0;
  bool glyphs = false;
  double fontSize = 0;
  std::optional<Rgba> coverColor;
  Rect cover[2] = {Rect::null(), Rect::null()};
};

DamageTracker::DamageTracker() = default;
DamageTracker::~DamageTracker() = default;

void DamageTracker::beginFrame() {
  // Whatever changes in a tree from now on is told apart from what this
  // frame reads.
  Node::beginNewVersion();
  ++frame_;
  previousCount_ = count_;
  count_ = 0;
  cursor_ = 0;
  order_ = 0;
  inPlace_ = true;
  changeSeen_ = false;
  glyphsSeen_ = false;
  damage_.clear();
  staleDrawing_.clear();
  touching_.clear();
  shadowReach_ = 0;
  glyphReach_ = 0;
}

void DamageTracker::addTree(const Node& root, Point offset, std::optional<Rect> clip) {
  Walk walk;
  cairo_matrix_init_translate(&walk.matrix, offset.x, offset.y);
  walk.clip = clip;
  visit(root, walk);
}

void DamageTracker::reset() {
  records_.clear();
  previous_.clear();
  count_ = 0;
  previousCount_ = 0;
}

std::size_t DamageTracker::previous(const Node& node) const {
  // The trees keep their order between frames: the node is the next record,
  // or a little further when nodes came before it. A node not found near
  // there counts as new, and its old record as gone: both places damaged.
  constexpr std::size_t searched = 64;
  for (std::size_t i = cursor_; i < previousCount_ && i < cursor_ + searched; ++i) {
    const Record& record = inPlace_ ? *records_[i] : *previous_[i];
    if (record.node.get() == &node) return i;
  }
  return npos;
}

void DamageTracker::leaveUntil(std::size_t end) {
  for (; cursor_ < end; ++cursor_) {
    const Rect own = previousRecord(cursor_).own;
    addDamage(own);
    staleDrawing_.push_back(own);
  }
}

void DamageTracker::diverge() {
  inPlace_ = false;
  divergedAt_ = cursor_;
  if (previous_.size() < previousCount_) previous_.resize(previousCount_);
  for (std::size_t i = cursor_; i < previousCount_; ++i) std::swap(records_[i], previous_[i]);
}

void DamageTracker::addDamage(Rect rect) {
  if (!rect.isNull() && !rect.isEmpty()) damage_.push_back(rect);
}

std::optional<Rect> DamageTracker::changedGlyphs(const Record& old, const Node& node, const Walk& walk) {
  // Moved only, as before, and placed alike (the cheap half first).
  if (!glyphSource_ || walk.composed || walk.spread != 0 || !onlyMoves(walk.matrix) ||
      !sameMatrix(walk.matrix, old.entry.matrix) || old.frames.empty() ||
      old.frames[0].origin.x != node.contentFrame.origin.x) {
    return std::nullopt;
  }
  const auto* before = std::get_if<TextContent>(&old.view.definition().content);
  if (!before) return std::nullopt;
  // Drawn straight onto the screen: shadows, groups and turns spread a
  // change past its glyphs. A clip that cuts the text cuts it by the box
  // around each run's glyphs, which a change moves: only a text inside its
  // clips is placed closer. (Its clips and their frames are as they were,
  // or it would be drawn again whole.)
  std::optional<Rect> clip;
  if (!drawnPlainly(node, clip)) return std::nullopt;
  const Point offset{walk.matrix.x0, walk.matrix.y0};
  if (clip) clip = clip->offsetBy(offset.x, offset.y);
  if (walk.clip) clip = intersected(*walk.clip, clip);
  if (clip && clip->isNull()) return std::nullopt;
  const Font font = node.resolvedFont();
  const auto a = glyphSource_->placedGlyphs(drawnText(before->text, old.environment), font, old.frames[0]);
  if (!a) return std::nullopt;
  const auto b = glyphSource_->placedGlyphs(drawnText(node), font, node.contentFrame);
  if (!b || a->origin != b->origin) return std::nullopt;
  for (const auto* placed : {&*a, &*b}) {
    const Rect ink = placed->line.inkBounds();
    if (clip && !ink.isNull() && !contains(*clip, ink.offsetBy(placed->origin.x + offset.x, placed->origin.y + offset.y))) {
      return std::nullopt;
    }
  }
  const std::optional<Rect> ink = changedInk(a->line, b->line);
  if (!ink || ink->isNull()) return ink;
  return grown(ink->offsetBy(a->origin.x + offset.x, a->origin.y + offset.y), edgeMargin);
}

Rect DamageTracker::takeOver(std::size_t old, const Walk& walk) {
  // Where it stands, with the same drawing order and composition, nothing
  // of it is touched.
  if (inPlace_) {
    const Record& root = *records_[old];
    const bool sameUnit = !walk.composed || (root.unitOwner == walk.unitOwner && root.unitBegin == walk.unitBegin);
    if (root.orderBegin == order_ && sameUnit) {
      count_ = cursor_ = root.end;
      order_ = root.orderEnd;
      shadowReach_ = std::max(shadowReach_, root.subtreeShadowReach);
      glyphReach_ = std::max(glyphReach_, root.subtreeGlyphReach);
      glyphsSeen_ = glyphsSeen_ || root.subtreeGlyphs;
      return root.subtree;
    }
    diverge();
  }
  // Swapped rather than copied: the slot given back holds a record nothing
  // reads again.
  const std::size_t count = previous_[old]->end - old;
  const std::size_t index = count_;
  const std::size_t orderBegin = previous_[old]->orderBegin;
  const std::size_t orderCount = previous_[old]->orderEnd - orderBegin;
  if (records_.size() < index + count) records_.resize(index + count);
  for (std::size_t i = 0; i < count; ++i) {
    std::swap(records_[index + i], previous_[old + i]);
    Record& record = *records_[index + i];
    record.end = record.end - old + index;
    record.order = record.order - orderBegin + order_;
    record.orderBegin = record.orderBegin - orderBegin + order_;
    record.orderEnd = record.orderEnd - orderBegin + order_;
    if (walk.composed) {
      record.unitOwner = walk.unitOwner;
      record.unitBegin = walk.unitBegin;
    } else if (record.unitOwner != npos) {
      record.unitOwner = record.unitOwner - old + index;
      record.unitBegin = record.unitBegin - orderBegin + order_;
    }
  }
  count_ += count;
  cursor_ = old + count;
  order_ += orderCount;
  const Record& root = *records_[index];
  shadowReach_ = std::max(shadowReach_, root.subtreeShadowReach);
  glyphReach_ = std::max(glyphReach_, root.subtreeGlyphReach);
  glyphsSeen_ = glyphsSeen_ || root.subtreeGlyphs;
  return root.subtree;
}

Rect DamageTracker::visit(const Node& node, Walk& walk) {
  const std::size_t found = previous(node);
  // Written over the last frame's records only while each stands where its
  // node's last one did.
  if (inPlace_ && found != cursor_) diverge();
  if (found != npos) leaveUntil(found);
  Record* old = found == npos ? nullptr : &previousRecord(found);
  if (old && old->version == node.subtreeVersion() && old->entry.sameEffects(walk)) return takeOver(found, walk);
  NodeVisit v;
  v.index = count_++;
  if (found != npos) cursor_ = found + 1;
  if (v.index == records_.size()) records_.emplace_back();
  if (!records_[v.index]) records_[v.index] = std::make_unique<Record>();
  v.old = old;

  // Compared with the last frame: its effects and frames, then its content.
  const bool framesAlike = old && sameFrames(old->frames, node);
  v.sameNode = framesAlike && old->evaluationCount == node.evaluationCount();
  bool contentChanged = true;
  bool effectsChanged = true;
  if (old) {
    // A node that draws only its own content, moved or resized, draws it
    // elsewhere (its old and new places are damaged) unless a level that
    // draws by its frame has another.
    effectsChanged = !framesAlike && !(drawsOwnContent(node.kind()) && drawingFramesAlike(old->frames, node));
    contentChanged = !framesAlike && !effectsChanged;
    if (!effectsChanged && old->evaluationCount != node.evaluationCount()) {
      const ViewDefinition& before = old->view.definition();
      const ViewDefinition& after = node.definition();
      const bool environmentAlike = drawsAlike(old->environment, node.environment());
      effectsChanged = !environmentAlike || !effectsDrawAlike(before, after, node);
      contentChanged = contentChanged || !contentDrawsAlike(before.content, after.content, node.contentFrame);
    }
  }

  // The reaches of this subtree alone, kept with it for a frame that takes
  // it over.
  const double shadowReachBefore = shadowReach_, glyphReachBefore = glyphReach_;
  shadowReach_ = 0;
  glyphReach_ = 0;
  const std::size_t orderBegin = order_;
  Walk inner = walk;
  // Everything below a node whose effects changed draws differently.
  inner.changed = walk.changed || (old && effectsChanged);
  const bool changeBefore = changeSeen_, glyphsBefore = glyphsSeen_;
  changeSeen_ = false;
  glyphsSeen_ = false;
  const Rect subtree = visitLevel(node, node.modifiers().size(), inner, v);
  const bool subtreeGlyphs = glyphsSeen_;
  glyphsSeen_ = glyphsBefore || subtreeGlyphs;
  const double subtreeShadowReach = shadowReach_, subtreeGlyphReach = glyphReach_;
  shadowReach_ = std::max(shadowReachBefore, subtreeShadowReach);
  glyphReach_ = std::max(glyphReachBefore, subtreeGlyphReach);

  const bool changed = !old || walk.changed || effectsChanged || contentChanged || old->own != v.own;
  const bool subtreeChanged = changed || changeSeen_;
  changeSeen_ = changeBefore || subtreeChanged;
  if (!old || walk.changed) {
    addDamage(v.own);
  } else if (effectsChanged) {
    addDamage(unite(old->subtree, subtree));
  } else if (contentChanged || old->own != v.own) {
    const std::optional<Rect> glyphs = node.kind() == NodeKind::text ? changedGlyphs(*old, node, walk) : std::nullopt;
    addDamage(glyphs ? *glyphs : unite(old->own, v.own));
  }
  if (old && changed) staleDrawing_.push_back(old->own);

  Record& record = *records_[v.index];
  // A slot that held this node at the same evaluation holds its view already.
  if (record.node.get() != &node || record.evaluationCount != node.evaluationCount()) {
    record.node = node.shared_from_this();
    record.view = node.view();
    record.environment = node.environment();
    record.evaluationCount = node.evaluationCount();
  }
  record.version = node.subtreeVersion();
  record.entry = walk;
  record.frames.clear();
  record.frames.push_back(node.contentFrame);
  record.frames.insert(record.frames.end(), node.levelFrames.begin(), node.levelFrames.end());
  record.ink = v.ink;
  record.own = v.own;
  record.subtree = subtree;
  record.end = count_;
  record.order = v.order;
  record.orderBegin = orderBegin;
  record.orderEnd = order_;
  record.unitOwner = v.unitOwner;
  record.unitBegin = v.unitBegin;
  record.subtreeShadowReach = subtreeShadowReach;
  record.subtreeGlyphReach = subtreeGlyphReach;
  if (changed) record.changedIn = frame_;
  if (subtreeChanged) record.subtreeChangedIn = frame_;
  record.subtreeGlyphs = subtreeGlyphs;
  record.glyphs = v.glyphs;
  record.fontSize = v.fontSize;
  record.coverColor = v.coverColor;
  record.cover[0] = v.cover[0];
  record.cover[1] = v.cover[1];
  return subtree;
}

Rect DamageTracker::visitLevel(const Node& node, std::size_t level, Walk& walk, NodeVisit& v) {
  // Most levels (frames, paddings, gestures, attachments, environments) draw
  // nothing and leave what is inside them drawn as it is: passed over on the
  // same walk.
  for (; level > 0 && !drawsOrHides(node.modifiers()[level - 1]); --level) {
    if (!isFiniteRect(node.frameAt(level - 1))) return Rect::null();
  }
  if (level == 0) return visitContent(node, walk, v);
  const Modifier& m = node.modifiers()[level - 1];
  const Rect frame = node.frameAt(level - 1);
  if (!isFiniteRect(frame) || m.as<Hidden>()) return Rect::null();
  Walk inner = walk;
  if (drawsComposed(node, level)) {
    // Drawn on a surface of its own first: the outermost such surface is
    // drawn all at once, wherever its parts are.
    if (!walk.composed) {
      inner.unitOwner = v.index;
      inner.unitBegin = order_;
    }
    inner.composed = true;
  }
  if (auto* opacity = m.as<Opacity>()) {
    if (!(opacity->value > 0)) return Rect::null();  // drawn at no opacity, nor at one that is no number
  } else if (auto* shadow = m.as<Shadow>()) {
    inner.spread += shadow->radius / 2 + std::abs(shadow->x) + std::abs(shadow->y);
    shadowReach_ = std::max(shadowReach_, inner.spread * enlargement(inner.matrix));
  } else if (auto* scale = m.as<ScaleEffect>()) {
    if (scale->scale.width == 0 || scale->scale.height == 0) return Rect::null();
    const double ax = frame.origin.x + frame.size.width * scale->anchor.x;
    const double ay = frame.origin.y + frame.size.height * scale->anchor.y;
    cairo_matrix_translate(&inner.matrix, ax, ay);
    cairo_matrix_scale(&inner.matrix, scale->scale.width, scale->scale.height);
    cairo_matrix_translate(&inner.matrix, -ax, -ay);
  } else if (auto* rotation = m.as<Rotation3DEffect>()) {
    // Any turn: the box around the frame turned any way, about its anchor.
    const double ax = frame.origin.x + frame.size.width * rotation->anchor.x;
    const double ay = frame.origin.y + frame.size.height * rotation->anchor.y;
    cairo_matrix_translate(&inner.matrix, ax, ay);
    cairo_matrix_rotate(&inner.matrix, rotation->angle.radians());
    cairo_matrix_translate(&inner.matrix, -ax, -ay);
    inner.spread += std::hypot(frame.size.width, frame.size.height);
  } else if (m.as<ClipShape>() || m.as<CornerRadius>() || m.as<Clipped>()) {
    inner.clipped = true;
  }
  // The layers in the order the renderer draws them: a background before
  // what it is behind, an overlay or a mask after.
  const bool layered = m.layerContent() && !m.as<ContextMenu>();
  const bool behind = layered && m.as<Background>();
  Rect subtree = Rect::null();
  if (behind) {
    if (auto layer = node.layer(level - 1)) subtree = unite(subtree, visit(*layer, inner));
  }
  subtree = unite(subtree, visitLevel(node, level - 1, inner, v));
  if (layered && !behind) {
    if (auto layer = node.layer(level - 1)) subtree = unite(subtree, visit(*layer, inner));
  }
  return subtree;
}

Rect DamageTracker::visitContent(const Node& node, Walk& walk, NodeVisit& v) {
  v.order = order_++;
  if (walk.composed) {
    v.unitOwner = walk.unitOwner;
    v.unitBegin = walk.unitBegin;
  }
  if (!isFiniteRect(node.contentFrame)) return Rect::null();
  // The content's ink is measured again only when the node was evaluated
  // again or moved.
  const Record* old = v.old;
  if (drawsOwnContent(node.kind())) v.ink = v.sameNode && !old->ink.isNull() ? old->ink : contentInk(node);
  v.glyphs = node.kind() == NodeKind::text || node.kind() == NodeKind::image;
  // The font, like the ink, is read again only from a node evaluated again.
  if (v.glyphs) {
    v.fontSize =
        v.sameNode && old->fontSize > 0 ? old->fontSize : largestDrawnFontSize(node.resolvedFont().pointSize());
    glyphReach_ = std::max(glyphReach_, 2 * v.fontSize * enlargement(walk.matrix));
    glyphsSeen_ = true;
  }
  v.own = transformed(walk.matrix, grown(v.ink, walk.spread));
  double radius = 0;
  if (!walk.composed && !walk.clipped && onlyMoves(walk.matrix)) {
    if (auto color = opaqueFill(node, radius)) {
      // Covered whole but in its corners.
      const Rect frame = node.contentFrame.offsetBy(walk.matrix.x0, walk.matrix.y0);
      v.coverColor = color;
      v.cover[0] = intersected(frame.insetBy(0, radius), walk.clip);
      v.cover[1] = intersected(frame.insetBy(radius, 0), walk.clip);
    }
  }
  Rect subtree = v.own;
  if (node.kind() == NodeKind::scrollView || !drawsOwnContent(node.kind())) {
    Walk inner = walk;
    if (node.kind() == NodeKind::scrollView) inner.clipped = true;
    for (const auto& child : node.children()) {
      if (child->role() == NodeRole::content) subtree = unite(subtree, visit(*child, inner));
    }
  }
  return subtree;
}

void DamageTracker::endFrame() {
  leaveUntil(previousCount_);
  // Nothing older than this frame is held: a node gone is let go.
  records_.resize(count_);
  if (!inPlace_) {
    for (std::size_t i = divergedAt_; i < previousCount_; ++i) {
      if (previous_[i]) previous_[i]->node.reset();
    }
  }
}

Rect DamageTracker::withGlyphsReaching(Rect area, std::size_t fromOrder) const {
  Rect result = area;
  for (std::size_t i = 0; i < count_;) {
    const Record& record = *records_[i];
    if (!record.subtreeGlyphs || record.orderEnd <= fromOrder || !overlap(area, record.subtree)) {
      i = record.end;
      continue;
    }
    if (record.glyphs && record.order >= fromOrder && overlap(area, record.own))
      result = unite(result, record.own);
    ++i;
  }
  return result;
}

void DamageTracker::selectNodesDrawingInto(Rect area, const RepaintStart& start) {
  touching_.clear();
  selectedDrawing_ = Rect::null();
  for (std::size_t i = 0; i < count_;) {
    const Record& record = *records_[i];
    if (!overlap(area, record.subtree) || record.orderEnd <= start.order) {
      i = record.end;
      continue;
    }
    touching_.push_back(record.node.get());
    if (record.order >= start.order) selectedDrawing_ = unite(selectedDrawing_, record.own);
    ++i;
  }
  // Kept in order of their addresses, for needsDrawing to look up.
  std::sort(touching_.begin(), touching_.end());
}

const DamageTracker::Record* DamageTracker::coveringFill(Rect pixels, double scale,
                                                         std::size_t fromOrder) const {
  const Rect area(pixels.origin.x / scale, pixels.origin.y / scale, pixels.size.width / scale,
                  pixels.size.height / scale);
  const Record* last = nullptr;
  for (std::size_t i = 0; i < count_;) {
    const Record& record = *records_[i];
    if (record.orderEnd <= fromOrder || !overlap(area, record.subtree)) {
      i = record.end;
      continue;
    }
    if (record.coverColor && record.order >= fromOrder && (!last || record.order > last->order) &&
        (contains(pixelsInside(record.cover[0], scale), pixels) ||
         contains(pixelsInside(record.cover[1], scale), pixels))) {
      last = &record;
    }
    ++i;
  }
  return last;
}

RepaintStart DamageTracker::repaintStart(Rect pixels, double scale) const {
  const Rect area(pixels.origin.x / scale, pixels.origin.y / scale, pixels.size.width / scale,
                  pixels.size.height / scale);
  // Over the last frame: nothing drawn there then may have changed since,
  // and everything drawn there from the first change on must be new.
  bool overLastFrame = std::none_of(staleDrawing_.begin(), staleDrawing_.end(),
                                    [&area](Rect stale) { return overlap(area, stale); });
  std::size_t first = npos;
  const Record* start = nullptr;
  for (std::size_t i = 0; overLastFrame && i < count_;) {
    const Record& record = *records_[i];
    if (record.subtreeChangedIn != frame_ || !overlap(area, record.subtree)) {
      i = record.end;
      continue;
    }
    if (changedNow(record) && overlap(area, record.own)) {
      // A change inside a composed surface draws all of it again.
      const bool composed = record.unitOwner != npos;
      const std::size_t order = composed ? record.unitBegin : record.order;
      if (order < first) {
        first = order;
        start = composed ? records_[record.unitOwner].get() : &record;
      }
    }
    ++i;
  }
  for (std::size_t i = 0; overLastFrame && start && i < count_;) {
    const Record& record = *records_[i];
    if (record.orderEnd <= first || !overlap(area, record.subtree)) {
      i = record.end;
      continue;
    }
    if (!changedNow(record) && record.order >= first && overlap(area, record.own)) overLastFrame = false;
    ++i;
  }
  if (overLastFrame && !start) return {RepaintStart::Base::lastFrame, nullptr, {}, 0};
  // Over the last frame, only a fill drawn from the first change on starts
  // later.
  const Record* fill = coveringFill(pixels, scale, overLastFrame ? first : 0);
  if (overLastFrame && !fill) return {RepaintStart::Base::lastFrame, start->node.get(), {}, first};
  if (fill) return {RepaintStart::Base::color, fill->node.get(), *fill->coverColor, fill->order};
  return {};
}

}  // namespace platform::ui
