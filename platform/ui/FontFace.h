#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Font.h"

namespace platform::ui {

// A face the renderer draws with (a family and one of its styles), and the
// Debian package that installs it.
struct FontFace {
  std::string_view family;
  std::string_view style;
  std::string_view package;
};

// Every face the renderer draws with: the DejaVu designs and DejaVu Sans's
// extra faces (extra-light for the light weights, oblique for the slanted
// mathematical letters), the fallbacks named after them for what DejaVu Sans
// lacks, and the colour emoji font.
std::span<const FontFace> fontFaces();

// The families a font's text is drawn with, first to last, as one list for
// a font description: a custom face's name, then the design's DejaVu face,
// then the named fallbacks. Every character the program draws is in one of
// them, so fonts installed beside them change no glyph. Colour emoji are not
// listed: Pango takes them from the colour font whatever the list says.
std::string fontFamilyList(const Font& font);

// The weight a font is asked for at: one of the faces DejaVu Sans has, so
// that a face of another weight installed beside them is never picked: the
// light weights extra-light, regular and medium regular, the heavier bold.
FontWeight drawnWeight(FontWeight weight);

// What of `text`, drawn in `font`, a family outside fontFaces() (and
// the font's own custom face) or no font at all would draw: one entry for
// each such run of characters, as "text (family)", "text (no glyph)" or
// "text (no font)". Empty when every character has a glyph in the program's
// own fonts.
std::vector<std::string> textOutsideFontFaces(std::string_view text, const Font& font);

}  // namespace platform::ui
