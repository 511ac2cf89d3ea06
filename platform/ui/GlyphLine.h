#pragma once

#include <pango/pango.h>

#include <optional>
#include <vector>

#include "platform/foundation/Geometry.h"

namespace platform::ui {

// One line of left-to-right text as the drawing library draws it: run by
// run, each run's glyphs in one call, composed through a mask when a glyph's
// ink reaches into that of the glyphs before it, else one by one. Two lines
// drawn from the same point tell where they draw other pixels.
class GlyphLine {
 public:
  // The line of `layout`, drawn at `scale` device pixels a unit of the
  // layout; none when it is not one line, runs right to left anywhere, or
  // holds a glyph its fonts lack (drawn as a box of its own).
  static std::optional<GlyphLine> of(PangoLayout* layout, double scale);

  // Where `after` may draw other pixels than `before` did, both drawn from
  // the same point: a box in the layouts' units from that point, null when
  // they draw alike. None when the difference cannot be placed closer than
  // the whole line: a run that keeps glyphs but is composed another way, or
  // reaches higher or lower.
  friend std::optional<Rect> changedInk(const GlyphLine& before, const GlyphLine& after);

  // The box around all its glyphs' ink and the pixels the drawing library
  // rounds it out to, in the layout's units; null when it draws none.
  Rect inkBounds() const;

 private:
  struct Glyph {
    PangoGlyph glyph = 0;
    int x = 0;  // its origin from the line's start, in Pango units
    int y = 0;  // from the layout's top
    PangoRectangle ink{};  // from the layout's top left, in Pango units
    bool operator==(const Glyph& other) const { return glyph == other.glyph && x == other.x && y == other.y; }
  };
  // How the drawing library composes a run: a lone glyph, glyphs one by one,
  // or through a mask; `uncertain` when the glyphs come too close to tell.
  enum class Composition { single, direct, masked, uncertain };
  struct Run {
    PangoFont* font = nullptr;
    std::vector<Glyph> glyphs;
    Composition composition = Composition::single;
    int inkTop = 0;
    int inkBottom = 0;
  };

  std::vector<Run> runs_;
  double pixel_ = 0;  // a device pixel, in Pango units
};

std::optional<Rect> changedInk(const GlyphLine& before, const GlyphLine& after);

}  // namespace platform::ui
