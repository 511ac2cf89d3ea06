/*
 * Checks and builds font choices against one fixed table of faces: fontFaces() exposes it,
 * isDrawingFamily() looks a family up in it, and the comma-joined fallbacks string names its
 * families in fallback order. fontFamilyList() puts a custom or design family ahead of those
 * fallbacks. drawnWeight() narrows any weight to three, and textOutsideFontFaces() lays text out
 * with Pango to find what the table's families do not draw.
 */
#include "platform/ui/FontFace.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>

#include "platform/ui/PangoTextMetrics.h"

namespace platform::ui {

namespace {

// After DejaVu Sans's own faces, the fonts that draw what it lacks, in the
// order fontconfig puts them for DejaVu Sans where only these are installed:
// the mathematical letters of the font bar's fonts (DejaVu Math TeX Gyre),
// symbols (Symbola), then the Cherokee syllabary, which only Aboriginal Sans
// has.
constexpr std::array<FontFace, 11> faces = {{
    {"DejaVu Sans", "Book", "fonts-dejavu-core"},
    {"DejaVu Sans", "Bold", "fonts-dejavu-core"},
    {"DejaVu Sans", "ExtraLight", "fonts-dejavu-extra"},
    {"DejaVu Sans", "Oblique", "fonts-dejavu-extra"},
    {"DejaVu Sans", "Bold Oblique", "fonts-dejavu-extra"},
    {"DejaVu Math TeX Gyre", "Regular", "fonts-dejavu-extra"},
    {"DejaVu Sans Mono", "Book", "fonts-dejavu-core"},
    {"DejaVu Serif", "Book", "fonts-dejavu-core"},
    {"Symbola", "Regular", "fonts-symbola"},
    {"Aboriginal Sans", "Regular", "fonts-lg-aboriginal"},
    {"Noto Color Emoji", "Regular", "fonts-noto-color-emoji"},
}};

// Every list fontFamilyList returns ends with this, so a custom or design family named before it
// is tried first.
constexpr std::string_view fallbacks =
    "DejaVu Sans,DejaVu Math TeX Gyre,DejaVu Sans Mono,DejaVu Serif,Symbola,Aboriginal Sans";

// A family counts when any of its styles is listed: DejaVu Sans matches five entries.
bool isDrawingFamily(std::string_view family) {
  return std::any_of(faces.begin(), faces.end(),
                     [family](const FontFace& face) { return face.family == family; });
}

}  // namespace

std::span<const FontFace> fontFaces() { return faces; }

std::string fontFamilyList(const Font& font) {
  // A custom name overrides the design: "Foo" gives "Foo,DejaVu Sans,DejaVu Math TeX Gyre,…".
  if (font.name()) return *font.name() + "," + std::string(fallbacks);
  switch (font.design()) {
    case FontDesign::serif:
      return "DejaVu Serif," + std::string(fallbacks);
    case FontDesign::monospaced:
      return "DejaVu Sans Mono," + std::string(fallbacks);
    // The default design needs no prefix, as DejaVu Sans already heads the fallbacks.
    default:
      return std::string(fallbacks);
  }
}

FontWeight drawnWeight(FontWeight weight) {
  if (weight <= FontWeight::light) return FontWeight::ultraLight;
  return weight >= FontWeight::semibold ? FontWeight::bold : FontWeight::regular;
}

std::vector<std::string> textOutsideFontFaces(std::string_view text, const Font& font) {
  std::vector<std::string> outside;
  // A fresh context and layout for each call, released together once every run is checked.
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  PangoLayout* layout = pango_layout_new(context);
  // The size changes no family; one that always draws.
  PangoFontDescription* description = makeFontDescription(font, 12);
  pango_layout_set_font_description(layout, description);
  // The layout keeps its own copy of the description, so it can be freed here.
  pango_font_description_free(description);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  PangoLayoutIter* runs = pango_layout_get_iter(layout);
  do {
    const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
    // The iterator yields a null run at each line's end; continue in a do-while still reaches the
    // advancing condition.
    if (!run) continue;
    const std::string_view runText =
        text.substr(static_cast<std::size_t>(run->item->offset), static_cast<std::size_t>(run->item->length));
    if (!run->item->analysis.font) {
      outside.push_back(std::string(runText) + " (no font)");
      continue;
    }
    PangoFontDescription* drawn = pango_font_describe(run->item->analysis.font);
    const char* family = pango_font_description_get_family(drawn);
    const std::string familyName = family ? family : "";
    pango_font_description_free(drawn);
    // A run in the font's own custom face passes; with no custom name the empty optional never
    // equals a family.
    if (!isDrawingFamily(familyName) && familyName != font.name()) {
      outside.push_back(std::string(runText) + " (" + familyName + ")");
      continue;
    }
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      // Only glyphs Pango marks unknown (drawn as boxes) are reported, one entry each.
      if (!(run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG)) continue;
      // The cluster the box stands for: from its byte to the next cluster's.
      const int start = run->glyphs->log_clusters[i];
      int end = run->item->length;
      for (int j = 0; j < run->glyphs->num_glyphs; ++j) {
        if (run->glyphs->log_clusters[j] > start) end = std::min(end, run->glyphs->log_clusters[j]);
      }
      outside.push_back(std::string(runText.substr(static_cast<std::size_t>(start),
                                                   static_cast<std::size_t>(end - start))) +
                        " (no glyph)");
    }
  } while (pango_layout_iter_next_run(runs));
  pango_layout_iter_free(runs);
  g_object_unref(layout);
  g_object_unref(context);
  return outside;
}

}  // namespace platform::ui
