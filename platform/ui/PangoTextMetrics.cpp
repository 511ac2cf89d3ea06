/*
 * Measures text and places carets with Pango over the default cairo font map, through one unhinted
 * context held for the object's lifetime. measure and placeCaret each build a throwaway
 * PangoLayout through layout(), which applies a description from makeFontDescription, then read
 * its logical extents and divide Pango units by PANGO_SCALE. Sizes are cached per font, found by a
 * linear search in sizesFor, and recent caret placements are kept in carets_. placeCaret also
 * stores the text size it computes, so a later measure of that text hits the cache. shared() hands
 * out one process-wide instance that a process reset drops and the next call rebuilds.
 */
#include "platform/ui/PangoTextMetrics.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/foundation/ProcessState.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/FontSize.h"

namespace platform::ui {

namespace {

// An unlisted value falls back to the normal weight.
PangoWeight pangoWeight(FontWeight weight) {
  switch (weight) {
    case FontWeight::ultraLight: return PANGO_WEIGHT_ULTRALIGHT;
    case FontWeight::thin: return PANGO_WEIGHT_THIN;
    case FontWeight::light: return PANGO_WEIGHT_LIGHT;
    case FontWeight::regular: return PANGO_WEIGHT_NORMAL;
    case FontWeight::medium: return PANGO_WEIGHT_MEDIUM;
    case FontWeight::semibold: return PANGO_WEIGHT_SEMIBOLD;
    case FontWeight::bold: return PANGO_WEIGHT_BOLD;
    case FontWeight::heavy: return PANGO_WEIGHT_HEAVY;
    case FontWeight::black: return PANGO_WEIGHT_ULTRAHEAVY;
  }
  return PANGO_WEIGHT_NORMAL;
}

}  // namespace

// The caller owns the returned description and frees it with pango_font_description_free. The
// absolute size is in Pango units, so 17 points is set as 17 * PANGO_SCALE.
PangoFontDescription* makeFontDescription(const Font& font, double pointSize) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, fontFamilyList(font).c_str());
  pango_font_description_set_weight(description, pangoWeight(drawnWeight(font.effectiveWeight())));
  pango_font_description_set_style(description, font.isItalic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(description, pointSize * PANGO_SCALE);
  return description;
}

// Uses the font's own point size, not the one measuredFontSize would give.
PangoFontDescription* makeFontDescription(const Font& font) { return makeFontDescription(font, font.pointSize()); }

PangoTextMetrics::PangoTextMetrics()
    : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
  // Unhinted metrics: sizes in points that do not depend on the scale drawn at.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
}

PangoTextMetrics::~PangoTextMetrics() { g_object_unref(context_); }

// Fonts are compared with ==; one not seen yet gets an empty Sizes appended, so each distinct font
// keeps its own entry.
PangoTextMetrics::Sizes& PangoTextMetrics::sizesFor(const Font& font) const {
  auto sizes =
      std::find_if(cache_.begin(), cache_.end(), [&font](const auto& entry) { return entry.first == font; });
  if (sizes == cache_.end()) sizes = cache_.insert(cache_.end(), {font, Sizes()});
  return sizes->second;
}

void PangoTextMetrics::remember(Sizes& sizes, std::string_view text, Size size) const {
  // Keys repeat their few texts; a text field being typed into measures a
  // new text at every key. Starting afresh now and then keeps memory flat.
  if (sizes.size() >= maximumTextsPerFont) sizes.clear();
  sizes.emplace(std::string(text), size);
}

PangoLayout* PangoTextMetrics::layout(std::string_view text, const Font& font, double pointSize) const {
  PangoLayout* layout = pango_layout_new(context_);
  PangoFontDescription* description = makeFontDescription(font, pointSize);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  return layout;
}

// When measuredFontSize yields nothing for the font's point size, the result is an empty size and
// nothing is cached.
Size PangoTextMetrics::measure(std::string_view text, const Font& font) const {
  const std::optional<double> pointSize = measuredFontSize(font.pointSize());
  if (!pointSize) return Size{};
  Sizes& sizes = sizesFor(font);
  if (auto found = sizes.find(text); found != sizes.end()) return found->second;
  // Laid out at the measured size, which may differ from font.pointSize().
  PangoLayout* layout = this->layout(text, font, *pointSize);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  Size size{static_cast<double>(logical.width) / PANGO_SCALE, static_cast<double>(logical.height) / PANGO_SCALE};
  remember(sizes, text, size);
  return size;
}

// Searches from the newest placement back, and a hit needs the same index, text and font.
CaretPlacement PangoTextMetrics::placeCaret(std::string_view text, const Font& font, std::size_t index) const {
  const auto placed = std::find_if(carets_.rbegin(), carets_.rend(), [&](const PlacedCaret& caret) {
    return caret.index == index && caret.text == text && caret.font == font;
  });
  if (placed != carets_.rend()) return placed->placement;
  const std::optional<double> pointSize = measuredFontSize(font.pointSize());
  if (!pointSize) return CaretPlacement{};
  PangoLayout* layout = this->layout(text, font, *pointSize);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  // The strong cursor: where a character of the line's own direction would
  // be inserted, which is where the field's owner types next.
  PangoRectangle strong;
  // Pango reads the index as a byte offset into the text; an index past the end is clamped, so it
  // lands after the last byte.
  pango_layout_get_cursor_pos(layout, static_cast<int>(std::min(index, text.size())), &strong, nullptr);
  CaretPlacement placement;
  // Relative to the logical box's left edge, so x is 0 at the start of a left-to-right line even
  // when the box does not start at 0.
  placement.x = static_cast<double>(strong.x - logical.x) / PANGO_SCALE;
  placement.textSize = {static_cast<double>(logical.width) / PANGO_SCALE,
                        static_cast<double>(logical.height) / PANGO_SCALE};
  // Only the first line's resolved direction is checked.
  placement.rightToLeft = pango_layout_get_line_readonly(layout, 0)->resolved_dir == PANGO_DIRECTION_RTL;
  g_object_unref(layout);
  // The text is laid out next at this size: measured once.
  remember(sizesFor(font), text, placement.textSize);
  // Once full, the oldest placement is dropped, so at most rememberedCarets are kept.
  if (carets_.size() == rememberedCarets) carets_.erase(carets_.begin());
  carets_.push_back(PlacedCaret{std::string(text), font, index, placement});
  return placement;
}

std::shared_ptr<const PangoTextMetrics> PangoTextMetrics::shared() {
  static std::shared_ptr<const PangoTextMetrics> metrics = [] {
    // The cache holds only measurements of installed fonts, so it may
    // outlive a test; dropping it keeps tests from sharing memory anyway.
    registerProcessReset([] { metrics.reset(); });
    return std::make_shared<const PangoTextMetrics>();
  }();
  // A process reset leaves the static empty; the next call makes a fresh instance here, since the
  // initialiser above runs only once.
  if (!metrics) metrics = std::make_shared<const PangoTextMetrics>();
  return metrics;
}

}  // namespace platform::ui
