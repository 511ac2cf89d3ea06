/*
 * Turns one piece of notice text into a finished picture: an opaque red strip with white text
 * wrapped to the strip's width, padded on every side by half the font size rounded up. The
 * constructor does all the work, in two passes over the same layout settings. First it lays the
 * text out on a throwaway 1×1 surface only to learn the wrapped height. Then it creates the real
 * surface at exactly that height plus padding and draws into it. Afterwards `width()` and
 * `height()` read the size back from the stored surface.
 */
#include "apps/keyboard-simulator/display/WindowNotice.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/FontFace.h"

namespace keyboard_simulator {

namespace {

// Returns a new layout the caller owns and must release with `g_object_unref`; each of the
// constructor's two passes builds one with identical settings, so the measured height matches the
// drawn one.
PangoLayout* noticeLayout(cairo_t* cr, const std::string& text, int textWidth, double fontPixels) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  // The program's own fonts, as the keyboard's text: a notice names any
  // character, and fonts installed beside them change none of its glyphs.
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, platform::ui::fontFamilyList(platform::ui::Font::system(fontPixels)).c_str());
  pango_font_description_set_absolute_size(font, fontPixels * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_width(layout, textWidth * PANGO_SCALE);
  // Breaks at word boundaries, and inside a word only when the word alone is wider than the line,
  // so no text runs past the strip's edge.
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  return layout;
}

}  // namespace

WindowNotice::WindowNotice(const std::string& text, int width, double fontPixels)
    : text_(text), surface_(nullptr, cairo_surface_destroy) {
  width = std::max(1, width);
  // For example, `fontPixels` 15 gives padding ceil(7.5) = 8, so a width of 100 leaves 84 pixels
  // for text; a width of 10 gives 10 − 16 < 1, so the text width clamps to 1.
  const int padding = static_cast<int>(std::ceil(fontPixels / 2));
  const int textWidth = std::max(1, width - 2 * padding);
  // Measured on a surface of its own, then drawn on one of its height.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* measuring = cairo_create(scratch);
  PangoLayout* layout = noticeLayout(measuring, text, textWidth, fontPixels);
  int textHeight = 0;
  pango_layout_get_pixel_size(layout, nullptr, &textHeight);
  g_object_unref(layout);
  cairo_destroy(measuring);
  cairo_surface_destroy(scratch);

  // The strip is exactly as tall as the wrapped text plus padding above and below.
  surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, textHeight + 2 * padding));
  cairo_t* cr = cairo_create(surface_.get());
  cairo_set_source_rgb(cr, 0.72, 0.11, 0.11);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // The layout is built again on the drawing context, because a Pango-Cairo layout is tied to the
  // context it was created for.
  layout = noticeLayout(cr, text, textWidth, fontPixels);
  cairo_move_to(cr, padding, padding);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  cairo_destroy(cr);
  // Flushes pending drawing so that code reading the surface's pixel memory directly sees the
  // finished strip.
  cairo_surface_flush(surface_.get());
}

int WindowNotice::width() const { return cairo_image_surface_get_width(surface_.get()); }

int WindowNotice::height() const { return cairo_image_surface_get_height(surface_.get()); }

}  // namespace keyboard_simulator
