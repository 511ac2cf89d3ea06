/*
 * Each builder puts a content record and its ordered children into a fresh shared ViewDefinition
 * through make, and wraps that in a View. Stack spacing and the spacing and sizes of grid lines
 * are passed through finiteLength or finiteLine before they are stored. Several builders reuse
 * simpler ones: a titled Button and Label use Text, ForEachIndex uses ForEach, and OptionalView
 * uses If.
 */
#include "platform/ui/Primitives.h"

#include <cmath>

#include "platform/ui/BlockPool.h"

namespace platform::ui {

namespace {
// A grid line of a size that is not a finite number takes a share of the
// room, as a flexible one does.
GridItem finiteLine(GridItem line) {
  // Each line's spacing goes through the same finiteLength used for stack spacing.
  line.spacing = finiteLength(line.spacing);
  // isfinite is false for NaN and for both infinities. Only kind, minimum and maximum are taken
  // from GridItem::flexible(), so the spacing set just above is kept.
  if (!std::isfinite(line.minimum)) {
    const GridItem flexible = GridItem::flexible();
    line.kind = flexible.kind;
    line.minimum = flexible.minimum;
    line.maximum = flexible.maximum;
  }
  // A NaN maximum on its own makes the line unbounded and keeps a finite minimum. For example,
  // minimum 40 and maximum NaN become 40 and infinity.
  if (std::isnan(line.maximum)) line.maximum = infinity;
  return line;
}

// The vector is taken by value and rewritten in place, so the count and order of lines are
// unchanged.
std::vector<GridItem> finiteLines(std::vector<GridItem> lines) {
  for (GridItem& line : lines) line = finiteLine(line);
  return lines;
}

// Every builder except EmptyView comes through here, so each call makes a new definition. Children
// default to none.
View make(ViewContent content, std::vector<View> children = {}) {
  auto definition = makeShared<ViewDefinition>();
  definition->content = std::move(content);
  definition->children = std::move(children);
  return View(std::move(definition));
}
}  // namespace

View AnyShape::fill(std::optional<Color> color, FillStyle style) const {
  // A fill carries a FillStyle and an empty stroke style; the two stroke builders carry the
  // reverse.
  return make(ShapeContent{*this, ShapeDrawing::fill, color, style, {}});
}

View AnyShape::stroke(std::optional<Color> color, StrokeStyle style) const {
  return make(ShapeContent{*this, ShapeDrawing::stroke, color, {}, std::move(style)});
}

View AnyShape::strokeBorder(std::optional<Color> color, StrokeStyle style) const {
  return make(ShapeContent{*this, ShapeDrawing::strokeBorder, color, {}, std::move(style)});
}

View EmptyView() { return View(); }

View Text(std::string text) { return make(TextContent{std::move(text)}); }

View LinearGradient(std::vector<Color> colors, UnitPoint startPoint, UnitPoint endPoint) {
  return make(LinearGradientContent{std::move(colors), startPoint, endPoint});
}

View VStack(HorizontalAlignment alignment, std::optional<double> spacing, std::vector<View> children) {
  // The false flag marks an eager stack. LazyVStack builds the same content with true.
  return make(VStackContent{alignment, finiteLength(spacing), false}, std::move(children));
}

View VStack(std::vector<View> children) {
  return VStack(HorizontalAlignment::center, std::nullopt, std::move(children));
}

View HStack(VerticalAlignment alignment, std::optional<double> spacing, std::vector<View> children) {
  return make(HStackContent{alignment, finiteLength(spacing), false}, std::move(children));
}

View HStack(std::vector<View> children) {
  return HStack(VerticalAlignment::center, std::nullopt, std::move(children));
}

View LazyVStack(HorizontalAlignment alignment, std::optional<double> spacing,
                std::vector<View> children) {
  return make(VStackContent{alignment, finiteLength(spacing), true}, std::move(children));
}

View LazyHStack(VerticalAlignment alignment, std::optional<double> spacing,
                std::vector<View> children) {
  return make(HStackContent{alignment, finiteLength(spacing), true}, std::move(children));
}

View ZStack(Alignment alignment, std::vector<View> children) {
  return make(ZStackContent{alignment}, std::move(children));
}

View ZStack(std::vector<View> children) { return ZStack(Alignment::center(), std::move(children)); }

View Spacer(std::optional<double> minLength) { return make(SpacerContent{finiteLength(minLength)}); }

View Divider() { return make(DividerContent{}); }

View Group(std::vector<View> children) { return make(GroupContent{}, std::move(children)); }

View If(bool condition, View then, View otherwise) {
  // Both branches are always stored, then as child 0 and otherwise as child 1. The condition
  // selects between them.
  return make(ConditionalContent{condition}, {std::move(then), std::move(otherwise)});
}

View OptionalView(std::optional<View> view) {
  // Presence is read before the view is moved out. With no view, both branches are default Views.
  bool present = view.has_value();
  return If(present, present ? std::move(*view) : View());
}

// The pairs are split into parallel vectors, so ids[i] names children[i].
View ForEach(std::vector<std::pair<ViewId, View>> entries) {
  ForEachContent content;
  std::vector<View> children;
  content.ids.reserve(entries.size());
  children.reserve(entries.size());
  for (auto& [id, view] : entries) {
    content.ids.push_back(std::move(id));
    children.push_back(std::move(view));
  }
  return make(std::move(content), std::move(children));
}

View ForEachIndex(std::size_t count, const std::function<View(std::size_t)>& build) {
  std::vector<std::pair<ViewId, View>> entries;
  entries.reserve(count);
  // The index is the id, so the view built for index 3 gets ViewId(3). build runs once for each
  // index, from 0 upward.
  for (std::size_t i = 0; i < count; ++i) entries.emplace_back(ViewId(i), build(i));
  return ForEach(std::move(entries));
}

View Button(std::function<void()> action, View label) {
  return make(ButtonContent{std::move(action)}, {std::move(label)});
}

View Button(std::string title, std::function<void()> action) {
  // The title becomes the button's only child, as a Text view.
  return Button(std::move(action), Text(std::move(title)));
}

View Link(View label, std::string url) { return make(LinkContent{std::move(url)}, {std::move(label)}); }

View Label(View title, View icon) { return make(LabelContent{}, {std::move(title), std::move(icon)}); }

View Label(std::string title, Image icon) { return Label(Text(std::move(title)), View(icon)); }

View ScrollView(Axis axis, bool showsIndicators, View content) {
  return make(ScrollViewContent{axis, showsIndicators}, {std::move(content)});
}

View LazyHGrid(std::vector<GridItem> rows, VerticalAlignment alignment,
               std::optional<double> spacing, std::vector<View> children) {
  // A horizontal grid takes only a vertical alignment from the caller; the horizontal one is fixed
  // at center. LazyVGrid does the reverse.
  Alignment gridAlignment{HorizontalAlignment::center, alignment};
  // A null cell source means the grid's cells are the given children.
  return make(GridContent{Axis::horizontal, finiteLines(std::move(rows)), gridAlignment, finiteLength(spacing),
                          nullptr},
              std::move(children));
}

View LazyHGrid(std::vector<GridItem> rows, VerticalAlignment alignment, std::optional<double> spacing,
               std::size_t count, std::function<ViewId(std::size_t)> id, std::function<View(std::size_t)> cell) {
  Alignment gridAlignment{HorizontalAlignment::center, alignment};
  // No children are passed here. The count and both functions are kept together in one shared
  // GridCells.
  return make(GridContent{Axis::horizontal, finiteLines(std::move(rows)), gridAlignment, finiteLength(spacing),
                          makeShared<const GridCells>(GridCells{count, std::move(id), std::move(cell)})});
}

View LazyVGrid(std::vector<GridItem> columns, HorizontalAlignment alignment,
               std::optional<double> spacing, std::vector<View> children) {
  Alignment gridAlignment{alignment, VerticalAlignment::center};
  return make(GridContent{Axis::vertical, finiteLines(std::move(columns)), gridAlignment, finiteLength(spacing),
                          nullptr},
              std::move(children));
}

View GeometryReader(std::function<View(const GeometryProxy&)> content) {
  // The content function is stored; it is not called while building.
  return make(GeometryReaderContent{std::move(content)});
}

View Menu(View label, View items, std::function<void()> primaryAction) {
  // The label is child 0 and the items are child 1. primaryAction may be an empty function.
  return make(MenuContent{std::move(primaryAction)}, {std::move(label), std::move(items)});
}

View Representable(std::shared_ptr<const ViewRepresentable> representable) {
  return make(RepresentableContent{std::move(representable)});
}

}  // namespace platform::ui
