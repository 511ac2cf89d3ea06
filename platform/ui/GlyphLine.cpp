#include "platform/ui/GlyphLine.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

bool hasInk(const PangoRectangle& ink) { return ink.width > 0 && ink.height > 0; }

// A box of Pango units, grown to hold others.
struct Box {
  bool any = false;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  void add(int left, int top, int right, int bottom) {
    if (!any) {
      x0 = left, y0 = top, x1 = right, y1 = bottom;
      any = true;
      return;
    }
    x0 = std::min(x0, left), y0 = std::min(y0, top), x1 = std::max(x1, right), y1 = std::max(y1, bottom);
  }
  void add(const PangoRectangle& ink) {
    if (hasInk(ink)) add(ink.x, ink.y, ink.x + ink.width, ink.y + ink.height);
  }
  // Whether the box [left, right) x [top, bottom) reaches into this one by
  // more than `margin` units (surely), or comes within `margin` of it: the
  // drawing library's test of a glyph against those drawn before it.
  bool surelyReaches(int left, int top, int right, int bottom, double margin) const {
    return any && right > x0 + margin && left < x1 - margin && bottom > y0 + margin && top < y1 - margin;
  }
  bool mayReach(int left, int top, int right, int bottom, double margin) const {
    return any && right > x0 - margin && left < x1 + margin && bottom > y0 - margin && top < y1 + margin;
  }
  // In points, grown by `margin` units on each side; null when empty.
  Rect points(int margin = 0) const {
    if (!any) return Rect::null();
    return Rect(static_cast<double>(x0 - margin) / PANGO_SCALE, static_cast<double>(y0 - margin) / PANGO_SCALE,
                static_cast<double>(x1 - x0 + 2 * margin) / PANGO_SCALE,
                static_cast<double>(y1 - y0 + 2 * margin) / PANGO_SCALE);
  }
};

}  // namespace

std::optional<GlyphLine> GlyphLine::of(PangoLayout* layout, double scale) {
  if (!(scale > 0) || pango_layout_get_line_count(layout) != 1) return std::nullopt;
  if (pango_layout_get_unknown_glyphs_count(layout) != 0) return std::nullopt;
  // Pango units and the drawing library's placing, which rounds to 1/256
  // of a pixel, agree to well within 1/64 of a pixel: closer than that the
  // composition is not told.
  const double margin = PANGO_SCALE / (64 * scale);
  const int baseline = pango_layout_get_baseline(layout);
  GlyphLine line;
  int x = 0;
  for (GSList* item = pango_layout_get_line_readonly(layout, 0)->runs; item; item = item->next) {
    const auto* run = static_cast<const PangoGlyphItem*>(item->data);
    if (run->item->analysis.level % 2 != 0) return std::nullopt;
    Run drawn;
    drawn.font = run->item->analysis.font;
    drawn.glyphs.reserve(static_cast<std::size_t>(std::max(0, run->glyphs->num_glyphs)));
    // Whether a glyph without ink counts as a point at its place is not
    // told: both ways are gathered, and only an answer both give is taken.
    Box withOrigins, inkOnly;
    bool surely = false, maybe = false;
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& info = run->glyphs->glyphs[i];
      if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) return std::nullopt;
      if (info.glyph != PANGO_GLYPH_EMPTY) {
        Glyph glyph;
        glyph.glyph = info.glyph;
        glyph.x = x + info.geometry.x_offset;
        glyph.y = baseline - run->y_offset + info.geometry.y_offset;
        pango_font_get_glyph_extents(drawn.font, info.glyph, &glyph.ink, nullptr);
        glyph.ink.x += glyph.x;
        glyph.ink.y += glyph.y;
        const int left = glyph.ink.x, top = glyph.ink.y;
        const int right = left + glyph.ink.width, bottom = top + glyph.ink.height;
        if (hasInk(glyph.ink)) {
          surely = surely || (withOrigins.surelyReaches(left, top, right, bottom, margin) &&
                              inkOnly.surelyReaches(left, top, right, bottom, margin));
          maybe = maybe || withOrigins.mayReach(left, top, right, bottom, margin) ||
                  inkOnly.mayReach(left, top, right, bottom, margin);
          inkOnly.add(left, top, right, bottom);
        }
        withOrigins.add(left, top, right, bottom);
        drawn.glyphs.push_back(glyph);
      }
      x += info.geometry.width;
    }
    if (drawn.glyphs.empty()) continue;
    drawn.inkTop = inkOnly.y0;
    drawn.inkBottom = inkOnly.y1;
    drawn.composition = drawn.glyphs.size() == 1 ? Composition::single
                        : surely                 ? Composition::masked
                        : maybe                  ? Composition::uncertain
                                                 : Composition::direct;
    line.runs_.push_back(std::move(drawn));
  }
  line.pixel_ = PANGO_SCALE / scale;
  return line;
}

Rect GlyphLine::inkBounds() const {
  Box bounds;
  for (const auto& run : runs_) {
    for (const auto& glyph : run.glyphs) bounds.add(glyph.ink);
  }
  return bounds.points(static_cast<int>(std::ceil(2 * pixel_)));
}

std::optional<Rect> changedInk(const GlyphLine& before, const GlyphLine& after) {
  using Run = GlyphLine::Run;
  if (before.pixel_ != after.pixel_) return std::nullopt;
  const auto sameRun = [](const Run& a, const Run& b) { return a.font == b.font && a.glyphs == b.glyphs; };
  std::size_t run = 0;
  while (run < before.runs_.size() && run < after.runs_.size() && sameRun(before.runs_[run], after.runs_[run])) ++run;
  Box changed;
  // The first run that differs may keep its first glyphs: only if it is
  // composed as it was and reaches as high and low, as the drawing library
  // composes a run within the box around its ink.
  std::size_t kept = 0;
  if (run < before.runs_.size() && run < after.runs_.size() && before.runs_[run].font == after.runs_[run].font) {
    const Run& a = before.runs_[run];
    const Run& b = after.runs_[run];
    while (kept < a.glyphs.size() && kept < b.glyphs.size() && a.glyphs[kept] == b.glyphs[kept]) ++kept;
    if (kept > 0) {
      if (a.composition != b.composition || a.composition == GlyphLine::Composition::uncertain) return std::nullopt;
      if (a.inkTop != b.inkTop || a.inkBottom != b.inkBottom) return std::nullopt;
      // The box ends past the kept glyphs now: what of them it cut before
      // is drawn, a pixel either side of where their ink ended.
      int right = a.glyphs.front().ink.x;
      for (std::size_t i = 0; i < kept; ++i) right = std::max(right, a.glyphs[i].ink.x + a.glyphs[i].ink.width);
      const int pixel = static_cast<int>(std::ceil(before.pixel_));
      changed.add(right - pixel, a.inkTop, right + pixel, a.inkBottom);
    }
  }
  for (const auto* line : {&before, &after}) {
    for (std::size_t r = run; r < line->runs_.size(); ++r) {
      const auto& glyphs = line->runs_[r].glyphs;
      for (std::size_t i = r == run ? kept : 0; i < glyphs.size(); ++i) changed.add(glyphs[i].ink);
    }
  }
  return changed.points();
}

}  // namespace platform::ui
