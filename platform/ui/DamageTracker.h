#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/foundation/Geometry.h"
#include "platform/ui/Color.h"
#include "platform/ui/Node.h"

namespace platform::ui {

class Renderer;

// Where a repaint of a part of the screen may begin instead of the first
// thing drawn, and what lies under it there before it is drawn.
struct RepaintStart {
  enum class Base {
    blank,      // nothing: everything drawn into the part is drawn
    lastFrame,  // the last frame's pixels: only what changed there, and
                // what is drawn after it, is drawn over them
    color,      // `color` everywhere: `node` covers the part with it, so
                // only what is drawn after its content is drawn
  };
  Base base = Base::blank;
  // Drawn from (lastFrame) or after (color); null with lastFrame: nothing
  // needs drawing.
  const Node* node = nullptr;
  Rgba color;
  // Where in the tracker's drawing order it begins: whatever ends before
  // needs no drawing.
  std::size_t order = 0;
};

// Finds what changed in the drawing of laid-out trees since the last frame,
// so a frame repaints only there. Each frame the trees are walked in drawing
// order: a subtree whose version (Node::subtreeVersion) and ancestors'
// effects are as they were is taken over from the last frame whole; in the
// rest, a node the tree has not evaluated again since it was last drawn,
// placed in the same frames, draws as before, and an evaluated one is
// compared with the view it drew last time, for what the renderer reads. A
// node whose own drawing changed damages where it drew and where it draws
// now (with its ancestors' shadows and transforms); one whose effects or
// frames changed damages its whole subtree, old and new; a node that left
// damages where it was. Rectangles are in screen points.
class DamageTracker {
 public:
  DamageTracker();
  ~DamageTracker();
  DamageTracker(const DamageTracker&) = delete;
  DamageTracker& operator=(const DamageTracker&) = delete;

  // Starts a frame; trees are then added in drawing order.
  void beginFrame();
  // `root` drawn moved by `offset` (its tree's coordinates to the screen's),
  // cut to `clip` (screen points) when given.
  void addTree(const Node& root, Point offset, std::optional<Rect> clip = std::nullopt);
  // Adds where the nodes that left since the last frame drew.
  void endFrame();
  // Picks the nodes that draw into `area` (a part of what is repainted: the
  // damage and more), for needsDrawing; from `start` on, when given.
  void selectNodesDrawingInto(Rect area, const RepaintStart& start = {});

  // Forgets the last frame: the next one damages everything it draws.
  void reset();
  // A one-line text whose letters changed damages the glyphs that draw
  // differently, shaped by `renderer` (its context has the screen's scale
  // and no other transformation) as they are drawn; without one, or when
  // the change cannot be placed at its glyphs, the whole text.
  void setGlyphSource(Renderer* renderer) { glyphSource_ = renderer; }
  // The damaged rectangles of the frame (empty when nothing changed).
  const std::vector<Rect>& damage() const { return damage_; }
  // How far, in screen points, the shadows of the frame reach from what
  // casts them: drawing a part of the screen needs the drawing that far
  // around it.
  double shadowReach() const { return shadowReach_; }
  // The most any glyph of the frame may span, in screen points.
  double glyphReach() const { return glyphReach_; }
  // `area` with the whole of every text or symbol that draws into it, of
  // those drawn from drawing order `fromOrder` on (a repaint's start: what
  // comes before is not drawn).
  Rect withGlyphsReaching(Rect area, std::size_t fromOrder = 0) const;
  // Where the selected nodes from the start on draw themselves, in screen
  // points (null: none). The pictures composed around them are not in it,
  // as the renderer paints those only where the repaint reads.
  Rect selectedDrawing() const { return selectedDrawing_; }
  // Whether `node` or anything inside it draws into the selected area.
  bool needsDrawing(const Node& node) const { return std::binary_search(touching_.begin(), touching_.end(), &node); }

  // Where a repaint of the device pixels `pixels` (whole ones, the screen
  // drawn at `scale` pixels a point) may begin, after this frame's walk:
  // over the last frame where everything drawn there from some node on
  // changed and nothing that changed was drawn there before; on the colour
  // of an opaque fill that covers every pixel of it; else from the start.
  RepaintStart repaintStart(Rect pixels, double scale) const;

 private:
  // What the ancestors do to a node's drawing.
  struct Walk {
    cairo_matrix_t matrix;  // moves or turns it
    double spread = 0;      // spreads it, by their shadows
    bool composed = false;  // drawn on a surface of its own first
    bool clipped = false;
    bool changed = false;   // an ancestor's effects or frames changed
    std::optional<Rect> clip;  // the tree's, in screen points
    // The outermost composition it is inside: its owner's record and the
    // drawing order where it begins.
    std::size_t unitOwner = 0;
    std::size_t unitBegin = 0;

    bool sameEffects(const Walk& other) const;
  };
  struct Record {
    std::shared_ptr<const Node> node;  // keeps the address from being reused
    View view;
    EnvironmentValues environment;
    std::size_t evaluationCount = 0;
    std::uint64_t version = 0;  // the node's subtree version when walked
    Walk entry;                 // its ancestors' effects
    std::vector<Rect> frames;   // contentFrame, then each level's
    Rect ink = Rect::null();    // where its content draws, in its own coordinates
    Rect own = Rect::null();    // what the node itself draws
    Rect subtree = Rect::null();  // with its layers and children
    std::size_t end = 0;        // one past the last record of its subtree
    // Drawing order: of its content, and where its subtree's begins and ends.
    std::size_t order = 0;
    std::size_t orderBegin = 0;
    std::size_t orderEnd = 0;
    // The outermost composition holding its content: the owner's record and
    // where in drawing order it begins (none: unitOwner == npos).
    std::size_t unitOwner = npos;
    std::size_t unitBegin = 0;
    double subtreeShadowReach = 0;
    double subtreeGlyphReach = 0;
    // The frame it last drew differently in than in the one before, or
    // was new in.
    std::uint64_t changedIn = 0;
    std::uint64_t subtreeChangedIn = 0;  // the same, of anything in its subtree
    bool glyphs = false;   // draws text or a symbol
    bool subtreeGlyphs = false;  // it or anything in its subtree does
    double fontSize = 0;   // of its text or symbol
    // An opaque fill, not composed, clipped or turned: the screen rectangles
    // its colour covers whole (up to the edges' pixels).
    std::optional<Rgba> coverColor;
    Rect cover[2] = {Rect::null(), Rect::null()};
  };
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  struct NodeVisit;

  Rect visit(const Node& node, Walk& walk);
  // The levels of `node` below `level`, as the renderer draws them.
  Rect visitLevel(const Node& node, std::size_t level, Walk& walk, NodeVisit& v);
  Rect visitContent(const Node& node, Walk& walk, NodeVisit& v);
  // Takes the subtree of the last frame's record `old` over as it was.
  Rect takeOver(std::size_t old, const Walk& walk);
  // The last frame's record of `node` not yet walked past, or npos.
  std::size_t previous(const Node& node) const;
  Record& previousRecord(std::size_t index) { return inPlace_ ? *records_[index] : *previous_[index]; }
  // Damages where the last frame's nodes from the cursor to `end` drew:
  // they left.
  void leaveUntil(std::size_t end);
  // From here on this frame's records no longer stand where the last
  // frame's did: the rest of those are moved aside.
  void diverge();
  bool changedNow(const Record& record) const { return record.changedIn == frame_; }
  void addDamage(Rect rect);
  // Where `node`, a text drawn as `old` records it before, draws other
  // pixels now: its changed glyphs; none when not known closer than its ink.
  std::optional<Rect> changedGlyphs(const Record& old, const Node& node, const Walk& walk);
  // Whether an opaque fill of this frame drawn from drawing order
  // `fromOrder` on covers every pixel of `pixels`: the last one drawn that
  // does.
  const Record* coveringFill(Rect pixels, double scale, std::size_t fromOrder) const;

  // Held apart, so that a subtree taken over moves by its pointers. A frame
  // writes its records over the last frame's, in walk order, and takes a
  // subtree that did not change over where it stands, untouched: only from
  // the first node that is new, gone or in another place on are the last
  // frame's records moved aside (into previous_, at their indices) and this
  // frame's made from them.
  std::vector<std::unique_ptr<Record>> records_;   // this frame's: the first count_
  std::vector<std::unique_ptr<Record>> previous_;
  std::size_t count_ = 0;
  std::size_t previousCount_ = 0;  // the last frame's
  std::size_t cursor_ = 0;         // the last frame's records before it are walked past
  std::size_t order_ = 0;
  // Seen by the walk in the subtree it is in: a change, a text or symbol.
  bool changeSeen_ = false;
  bool glyphsSeen_ = false;
  bool inPlace_ = true;            // this frame's records stand where the last frame's did
  std::size_t divergedAt_ = 0;     // where they stopped to
  std::uint64_t frame_ = 0;
  std::vector<Rect> damage_;
  // Where the last frame's nodes drew that draw differently now, or left.
  std::vector<Rect> staleDrawing_;
  std::vector<const Node*> touching_;  // sorted
  Rect selectedDrawing_ = Rect::null();
  double shadowReach_ = 0;
  double glyphReach_ = 0;
  Renderer* glyphSource_ = nullptr;
};

}  // namespace platform::ui
