/*
 * Measures and places a tree of view nodes by offering each a proposed size, with either length
 * possibly absent, taking back the size it answers and then giving it a rect. A node's modifiers
 * are levels: the outermost level is the node's whole count of modifiers and level 0 is its
 * content. `measure`/`measureOwn` walk down those levels before `measureContent` recurses into
 * children, while `place` walks the same levels writing `levelFrames` before `placeContent` places
 * children. Groups, ForEach and conditionals become wrappers of the items they contain, so their
 * frames are the union of their children's. A full pass memoises answers in an arena-backed cache.
 * An incremental pass keeps answers and placement rects on the nodes themselves, and `settle`
 * re-places changed nodes in place when their answers hold.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <type_traits>
#include <variant>

#include "platform/foundation/Text.h"
#include "platform/ui/FontSize.h"
#include "platform/ui/Modifier.h"

namespace platform::ui {

namespace {

// What a colour, shape or reader answers when offered no size.
constexpr double unspecifiedLength = 10;
// Only a divider's thickness across the stack it sits in; along the stack it takes the proposal,
// or `unspecifiedLength` when offered none.
constexpr double dividerThickness = 1;

// These helpers read a size by stack axis rather than by width and height: for a horizontal axis
// "along" is the width and "across" is the height, and the vertical axis swaps them.
double along(Size size, Axis axis) { return axis == Axis::horizontal ? size.width : size.height; }
double across(Size size, Axis axis) { return axis == Axis::horizontal ? size.height : size.width; }
std::optional<double> along(ProposedSize p, Axis axis) {
  return axis == Axis::horizontal ? p.width : p.height;
}
std::optional<double> across(ProposedSize p, Axis axis) {
  return axis == Axis::horizontal ? p.height : p.width;
}
// The inverse of `along`/`across` for one axis: `makeSize(along(s, a), across(s, a), a)` gives
// back `s`, so stack and grid code can work in axis terms only.
Size makeSize(double alongValue, double acrossValue, Axis axis) {
  return axis == Axis::horizontal ? Size{alongValue, acrossValue} : Size{acrossValue, alongValue};
}
// The same as `makeSize` for proposals, keeping absence: an absent along-length stays absent on
// whichever of width or height it maps to.
ProposedSize makeProposal(const std::optional<double>& alongValue,
                          const std::optional<double>& acrossValue, Axis axis) {
  ProposedSize proposal;
  if (axis == Axis::horizontal) {
    proposal.width = alongValue;
    proposal.height = acrossValue;
  } else {
    proposal.width = acrossValue;
    proposal.height = alongValue;
  }
  return proposal;
}
Axis other(Axis axis) { return axis == Axis::horizontal ? Axis::vertical : Axis::horizontal; }

// Any length the proposal leaves absent becomes `fallback`, so a colour or shape offered 200 wide
// and no height answers 200 by the fallback.
Size fill(ProposedSize p, double fallback) {
  return Size{p.width.value_or(fallback), p.height.value_or(fallback)};
}

// Offset of `length` within `space`. With space 100 and length 40, centring gives 30 and trailing
// gives 60. A length wider than the space gives a negative offset, so centred content spills
// evenly over both sides.
double alignedOffset(double space, double length, HorizontalAlignment alignment) {
  switch (alignment) {
    case HorizontalAlignment::leading: return 0;
    case HorizontalAlignment::center: return (space - length) / 2;
    case HorizontalAlignment::trailing: return space - length;
  }
  return 0;
}
double alignedOffset(double space, double length, VerticalAlignment alignment) {
  switch (alignment) {
    case VerticalAlignment::top: return 0;
    case VerticalAlignment::center: return (space - length) / 2;
    case VerticalAlignment::bottom: return space - length;
  }
  return 0;
}
// Keeps `size` as it is, even when it is larger than `in`, and only moves it within `in` by the
// alignment on each axis.
Rect aligned(Size size, Rect in, Alignment alignment) {
  return Rect(in.origin.x + alignedOffset(in.size.width, size.width, alignment.horizontal),
              in.origin.y + alignedOffset(in.size.height, size.height, alignment.vertical), size.width,
              size.height);
}

// The position of M among the modifiers' alternatives.
template <class M, std::size_t I = 0>
constexpr std::size_t modifierIndex() {
  // Counts up through the variant's alternatives until one matches; naming a type that is not an
  // alternative runs past the end and fails to compile.
  if constexpr (std::is_same_v<std::variant_alternative_t<I, ModifierValue>, M>) {
    return I;
  } else {
    return modifierIndex<M, I + 1>();
  }
}

// Only padding, both frame kinds, position and aspect ratio change what a node answers. Measuring
// skips every other modifier (offsets, backgrounds, overlays, masks), and those are applied only
// when placing.
bool affectsSize(const Modifier& m) {
  // Asked of every level of every node measured: one test of the kind.
  constexpr std::uint64_t sized = (std::uint64_t{1} << modifierIndex<Padding>()) |
                                  (std::uint64_t{1} << modifierIndex<Frame>()) |
                                  (std::uint64_t{1} << modifierIndex<FlexibleFrame>()) |
                                  (std::uint64_t{1} << modifierIndex<Position>()) |
                                  (std::uint64_t{1} << modifierIndex<AspectRatio>());
  // Every alternative index must fit in the 64-bit mask, or the shift in the return would
  // overflow.
  static_assert(std::variant_size_v<ModifierValue> <= 64);
  return (sized >> m.value->index()) & 1;
}

// Clamps like a flexible frame: the upper bound wins over the lower one.
// A lower bound above the upper one wins: a frame's minimum size holds even
// around a smaller child whose size stands for the absent maximum.
double clampLength(double value, double low, double high) { return std::max(low, std::min(high, value)); }

// An offered length shrinks by the insets but not below zero, and an absent length stays absent. A
// width of 100 with 16 of horizontal insets offers 84, while a width of 10 offers 0.
ProposedSize inset(ProposedSize p, const EdgeInsets& insets) {
  auto shrink = [](std::optional<double> length, double by) -> std::optional<double> {
    if (!length) return std::nullopt;
    return std::max(0.0, *length - by);
  };
  return {shrink(p.width, insets.horizontal()), shrink(p.height, insets.vertical())};
}

// What a flexible frame offers its child. Offered nothing, it offers its ideal, which may itself
// be absent. Offered a length, it offers that length clamped to its bounds: 300 with a maximum of
// 200 offers 200.
std::optional<double> flexibleProposal(std::optional<double> proposed, std::optional<double> minimum,
                                       std::optional<double> ideal, std::optional<double> maximum) {
  if (!proposed) return ideal;
  return clampLength(*proposed, minimum.value_or(-infinity), maximum.value_or(infinity));
}

// The frame's own answer. A missing bound stands for the child's length. Offered 300 with a
// minimum of 50 and no maximum around a child of 120, it answers clampLength(300, 50, 120) = 120.
// Offered 30 around a child of 20, it answers clampLength(30, 50, 20) = 50.
double flexibleResult(std::optional<double> proposed, std::optional<double> minimum,
                      std::optional<double> ideal, std::optional<double> maximum, double child) {
  if (!proposed) {
    return clampLength(ideal.value_or(child), minimum.value_or(-infinity), maximum.value_or(infinity));
  }
  return clampLength(*proposed, minimum.value_or(child), maximum.value_or(child));
}

// Absence is stored as -1 so that a proposal fits in a plain double inside a `Key`; `decode` reads
// any negative value back as absent.
double encode(std::optional<double> length) { return length ? *length : -1; }



// These kinds have no layout of their own: `collectItems` looks through them, and `soleItem`
// refuses them.
bool isTransparentContainer(NodeKind kind) {
  return kind == NodeKind::group || kind == NodeKind::forEach || kind == NodeKind::conditional;
}

}  // namespace

// Lines run across the grid's growth axis, and tracks grow along it. Each offset is the sum of the
// sizes and spacings before it. `cellSizes` is parallel to the collected cell list, and `total` is
// what the grid answers.
struct LayoutEngine::GridPlan {
  Axis lineAxis = Axis::vertical;
  std::vector<double> lineSizes;
  std::vector<double> lineOffsets;
  std::vector<double> trackSizes;
  std::vector<double> trackOffsets;
  std::vector<Size> cellSizes;
  Size total;
};

// Mixes every field of the key: both node pointers, the level, the two encoded lengths and the
// stack axis. The doubles are taken by their bit pattern through `memcpy`, so no conversion rounds
// away a difference between proposals.
std::size_t LayoutEngine::KeyHash::operator()(const Key& key) const {
  auto bits = [](double value) {
    std::uint64_t result;
    std::memcpy(&result, &value, sizeof result);
    return result;
  };
  std::uint64_t h = reinterpret_cast<std::uintptr_t>(key.node) * 0x9e3779b97f4a7c15ULL;
  h ^= reinterpret_cast<std::uintptr_t>(key.leaf) + (h << 6) + (h >> 2);
  h = (h ^ key.level) * 0xff51afd7ed558ccdULL;
  h ^= bits(key.width) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h = (h ^ bits(key.height)) * 0xc4ceb9fe1a85ec53ULL;
  h ^= static_cast<std::uint64_t>(key.axis + 1) + (h >> 29);
  return static_cast<std::size_t>(h ^ (h >> 32));
}

namespace {

// A pass over the whole keyboard fills some tens of kilobytes of arena.
// Taken from the allocator anew every pass, in growing blocks, they cost
// more than the pass's own small allocations: the first block stays with
// the thread.
constexpr std::size_t arenaBlockSize = 128 * 1024;

// The one block each thread lends to a live engine. `taken` marks it as lent, so two engines alive
// at once on a thread never share its bytes.
struct ThreadArenaBlock {
  std::unique_ptr<std::byte[]> bytes;
  bool taken = false;
};
// Per thread, so that engines on different threads never contend for the block.
thread_local ThreadArenaBlock threadArenaBlock;

}  // namespace

// The block is allocated on a thread's first pass and reused by every engine after it. Only the
// engine that finds it free gets its bytes; a second engine alive at the same time gets none.
LayoutEngine::ArenaBlock::ArenaBlock() {
  ThreadArenaBlock& block = threadArenaBlock;
  if (block.taken) return;  // a pass inside a pass starts with an empty arena
  if (!block.bytes) block.bytes = std::make_unique<std::byte[]>(arenaBlockSize);
  block.taken = true;
  bytes_ = block.bytes.get();
  size_ = arenaBlockSize;
}

// Only the engine that took the block holds non-null `bytes_`, so a nested engine's destruction
// leaves the outer engine's claim in place.
LayoutEngine::ArenaBlock::~ArenaBlock() {
  if (bytes_) threadArenaBlock.taken = false;
}

// `arena_` is built from `block_`'s bytes, so `block_` must be declared ahead of `arena_`. The
// memo's containers allocate from the arena, which is why it is given its address.
LayoutEngine::LayoutEngine(const FontMetrics& metrics, Mode mode)
    : metrics_(metrics), mode_(mode), arena_(block_.bytes(), block_.size()) {
  memo_.emplace(&arena_);
}

namespace {

// Whether two contents would answer every proposal alike. Only the fields that size each kind are
// compared, so a change limited to, say, a stack's children or a colour's value counts as alike
// here.
bool sameLayoutContent(const ViewContent& before, const ViewContent& after) {
  if (before.index() != after.index()) return false;
  return std::visit(
      [&after](const auto& a) {
        using C = std::decay_t<decltype(a)>;
        const C& b = std::get<C>(after);
        if constexpr (std::is_same_v<C, TextContent>) {
          return a.text == b.text;
        } else if constexpr (std::is_same_v<C, ImageContent>) {
          return a.image == b.image;
        } else if constexpr (std::is_same_v<C, SpacerContent>) {
          return a.minLength == b.minLength;
        } else if constexpr (std::is_same_v<C, VStackContent> || std::is_same_v<C, HStackContent>) {
          return a.alignment == b.alignment && a.spacing == b.spacing && a.lazy == b.lazy;
        } else if constexpr (std::is_same_v<C, ZStackContent>) {
          return a.alignment == b.alignment;
        } else if constexpr (std::is_same_v<C, ScrollViewContent>) {
          return a.axis == b.axis;
        } else if constexpr (std::is_same_v<C, GridContent>) {
          // How many cells a grid with a cell builder has sizes it, made or not.
          const auto cellCount = [](const GridContent& grid) {
            // A grid with a builder is compared by its cell count, and one without by having none,
            // so growing a builder's count changes the grid's layout.
            return grid.cells ? std::optional<std::size_t>(grid.cells->count) : std::nullopt;
          };
          return a.axis == b.axis && a.items == b.items && a.alignment == b.alignment &&
                 a.spacing == b.spacing && cellCount(a) == cellCount(b);
        } else if constexpr (std::is_same_v<C, ConditionalContent>) {
          return a.condition == b.condition;
        } else if constexpr (std::is_same_v<C, RepresentableContent>) {
          return false;  // its platform view may answer differently after an update
        } else {
          return true;  // sized by what it is given or by its children
        }
      },
      before);
}

// A background, overlay or mask is laid out as its own node, so only where it is aligned matters
// to its owner.
template <class L>
bool sameLayer(const L& a, const Modifier& after) {
  return a.alignment == after.as<L>()->alignment;
}

// Modifiers sharing a value are alike at once, and modifiers of different kinds never are. Each
// kind that measures or places is compared by the fields it reads, and every other kind compares
// alike.
bool sameLayoutModifier(const Modifier& before, const Modifier& after) {
  if (before.value == after.value) return true;
  if (before.value->index() != after.value->index()) return false;
  if (auto* a = before.as<Padding>()) return a->insets == after.as<Padding>()->insets;
  if (auto* a = before.as<Frame>()) {
    auto* b = after.as<Frame>();
    return a->width == b->width && a->height == b->height && a->alignment == b->alignment;
  }
  if (auto* a = before.as<FlexibleFrame>()) return *a == *after.as<FlexibleFrame>();
  if (auto* a = before.as<Offset>()) return a->x == after.as<Offset>()->x && a->y == after.as<Offset>()->y;
  if (auto* a = before.as<Position>()) {
    return a->x == after.as<Position>()->x && a->y == after.as<Position>()->y;
  }
  if (auto* a = before.as<AspectRatio>()) {
    return a->ratio == after.as<AspectRatio>()->ratio && a->mode == after.as<AspectRatio>()->mode;
  }
  if (auto* a = before.as<Resizable>()) {
    return a->capInsets == after.as<Resizable>()->capInsets && a->mode == after.as<Resizable>()->mode;
  }
  if (auto* a = before.as<Background>()) return sameLayer(*a, after);
  if (auto* a = before.as<Overlay>()) return sameLayer(*a, after);
  if (auto* a = before.as<Mask>()) return sameLayer(*a, after);
  return true;  // drawn, not laid out
}

}  // namespace

// Modifiers are compared position by position because a position is a level: the same modifiers in
// another order lay out differently.
bool laysOutAlike(const ViewDefinition& before, const ViewDefinition& after) {
  if (&before == &after) return true;
  if (before.modifiers.size() != after.modifiers.size()) return false;
  for (std::size_t i = 0; i < before.modifiers.size(); ++i) {
    if (!sameLayoutModifier(before.modifiers[i], after.modifiers[i])) return false;
  }
  return sameLayoutContent(before.content, after.content);
}

// Only text and images read the environment when measured: text by its font and case, and a symbol
// image by its font's size.
bool measuresAlike(NodeKind kind, const EnvironmentValues& before, const EnvironmentValues& after) {
  if (kind != NodeKind::text && kind != NodeKind::image) return true;
  return before.resolvedFont() == after.resolvedFont() && before.get(textCaseKey) == after.get(textCaseKey);
}

// A one-off engine: its memo and arena claim end when this call returns.
void layout(Node& root, Rect bounds, const FontMetrics& metrics) {
  LayoutEngine(metrics).layout(root, bounds);
}

// The memo's containers live in the arena, so the memo is destroyed before the arena is released
// and then rebuilt on the empty arena. Reserving room only for passes that visit most of the tree
// keeps small incremental passes from filling the arena.
void LayoutEngine::layout(Node& root, Rect bounds) {
  memo_.reset();
  arena_.release();
  memo_.emplace(&arena_);
  if (mode_ == Mode::full || root.needsLayout_) {  // a pass over everything, not a few changed nodes
    memo_->cache.reserve(1024);
    memo_->textSizes.reserve(256);
    memo_->items.reserve(512);
  }
  geometryChanges_.clear();
  placedWrappers_.clear();
  // Settling first re-places what it can in place, so the root's measurement below finds
  // remembered answers wherever the answers held.
  if (mode_ == Mode::incremental && !root.needsLayout_) settle(root);
  Item item{&root, {}, std::nullopt};
  // The root is offered exactly the bounds and then centred in them, so a root that answers
  // smaller or larger is still centred.
  Size size = measureItem(item, {bounds.size.width, bounds.size.height});
  placeItem(item, aligned(size, bounds, Alignment::center()));
}

// Measures without placing, through this engine's current memo, so a call within a pass reuses
// that pass's answers.
Size LayoutEngine::sizeThatFits(Node& node, ProposedSize proposal) {
  return measureItem(Item{&node, {}, std::nullopt}, proposal);
}


namespace {
// Reverses `encode`: any negative length reads back as absent.
std::optional<double> decode(double length) {
  if (length < 0) return std::nullopt;
  return length;
}
}  // namespace

// Returns whether anything below `node` is still unsettled. A child that cannot be laid out in
// place keeps its flags, so the main pass's `refresh` forgets it and it is measured afresh from
// the root down; the parent then tries to settle in place itself.
bool LayoutEngine::settle(Node& node) {
  bool unsettled = false;
  for (const auto& child : node.children()) {
    if (child->needsLayout_) {
      if (!layoutInPlace(*child)) unsettled = true;
    } else if (child->needsLayoutBelow_) {
      // Below it something changed its answers: the child itself may still
      // answer as before (a fixed frame around a text that grew).
      if (settle(*child) && !layoutInPlace(*child)) unsettled = true;
    }
  }
  // Clears this node's "below" flag only when every changed descendant settled in place.
  node.needsLayoutBelow_ = unsettled;
  return unsettled;
}

// Measured again, the node answers every proposal it was offered as before:
// whatever laid it out would do the same again, so only the node itself is
// placed again, where it was. Unless its frame then moves, nothing above it
// needs a look.
bool LayoutEngine::layoutInPlace(Node& node) {
  // Needs a placement to repeat and answers to check. After an overflow some answers were dropped,
  // so a match on the rest would prove nothing.
  if (!node.placedIn_ || node.measured_.empty() || node.measuredOverflowed_) return false;
  const Rect rect = *node.placedIn_;
  const Rect oldFrame = node.frame;
  // -1 stands for "placed outside a stack", as `measure` encodes it in keys.
  const int axisCode = node.placedAxis_;
  const auto axisOf = [](int code) {
    return code < 0 ? std::nullopt : std::optional<Axis>(static_cast<Axis>(code));
  };
  // Copied because measuring below can forget the node (a flagged node with no modifiers is
  // remembered afresh), which would empty `measured_` while the loop still reads it.
  const Node::MeasuredSizes before = node.measured_;
  bool sameAnswers = true;
  // Frames that fix both lengths whatever they are offered (a key's width
  // and height) answer as before when only what is inside them changed.
  const bool follows = node.needsLayout_ || answersFollowContent(node);
  for (std::size_t i = 0; follows && i < before.count; ++i) {
    const auto& entry = before.entries[i];
    Item item{&node, {}, axisOf(entry.stackAxis)};
    // `lengthsAt` measures below a fixed frame only the lengths the frame leaves open, so a
    // fixed-size node does not measure its content at all.
    Size size = lengthsAt(item, node.modifiers().size(), {decode(entry.width), decode(entry.height)}, true, true);
    if (size != entry.size) {
      sameAnswers = false;
      break;
    }
  }
  // Otherwise whatever lays it out places it, once: a group's frames are
  // the union of every placement of its children in a pass.
  if (!sameAnswers) return false;
  // Remembered so that a placement that moves the frame can undo the wrapper entries it added; the
  // main pass then places those wrappers again.
  const std::size_t wrappersBefore = placedWrappers_.size();
  Item item{&node, {}, axisOf(axisCode)};
  // Forgetting the node also clears `placedIn_`, so the `place` below runs rather than returning
  // early on the unchanged rect.
  refresh(node);
  // The answers it gave hold, so it keeps them.
  if (node.measured_.empty()) node.measured_ = before;
  // `rect` is the rect recorded before the node was forgotten, placed at the node's outermost
  // level just as its parent placed it.
  place(item, 0, node.modifiers().size(), rect);
  // A frame that moved could change a group's union or anything drawn relative to it, so the
  // caller is told to lay the parent out instead.
  if (node.frame == oldFrame) return true;
  placedWrappers_.resize(wrappersBefore);
  return false;
}

namespace {
// Whether a flexible frame's length comes from its child's for `proposed`.
bool flexibleFollowsChild(std::optional<double> proposed, std::optional<double> minimum,
                          std::optional<double> ideal, std::optional<double> maximum) {
  // Offered a length, the frame ignores its child only when both the minimum and the maximum are
  // set, since the clamp then needs no child length. Offered nothing, it ignores the child only
  // when an ideal is set.
  return proposed ? !minimum || !maximum : !ideal;
}
}  // namespace

// Scans from the outermost modifier inward. A fixed frame length or a fully bounded flexible
// length stops that dimension following the content, and padding passes it through. Any position
// or aspect ratio reached first answers true. The result is true if either dimension still reaches
// the content.
bool LayoutEngine::answersFollowContent(const Node& node) {
  bool width = true;
  bool height = true;
  const auto& modifiers = node.modifiers();
  for (std::size_t level = modifiers.size(); level > 0 && (width || height); --level) {
    const Modifier& m = modifiers[level - 1];
    if (!affectsSize(m) || m.as<Padding>()) continue;
    if (auto* frame = m.as<Frame>()) {
      width = width && !frame->width;
      height = height && !frame->height;
    } else if (auto* flexible = m.as<FlexibleFrame>()) {
      // Offered a length or not, a frame with all three bounds answers by them.
      width = width && !(flexible->minWidth && flexible->idealWidth && flexible->maxWidth);
      height = height && !(flexible->minHeight && flexible->idealHeight && flexible->maxHeight);
    } else {
      return true;  // positions and aspect ratios follow what is inside
    }
  }
  return width || height;
}

// Like `measureOwn`, but it measures inward only for the lengths still wanted and stores nothing.
// An unwanted length comes back as NaN, and a frame fixing it replaces it: a frame of 40 by 60
// answers 40 by 60 without measuring its child.
Size LayoutEngine::lengthsAt(const Item& item, std::size_t level, ProposedSize p, bool width, bool height) {
  constexpr double none = std::numeric_limits<double>::quiet_NaN();
  if (!width && !height) return Size{none, none};
  const auto& modifiers = item.node->modifiers();
  while (level > 0 && !affectsSize(modifiers[level - 1])) --level;
  // No size-affecting modifier left: the content answers through `measure`, which in an
  // incremental pass finds the node's remembered answer when one matches.
  if (level == 0) return measure(item, 0, 0, p);
  const Modifier& m = modifiers[level - 1];
  if (auto* padding = m.as<Padding>()) {
    Size child = lengthsAt(item, level - 1, inset(p, padding->insets), width, height);
    return Size{child.width + padding->insets.horizontal(), child.height + padding->insets.vertical()};
  }
  if (auto* frame = m.as<Frame>()) {
    Size child = lengthsAt(item, level - 1, {frame->width ? frame->width : p.width, frame->height ? frame->height : p.height},
                           width && !frame->width, height && !frame->height);
    return Size{frame->width.value_or(child.width), frame->height.value_or(child.height)};
  }
  if (auto* flexible = m.as<FlexibleFrame>()) {
    Size child = lengthsAt(
        item, level - 1,
        {flexibleProposal(p.width, flexible->minWidth, flexible->idealWidth, flexible->maxWidth),
         flexibleProposal(p.height, flexible->minHeight, flexible->idealHeight, flexible->maxHeight)},
        width && flexibleFollowsChild(p.width, flexible->minWidth, flexible->idealWidth, flexible->maxWidth),
        height && flexibleFollowsChild(p.height, flexible->minHeight, flexible->idealHeight, flexible->maxHeight));
    return Size{flexibleResult(p.width, flexible->minWidth, flexible->idealWidth, flexible->maxWidth, child.width),
                flexibleResult(p.height, flexible->minHeight, flexible->idealHeight, flexible->maxHeight,
                               child.height)};
  }
  // Position and aspect ratio combine both lengths, so they are measured in full from here.
  return measure(item, 0, level, p);
}

// Only a flagged node loses its answers and placement; an unflagged node keeps them for reuse.
void LayoutEngine::refresh(Node& node) {
  if (node.needsLayout_ || node.needsLayoutBelow_) forget(node);
}

// Clears both flags, every remembered answer and the recorded placement, so the node is measured
// and placed afresh and `layoutInPlace` refuses it until it is placed again.
void LayoutEngine::forget(Node& node) {
  node.needsLayout_ = false;
  node.needsLayoutBelow_ = false;
  node.measured_.clear();
  node.measuredOverflowed_ = false;
  node.placedIn_.reset();
}

// Starts at the outermost wrapper (index 0) at its outermost level. `measure` steps to each inner
// wrapper and finally to the item's own node.
Size LayoutEngine::measureItem(const Item& item, ProposedSize proposal) {
  return measure(item, 0, item.at(0)->modifiers().size(), proposal);
}

// Starts where `measureItem` does, so frames are written for every wrapper before the node itself.
void LayoutEngine::placeItem(const Item& item, Rect rect) {
  place(item, 0, item.at(0)->modifiers().size(), rect);
}

// An incremental pass reuses what the item's own node remembers: its
// answers to earlier proposals, and the rect it was placed in. A group
// around it is measured and placed every time: its frames are the union of
// its children's, built up as each of them is placed.
const Size* LayoutEngine::remembered(Node& node, const Key& key) {
  // Forgets a flagged node first, so a changed node never answers from before its change.
  refresh(node);
  // A linear scan: a node keeps only a few answers. Lengths match exactly as encoded, and an
  // answer given inside one stack axis is not reused for another.
  for (const auto& entry : node.measured_) {
    if (entry.width == key.width && entry.height == key.height && entry.stackAxis == key.axis) {
      return &entry.size;
    }
  }
  return nullptr;
}

// A node's list holds a fixed number of answers. When the list is full it starts over, and
// `measuredOverflowed_` records that earlier answers were lost, so `layoutInPlace` cannot check
// all of them.
void LayoutEngine::remember(Node& node, const Key& key, Size size) {
  if (node.measured_.full()) {
    node.measured_.clear();
    node.measuredOverflowed_ = true;
  }
  node.measured_.add({key.width, key.height, key.axis, size});
}

// The content children of `parent` as a container lays them out, appended
// to `out`; `wrappers` are the groups entered so far. Groups and absent
// content have no layout of their own: collecting them is what lays them
// out.
void LayoutEngine::collectItems(Node& parent, std::vector<Node*>& wrappers,
                                std::optional<Axis> stackAxis, ItemList& out) {
  // Only content children are laid out here; a layer belongs to its level and is placed by
  // `place`.
  for (const auto& child : parent.children()) {
    if (child->role() != NodeRole::content) continue;
    NodeKind kind = child->kind();
    if (isTransparentContainer(kind)) {
      // A wrapper remembers nothing between passes: its frames are rebuilt as a union each time
      // its children are placed.
      forget(*child);
      wrappers.push_back(child.get());
      collectItems(*child, wrappers, stackAxis, out);
      wrappers.pop_back();
    } else if (kind == NodeKind::empty && child->modifiers().empty()) {
      forget(*child);
      continue;  // absent content takes no place, not even spacing
    } else {
      // An item with no wrappers keeps an empty span and allocates nothing.
      std::span<Node* const> kept;
      if (!wrappers.empty()) {
        // `wrappers` changes as the walk goes on, so each item gets its own copy in the arena,
        // which outlives the items memo until the next pass releases both.
        auto* copy = static_cast<Node**>(arena_.allocate(wrappers.size() * sizeof(Node*), alignof(Node*)));
        std::copy(wrappers.begin(), wrappers.end(), copy);
        kept = std::span<Node* const>(copy, wrappers.size());
      }
      out.push_back(Item{child.get(), kept, stackAxis});
    }
  }
}

// The one child a view with one body lays out, when it needs no collecting
// (no group, ForEach or absent content): most composites. Null otherwise.
Node* LayoutEngine::soleItem(const Node& node) {
  Node* only = nullptr;
  for (const auto& child : node.children()) {
    if (child->role() != NodeRole::content) continue;
    if (only) return nullptr;
    only = child.get();
  }
  // Transparent containers and bare empty content must go through `collectItems`, so they have no
  // sole-item fast path.
  if (!only || isTransparentContainer(only->kind())) return nullptr;
  if (only->kind() == NodeKind::empty && only->modifiers().empty()) return nullptr;
  return only;
}

// Memoised per node for the pass, so the axis of the first call is the one the list keeps.
const LayoutEngine::ItemList& LayoutEngine::items(Node& node, std::optional<Axis> stackAxis) {
  // A node's children are always collected with the same axis (its own).
  auto [entry, isNew] = memo_->items.try_emplace(&node);
  ItemList& result = entry->second;
  if (!isNew) return result;
  result.reserve(node.children().size());
  std::vector<Node*> wrappers;
  collectItems(node, wrappers, stackAxis, result);
  return result;
}

Size LayoutEngine::measure(const Item& item, std::size_t index, std::size_t level,
                           ProposedSize p) {
  Node& node = *item.at(index);
  const auto& modifiers = node.modifiers();
  // Memoised where an item is entered (a full pass also at its content):
  // enough to keep nested stacks linear without hashing every modifier.
  const bool ownNode = mode_ == Mode::incremental && index == item.wrappers.size() && level == modifiers.size();
  if (ownNode) {
    Key key{&node, item.node, level, encode(p.width), encode(p.height),
            item.stackAxis ? static_cast<int>(*item.stackAxis) : -1};
    if (const Size* size = remembered(node, key)) return *size;
    Size size = measureOwn(item, index, level, p);
    remember(node, key, size);
    return size;
  }
  return measureOwn(item, index, level, p);
}

Size LayoutEngine::measureOwn(const Item& item, std::size_t index, std::size_t level, ProposedSize p) {
  Node& node = *item.at(index);
  const auto& modifiers = node.modifiers();
  // An incremental pass finds the item's own answers in its node already,
  // and what is below its modifiers is other nodes that keep theirs.
  const bool memoised = index == 0 && level == modifiers.size() && mode_ == Mode::full;
  while (level > 0 && !affectsSize(modifiers[level - 1])) --level;
  // A wrapper with no size-affecting modifier left hands the same proposal to the next wrapper
  // inward, or to the node, at its outermost level.
  if (level == 0 && index < item.wrappers.size()) {
    return measure(item, index + 1, item.at(index + 1)->modifiers().size(), p);
  }
  // Only a full pass memoises here: an incremental one has no key to make.
  std::optional<Key> key;
  // Keys also go in at the item's content. The key holds the leaf as well as the node because a
  // wrapper answers differently for each item it wraps.
  if (memoised || (level == 0 && mode_ == Mode::full)) {
    key = Key{&node, item.node, level, encode(p.width), encode(p.height),
              item.stackAxis ? static_cast<int>(*item.stackAxis) : -1};
    if (auto found = memo_->cache.find(*key); found != memo_->cache.end()) return found->second;
  }

  Size result;
  if (level == 0) {
    result = measureContent(node, p, item.stackAxis);
  } else {
    const Modifier& m = modifiers[level - 1];
    auto inner = [&](ProposedSize proposal) { return measure(item, index, level - 1, proposal); };
    if (auto* padding = m.as<Padding>()) {
      // Offered 100 wide with 20 of horizontal insets, the child is offered 80; a child answering
      // 60 makes the padding answer 80.
      Size child = inner(inset(p, padding->insets));
      result = Size{child.width + padding->insets.horizontal(), child.height + padding->insets.vertical()};
    } else if (auto* frame = m.as<Frame>()) {
      // A fixed length replaces the proposal for the child and also becomes the answer, while an
      // open length follows the proposal down and the child's answer back.
      Size child = inner({frame->width ? frame->width : p.width, frame->height ? frame->height : p.height});
      result = Size{frame->width.value_or(child.width), frame->height.value_or(child.height)};
    } else if (auto* flexible = m.as<FlexibleFrame>()) {
      Size child = inner({flexibleProposal(p.width, flexible->minWidth, flexible->idealWidth, flexible->maxWidth),
                          flexibleProposal(p.height, flexible->minHeight, flexible->idealHeight,
                                           flexible->maxHeight)});
      result = Size{flexibleResult(p.width, flexible->minWidth, flexible->idealWidth, flexible->maxWidth,
                                   child.width),
                    flexibleResult(p.height, flexible->minHeight, flexible->idealHeight,
                                   flexible->maxHeight, child.height)};
    } else if (m.as<Position>()) {
      // A positioned view takes all the space it is offered, and falls back on its child's length
      // only where nothing is offered.
      Size child = inner(p);
      result = Size{p.width.value_or(child.width), p.height.value_or(child.height)};
    } else if (auto* aspect = m.as<AspectRatio>()) {
      // Any ratio that is absent or not positive is taken from the child's ideal size, and a child
      // with no area gives 1.
      double ratio = 1;
      if (aspect->ratio && *aspect->ratio > 0) {
        ratio = *aspect->ratio;
      } else {
        Size ideal = inner({});
        ratio = ideal.height > 0 && ideal.width > 0 ? ideal.width / ideal.height : 1;
      }
      ProposedSize proposal;
      bool finiteWidth = p.width && std::isfinite(*p.width);
      bool finiteHeight = p.height && std::isfinite(*p.height);
      // Offered 200 by 100 with ratio 1, fitting by width would give 200 by 200, which is too
      // tall, so `fit` takes 100 by 100 by height and `fill` takes 200 by 200.
      if (finiteWidth && finiteHeight) {
        Size byWidth{*p.width, *p.width / ratio};
        Size byHeight{*p.height * ratio, *p.height};
        bool fit = aspect->mode == ContentMode::fit;
        Size chosen = (byWidth.height <= *p.height) == fit ? byWidth : byHeight;
        proposal = {chosen.width, chosen.height};
      } else if (finiteWidth) {
        proposal = {*p.width, *p.width / ratio};
      } else if (finiteHeight) {
        proposal = {*p.height * ratio, *p.height};
      } else {
        proposal = p;
      }
      // The answer is the child's response to the fitted proposal, which can differ from that
      // proposal.
      result = inner(proposal);
    }
  }
  if (key) memo_->cache.emplace(*key, result);
  return result;
}

Size LayoutEngine::measureContent(Node& node, ProposedSize p, std::optional<Axis> stackAxis) {
  switch (node.kind()) {
    case NodeKind::empty:
      return Size{};
    case NodeKind::text: {
      // A text is measured once per pass whatever it is offered, and the cached natural size is
      // only capped afterwards.
      auto [entry, isNew] = memo_->textSizes.try_emplace(&node);
      if (isNew) {
        std::string text = node.content<TextContent>()->text;
        // Any case set other than uppercase lowercases, and the case is applied before measuring
        // since it changes glyph widths.
        if (auto textCase = node.environment().get(textCaseKey)) {
          text = *textCase == TextCase::uppercase ? text::uppercased(text) : text::lowercased(text);
        }
        entry->second = metrics_.measure(text, node.resolvedFont());
      }
      Size natural = entry->second;
      // Text does not wrap here: offered 80 with a natural width of 120, it answers 80 and keeps
      // its one-line height.
      if (p.width) natural.width = std::min(natural.width, std::max(0.0, *p.width));
      return natural;
    }
    case NodeKind::image: {
      const Image& image = node.content<ImageContent>()->image;
      Size natural;
      if (image.source() == Image::Source::data) {
        natural = image.pixelSize();
      } else {
        // A symbol is as large as its font draws.
        const double side = measuredFontSize(node.resolvedFont().pointSize()).value_or(0);
        natural = Size{side, side};
      }
      // A resizable image takes whatever it is offered, and keeps its natural length only where
      // nothing is offered.
      if (node.modifier<Resizable>()) return Size{p.width.value_or(natural.width), p.height.value_or(natural.height)};
      return natural;
    }
    case NodeKind::color:
    case NodeKind::linearGradient:
    case NodeKind::shape:
    case NodeKind::geometryReader:
    case NodeKind::representable:
      return fill(p, unspecifiedLength);
    case NodeKind::spacer: {
      double minimum = node.content<SpacerContent>()->minLength.value_or(0);
      // Outside a stack a spacer takes exactly what it is offered and collapses to zero where
      // offered nothing.
      if (!stackAxis) return Size{p.width.value_or(0), p.height.value_or(0)};
      // Inside a stack it takes everything offered along the axis but never less than its minimum:
      // offered 0 with a minimum of 8 it answers 8, and offered infinity it answers infinity,
      // which makes it flexible in `planStack`.
      double length = std::max(minimum, along(p, *stackAxis).value_or(minimum));
      return makeSize(length, 0, *stackAxis);
    }
    case NodeKind::divider:
      // In a horizontal stack the divider is a vertical line; in any other place it is a
      // horizontal one.
      if (stackAxis == Axis::horizontal) return Size{dividerThickness, p.height.value_or(unspecifiedLength)};
      return Size{p.width.value_or(unspecifiedLength), dividerThickness};
    case NodeKind::vstack:
    case NodeKind::hstack: {
      bool vertical = node.kind() == NodeKind::vstack;
      Axis axis = vertical ? Axis::vertical : Axis::horizontal;
      double spacing = (vertical ? node.content<VStackContent>()->spacing
                                 : node.content<HStackContent>()->spacing)
                           .value_or(defaultSpacing);
      const auto& children = items(node, axis);
      return stackSize(planStack(children, axis, spacing, p), axis, spacing);
    }
    case NodeKind::label: {
      // Copied and not taken by reference, so reversing leaves the memoised list in order for
      // other callers.
      auto children = items(node, Axis::horizontal);
      std::reverse(children.begin(), children.end());  // icon, then title
      return stackSize(planStack(children, Axis::horizontal, defaultSpacing, p), Axis::horizontal,
                       defaultSpacing);
    }
    case NodeKind::scrollView: {
      Axis axis = node.content<ScrollViewContent>()->axis;
      Size content;
      for (const auto& child : items(node, std::nullopt)) {
        // Children are offered no limit along the scroll axis and the proposal across it.
        Size size = measureItem(child, makeProposal(std::nullopt, across(p, axis), axis));
        content = Size{std::max(content.width, size.width), std::max(content.height, size.height)};
      }
      // The scroll view takes what it is offered and falls back on its content's size only where
      // nothing is offered.
      return Size{p.width.value_or(content.width), p.height.value_or(content.height)};
    }
    case NodeKind::lazyHGrid:
    case NodeKind::lazyVGrid:
      return planGrid(node, items(node, std::nullopt), p).total;
    default: {
      // A ZStack, or a view with one body (button, composite, ...).
      if (Node* only = soleItem(node)) return measureItem(Item{only, {}, std::nullopt}, p);
      Size result;
      // A ZStack or multi-child view offers every child the same proposal and answers the largest
      // length on each axis.
      for (const auto& child : items(node, std::nullopt)) {
        Size size = measureItem(child, p);
        result = Size{std::max(result.width, size.width), std::max(result.height, size.height)};
      }
      return result;
    }
  }
}

std::vector<Size> LayoutEngine::planStack(const ItemList& children, Axis axis,
                                          double spacing, ProposedSize p) {
  std::vector<Size> sizes(children.size());
  if (children.empty()) return sizes;
  const std::optional<double> crossProposal = across(p, axis);
  const std::optional<double> alongProposal = along(p, axis);
  // With no length along the axis, every child answers its ideal length and nothing is shared out.
  if (!alongProposal) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      sizes[i] = measureItem(children[i], makeProposal(std::nullopt, crossProposal, axis));
    }
    return sizes;
  }
  // Children first probe at 0 and at infinity. Those that answer alike are fixed and take their
  // length off `remaining`; the rest share it out in rising order of flexibility. Offered 300 with
  // spacing 8 around a fixed text of 50 and two spacers, 234 remains and each spacer gets 117.
  double remaining = *alongProposal - spacing * static_cast<double>(children.size() - 1);
  std::vector<std::pair<double, std::size_t>> flexible;  // (flexibility, index)
  for (std::size_t i = 0; i < children.size(); ++i) {
    Size smallest = measureItem(children[i], makeProposal(0.0, crossProposal, axis));
    Size largest = measureItem(children[i], makeProposal(infinity, crossProposal, axis));
    double flexibility = along(largest, axis) - along(smallest, axis);
    if (flexibility <= 1e-9) {
      sizes[i] = smallest;
      // Skipped when the proposal is infinite, so that a child answering infinity cannot turn
      // `remaining` into NaN.
      if (std::isfinite(remaining)) remaining -= along(smallest, axis);
    } else {
      flexible.emplace_back(flexibility, i);
    }
  }
  // Stable, so children of equal flexibility keep their order. The least flexible go first, and
  // what they cannot use passes on: with 234 left, a child capped at 60 takes 60 of its 117 share,
  // and the last gets 174.
  std::stable_sort(flexible.begin(), flexible.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::size_t left = flexible.size();
  for (const auto& [flexibility, index] : flexible) {
    double share = std::max(0.0, remaining / static_cast<double>(left));
    sizes[index] = measureItem(children[index], makeProposal(share, crossProposal, axis));
    if (std::isfinite(remaining)) remaining -= along(sizes[index], axis);
    --left;
  }
  return sizes;
}

// Lengths and spacings add along the axis, and the largest child sets the length across: 50 and 60
// with spacing 8 give 118 along.
Size LayoutEngine::stackSize(const std::vector<Size>& sizes, Axis axis, double spacing) const {
  if (sizes.empty()) return Size{};
  double total = spacing * static_cast<double>(sizes.size() - 1);
  double cross = 0;
  for (const auto& size : sizes) {
    total += along(size, axis);
    cross = std::max(cross, across(size, axis));
  }
  return makeSize(total, cross, axis);
}

LayoutEngine::GridPlan LayoutEngine::planGrid(Node& node, const ItemList& cells,
                                              ProposedSize p) {
  const auto& grid = *node.content<GridContent>();
  GridPlan plan;
  const Axis growth = grid.axis;
  plan.lineAxis = other(growth);
  const std::size_t lines = grid.items.size();
  // A grid with no lines answers a zero size and plans nothing.
  if (lines == 0) return plan;

  // Line sizes: fixed ones first, flexible ones share what is left.
  double spacingTotal = 0;
  // Each line's own spacing is the gap after it, so the last line's spacing is never used.
  for (std::size_t i = 0; i + 1 < lines; ++i) spacingTotal += grid.items[i].spacing.value_or(defaultSpacing);
  double fixedTotal = 0;
  std::size_t flexibleCount = 0;
  for (const auto& line : grid.items) {
    if (line.kind == GridItem::Kind::fixed) fixedTotal += line.minimum;
    else ++flexibleCount;
  }
  std::optional<double> available = along(p, plan.lineAxis);
  plan.lineSizes.resize(lines);
  for (std::size_t i = 0; i < lines; ++i) {
    const auto& line = grid.items[i];
    if (line.kind == GridItem::Kind::fixed) {
      plan.lineSizes[i] = line.minimum;
    } else if (available && std::isfinite(*available)) {
      // Fixed lines and gaps are taken off first, and each flexible line gets an equal share
      // clamped by its bounds. Offered 300 with three flexible lines and gaps of 8, each line gets
      // (300 - 16) / 3.
      double share = (*available - fixedTotal - spacingTotal) / static_cast<double>(flexibleCount);
      plan.lineSizes[i] = clampLength(share, line.minimum, line.maximum);
    } else {
      plan.lineSizes[i] = line.minimum;
    }
  }
  double offset = 0;
  plan.lineOffsets.resize(lines);
  for (std::size_t i = 0; i < lines; ++i) {
    plan.lineOffsets[i] = offset;
    offset += plan.lineSizes[i] + (i + 1 < lines ? grid.items[i].spacing.value_or(defaultSpacing) : 0);
  }
  const double linesLength = offset;

  // Tracks grow as cells fill each one in turn. A grid with a cell builder
  // measures the cells it made; a track with none made is as long as the
  // made ones mostly are (their median: one odd track does not move the
  // others).
  const std::size_t count = grid.cells ? grid.cells->count : cells.size();
  // `first` is the builder index of the first cell made, so made cell k sits at index first + k in
  // the whole grid.
  const std::size_t first = grid.cells && node.madeCells_ ? node.madeCells_->first : 0;
  // Rounded up, so a partly filled last track still counts: 10 cells in 3 lines make 4 tracks.
  const std::size_t tracks = (count + lines - 1) / lines;
  plan.trackSizes.assign(tracks, 0);
  plan.cellSizes.resize(cells.size());
  for (std::size_t k = 0; k < cells.size() && first + k < count; ++k) {
    std::size_t line = (first + k) % lines;
    std::size_t track = (first + k) / lines;
    // A cell is offered its line's length across the growth axis and no limit along it; its track
    // is as long as its longest cell.
    Size size = measureItem(cells[k], makeProposal(std::nullopt, plan.lineSizes[line], growth));
    plan.cellSizes[k] = size;
    plan.trackSizes[track] = std::max(plan.trackSizes[track], along(size, growth));
  }
  if (!cells.empty() && count > cells.size()) {
    const std::size_t firstMade = first / lines;
    const std::size_t endMade = std::min(tracks, (first + cells.size() + lines - 1) / lines);
    std::vector<double> made(plan.trackSizes.begin() + static_cast<std::ptrdiff_t>(firstMade),
                             plan.trackSizes.begin() + static_cast<std::ptrdiff_t>(endMade));
    // The median of the tracks that hold made cells; a track only partly made still counts among
    // them.
    std::nth_element(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(made.size() / 2), made.end());
    const double typical = made[made.size() / 2];
    for (std::size_t t = 0; t < firstMade; ++t) plan.trackSizes[t] = typical;
    for (std::size_t t = endMade; t < tracks; ++t) plan.trackSizes[t] = typical;
  }
  const double trackSpacing = grid.spacing.value_or(defaultSpacing);
  offset = 0;
  plan.trackOffsets.resize(tracks);
  for (std::size_t t = 0; t < tracks; ++t) {
    plan.trackOffsets[t] = offset;
    offset += plan.trackSizes[t] + (t + 1 < tracks ? trackSpacing : 0);
  }
  // Along growth the grid answers the tracks' length, and across it the lines' length, or 0 when
  // it has no cells.
  plan.total = makeSize(offset, count == 0 ? 0 : linesLength, growth);
  return plan;
}

// Works from the geometry `placeContent` stored in `madeCells_`, so it is meaningful only after
// the grid was placed. It sets the wanted range of cells and returns whether that range differs
// from the one made.
bool LayoutEngine::updateMadeCells(Node& grid, Rect bounds) {
  const auto* content = grid.content<GridContent>();
  if (!content || !content->cells || !grid.madeCells_) return false;
  Node::MadeCells& made = *grid.madeCells_;
  const std::size_t lines = made.lineSizes.size();
  if (lines == 0 || made.trackOffsets.empty()) return false;
  // What shows of it: the host's bounds, cut by every scroll view around it.
  double minX = bounds.minX(), maxX = bounds.maxX(), minY = bounds.minY(), maxY = bounds.maxY();
  for (const Node* ancestor = grid.parent(); ancestor; ancestor = ancestor->parent()) {
    if (ancestor->kind() != NodeKind::scrollView) continue;
    const Rect clip = ancestor->contentFrame;
    minX = std::max(minX, clip.minX());
    maxX = std::min(maxX, clip.maxX());
    minY = std::max(minY, clip.minY());
    maxY = std::min(maxY, clip.maxY());
  }
  if (minX >= maxX || minY >= maxY) return false;  // nothing shows: what is made stays
  // Along the tracks, from the grid's content; with half a row's length more
  // on either side: cells about to scroll in, and glyphs that reach past
  // their cells (by up to half their size, never larger than their row).
  const bool horizontal = content->axis == Axis::horizontal;
  // The margin is half the widest line, taken on both ends of the visible stretch.
  const double margin = *std::max_element(made.lineSizes.begin(), made.lineSizes.end()) / 2;
  const double low = (horizontal ? minX - made.origin.x : minY - made.origin.y) - margin;
  const double high = (horizontal ? maxX - made.origin.x : maxY - made.origin.y) + margin;
  const std::size_t tracks = made.trackOffsets.size();
  std::size_t firstTrack = 0;
  while (firstTrack < tracks && made.trackOffsets[firstTrack] + made.trackSizes[firstTrack] <= low) ++firstTrack;
  std::size_t endTrack = firstTrack;
  while (endTrack < tracks && made.trackOffsets[endTrack] < high) ++endTrack;
  if (firstTrack == endTrack) return false;
  // Whole tracks are wanted, since a track holds `lines` cells: tracks 2 to 5 of 4 lines want
  // cells 8 to 24, capped at the cell count.
  made.wantedFirst = firstTrack * lines;
  made.wantedEnd = std::min(content->cells->count, endTrack * lines);
  return made.wantedFirst != made.first || made.wantedEnd != made.end;
}

// Writes the rect at one level, and also into `contentFrame` at level 0 and into `frame` at the
// outermost level. Every actual change calls `noteChanged`.
void LayoutEngine::setFrame(Node& node, std::size_t level, Rect rect, bool isWrapper) {
  if (isWrapper) {
    // A group stands for all its children: its frames are their union.
    bool seen = std::find(placedWrappers_.begin(), placedWrappers_.end(), &node) != placedWrappers_.end();
    if (seen) {
      Rect old = node.levelFrames[level];
      double minX = std::min(old.minX(), rect.minX());
      double minY = std::min(old.minY(), rect.minY());
      rect = Rect(minX, minY, std::max(old.maxX(), rect.maxX()) - minX,
                  std::max(old.maxY(), rect.maxY()) - minY);
    } else if (level == 0) {
      placedWrappers_.push_back(&node);
    }
  }
  if (node.levelFrames[level] != rect) {
    node.levelFrames[level] = rect;
    node.noteChanged();
  }
  if (level == 0 && node.contentFrame != rect) {
    node.contentFrame = rect;
    node.noteChanged();
  }
  if (level + 1 == node.levelFrames.size() && node.frame != rect) {
    node.frame = rect;
    node.noteChanged();
  }
}

void LayoutEngine::place(const Item& item, std::size_t index, std::size_t level, Rect rect) {
  Node& node = *item.at(index);
  const bool isWrapper = index < item.wrappers.size();
  const auto& modifiers = node.modifiers();
  // Frames written by a full pass are not what an incremental one left.
  if (mode_ == Mode::full) node.placedIn_.reset();
  if (mode_ == Mode::incremental && !isWrapper && level == modifiers.size()) {
    refresh(node);
    // Placed again in the same rect with its answers kept, the node and everything inside it would
    // land where they already are, so the whole subtree is skipped.
    if (node.placedIn_ == rect) return;
    node.placedIn_ = rect;
    node.placedAxis_ = item.stackAxis ? static_cast<int>(*item.stackAxis) : -1;
  }
  // One frame per modifier level plus the content; a change in the modifier count discards them
  // all.
  if (node.levelFrames.size() != modifiers.size() + 1) {
    node.levelFrames.assign(modifiers.size() + 1, Rect());
    node.noteChanged();
  }
  for (; level > 0; --level) {
    const Modifier& m = modifiers[level - 1];
    // An offset moves the rect before the frame is recorded, so this level and every level inside
    // it are drawn shifted, while measuring never saw the offset.
    if (auto* offset = m.as<Offset>()) rect = rect.offsetBy(offset->x, offset->y);
    setFrame(node, level, rect, isWrapper);
    auto innerSize = [&](ProposedSize proposal) { return measure(item, index, level - 1, proposal); };
    if (auto* padding = m.as<Padding>()) {
      const EdgeInsets& e = padding->insets;
      // The inset is clamped at zero, matching `inset`, so a rect smaller than its padding gives
      // its content an empty rect.
      rect = Rect(rect.origin.x + e.leading, rect.origin.y + e.top,
                  std::max(0.0, rect.size.width - e.horizontal()),
                  std::max(0.0, rect.size.height - e.vertical()));
    } else if (auto* frame = m.as<Frame>()) {
      // The child is measured against the rect actually given, not against the earlier proposal,
      // and is aligned within it.
      Size child = innerSize({frame->width ? frame->width : std::optional<double>(rect.size.width),
                              frame->height ? frame->height : std::optional<double>(rect.size.height)});
      rect = aligned(child, rect, frame->alignment);
    } else if (auto* flexible = m.as<FlexibleFrame>()) {
      Size child = innerSize({flexibleProposal(rect.size.width, flexible->minWidth, flexible->idealWidth,
                                               flexible->maxWidth),
                              flexibleProposal(rect.size.height, flexible->minHeight,
                                               flexible->idealHeight, flexible->maxHeight)});
      rect = aligned(child, rect, flexible->alignment);
    } else if (auto* position = m.as<Position>()) {
      Size child = innerSize({rect.size.width, rect.size.height});
      // `position` gives the child's centre, relative to the rect's origin.
      rect = Rect(rect.origin.x + position->x - child.width / 2,
                  rect.origin.y + position->y - child.height / 2, child.width, child.height);
    } else if (m.as<AspectRatio>()) {
      // Measuring this level gives the child's answer to the fitted proposal.
      Size child = measure(item, index, level, {rect.size.width, rect.size.height});
      rect = aligned(child, rect, Alignment::center());
    } else if (const View* layerView = m.layerContent()) {
      (void)layerView;
      Alignment alignment;
      if (auto* background = m.as<Background>()) alignment = background->alignment;
      else if (auto* overlay = m.as<Overlay>()) alignment = overlay->alignment;
      else if (auto* mask = m.as<Mask>()) alignment = mask->alignment;
      else continue;  // a context menu's items are not laid out in place
      // The layer is a separate node at level - 1. It is offered this level's rect and aligned
      // within it, so a background sized by its own content may overhang.
      if (auto layer = node.layer(level - 1)) {
        Item layerItem{layer.get(), {}, std::nullopt};
        Size size = measureItem(layerItem, {rect.size.width, rect.size.height});
        placeItem(layerItem, aligned(size, rect, alignment));
      }
    }
  }
  setFrame(node, 0, rect, isWrapper);
  // A wrapper passes the rect on unchanged to the next wrapper or the node, at its outermost
  // level.
  if (isWrapper) {
    place(item, index + 1, item.at(index + 1)->modifiers().size(), rect);
  } else {
    placeContent(node, rect);
  }
}

void LayoutEngine::placeContent(Node& node, Rect rect) {
  const ProposedSize proposal{rect.size.width, rect.size.height};
  switch (node.kind()) {
    case NodeKind::vstack:
    case NodeKind::hstack:
    case NodeKind::label: {
      Axis axis = node.kind() == NodeKind::vstack ? Axis::vertical : Axis::horizontal;
      double spacing = defaultSpacing;
      Alignment alignment;
      // A label has neither stack content, so it keeps the default spacing and alignment.
      if (auto* v = node.content<VStackContent>()) {
        spacing = v->spacing.value_or(defaultSpacing);
        alignment.horizontal = v->alignment;
      } else if (auto* h = node.content<HStackContent>()) {
        spacing = h->spacing.value_or(defaultSpacing);
        alignment.vertical = h->alignment;
      }
      // A label places its icon first: it alone needs a reversed copy.
      const ItemList& collected = items(node, axis);
      ItemList reversed;
      if (node.kind() == NodeKind::label) reversed.assign(collected.rbegin(), collected.rend());
      const ItemList& children = node.kind() == NodeKind::label ? reversed : collected;
      // The same plan as in measuring, with the same proposal, so in a full pass the children's
      // answers come from the memo.
      auto sizes = planStack(children, axis, spacing, proposal);
      Size total = stackSize(sizes, axis, spacing);
      // Children that overflow the stack spill over both of its sides.
      double position = (axis == Axis::horizontal ? rect.origin.x : rect.origin.y) +
                        (along(rect.size, axis) - along(total, axis)) / 2;
      for (std::size_t i = 0; i < children.size(); ++i) {
        // Each slot spans the stack's full length across, and the stack's alignment places the
        // child within that slot.
        Rect slot = axis == Axis::horizontal
                        ? Rect(position, rect.origin.y, sizes[i].width, rect.size.height)
                        : Rect(rect.origin.x, position, rect.size.width, sizes[i].height);
        placeItem(children[i], aligned(sizes[i], slot, alignment));
        position += along(sizes[i], axis) + spacing;
      }
      break;
    }
    case NodeKind::scrollView: {
      Axis axis = node.content<ScrollViewContent>()->axis;
      const auto& children = items(node, std::nullopt);
      Size content;
      std::vector<Size> sizes;
      for (const auto& child : children) {
        sizes.push_back(measureItem(child, makeProposal(std::nullopt, across(rect.size, axis), axis)));
        content = Size{std::max(content.width, sizes.back().width),
                       std::max(content.height, sizes.back().height)};
      }
      // Scrolling is clamped to the content: 900 of content in a 300 viewport allows offsets from
      // 0 to 600, and content smaller than the viewport allows only 0.
      node.scrollContentSize = content;
      double maximum = std::max(0.0, along(content, axis) - along(rect.size, axis));
      if (axis == Axis::horizontal) {
        node.scrollOffset = Point{std::clamp(node.scrollOffset.x, 0.0, maximum), 0};
      } else {
        node.scrollOffset = Point{0, std::clamp(node.scrollOffset.y, 0.0, maximum)};
      }
      for (std::size_t i = 0; i < children.size(); ++i) {
        // Every child starts at the viewport's origin minus the offset and is centred across the
        // axis within its slot.
        Rect slot(rect.origin.x - node.scrollOffset.x, rect.origin.y - node.scrollOffset.y,
                  axis == Axis::horizontal ? sizes[i].width : rect.size.width,
                  axis == Axis::horizontal ? rect.size.height : sizes[i].height);
        placeItem(children[i], aligned(sizes[i], slot, Alignment::center()));
      }
      break;
    }
    case NodeKind::lazyHGrid:
    case NodeKind::lazyVGrid: {
      const auto& grid = *node.content<GridContent>();
      const auto& cells = items(node, std::nullopt);
      // Planned again from the rect, with the cells laid out as they were when measuring.
      GridPlan plan = planGrid(node, cells, proposal);
      const std::size_t lines = plan.lineSizes.size();
      const Axis growth = grid.axis;
      std::size_t first = 0;
      if (grid.cells && node.madeCells_) {
        Node::MadeCells& made = *node.madeCells_;
        first = made.first;
        // This grid geometry is what `updateMadeCells` later compares with the visible area.
        made.origin = rect.origin;
        made.lineOffsets = plan.lineOffsets;
        made.lineSizes = plan.lineSizes;
        made.trackOffsets = plan.trackOffsets;
        made.trackSizes = plan.trackSizes;
      }
      for (std::size_t k = 0; k < cells.size() && lines > 0; ++k) {
        std::size_t line = (first + k) % lines;
        std::size_t track = (first + k) / lines;
        // Stops at cells past the last track, as `planGrid` did when measuring.
        if (track >= plan.trackSizes.size()) break;
        Size cellSize = makeSize(plan.trackSizes[track], plan.lineSizes[line], growth);
        Point origin = growth == Axis::horizontal
                           ? Point{rect.origin.x + plan.trackOffsets[track], rect.origin.y + plan.lineOffsets[line]}
                           : Point{rect.origin.x + plan.lineOffsets[line], rect.origin.y + plan.trackOffsets[track]};
        // Each cell fills its track and line, and the line's alignment places the cell's answer
        // within that space.
        placeItem(cells[k], aligned(plan.cellSizes[k], Rect(origin, cellSize), grid.items[line].alignment));
      }
      break;
    }
    case NodeKind::representable:
      // A platform view is given its frame directly; its contents are not laid out here.
      if (auto view = node.platformView()) view->setLayoutFrame(rect);
      break;
    case NodeKind::geometryReader: {
      // A reader whose size changed is collected in `geometryChanges_` for this pass.
      if (node.geometrySize() != rect.size) geometryChanges_.push_back(&node);
      for (const auto& child : items(node, std::nullopt)) {
        Size size = measureItem(child, proposal);
        // Children sit at the reader's top-left at their own answers, not aligned.
        placeItem(child, Rect(rect.origin, size));
      }
      break;
    }
    default: {
      Alignment alignment;
      // Only a ZStack sets an alignment; any other view uses the default one.
      if (auto* z = node.content<ZStackContent>()) alignment = z->alignment;
      // Placed at its answer to the whole rect and aligned within it, matching how
      // `measureContent` sized the view.
      if (Node* only = soleItem(node)) {
        const Item item{only, {}, std::nullopt};
        placeItem(item, aligned(measureItem(item, proposal), rect, alignment));
        break;
      }
      for (const auto& child : items(node, std::nullopt)) {
        Size size = measureItem(child, proposal);
        placeItem(child, aligned(size, rect, alignment));
      }
      break;
    }
  }
}

}  // namespace platform::ui
