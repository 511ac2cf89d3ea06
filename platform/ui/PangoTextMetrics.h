#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pango/pango.h>

#include "platform/ui/FontMetrics.h"

namespace platform::ui {

// The face a Font is drawn with: the families of fontFamilyList at the
// weight drawnWeight gives (FontFace.h); colour emoji come from Noto
// Color Emoji. Sizes are absolute, in points: `pointSize` is one
// that drawnFontSize or measuredFontSize gave (FontSize.h), as Pango refuses
// others or fails on them for good. The caller frees the description with
// pango_font_description_free.
PangoFontDescription* makeFontDescription(const Font& font, double pointSize);
// The same at the font's own size, for a font of an ordinary size.
PangoFontDescription* makeFontDescription(const Font& font);

// Where a caret stands in a text laid out as one line: `x` from the text's
// left edge, the text's size, and whether the line runs right to left.
struct CaretPlacement {
  double x = 0;
  Size textSize;
  bool rightToLeft = false;
};

// Measures text with Pango's real metrics, as the renderer draws it.
// Results are cached; use on the main thread only.
class PangoTextMetrics : public FontMetrics {
 public:
  PangoTextMetrics();
  ~PangoTextMetrics() override;
  PangoTextMetrics(const PangoTextMetrics&) = delete;
  PangoTextMetrics& operator=(const PangoTextMetrics&) = delete;

  // A font of a size that draws nothing measures empty; one above the
  // largest that draws, as drawn at the largest (measuredFontSize).
  Size measure(std::string_view text, const Font& font) const override;
  // The caret at byte `index` of `text` (a character boundary), where the
  // text laid out whole puts it: in a right-to-left or mixed line the
  // characters after it in memory may stand on either side. At the start of
  // an empty text in a font of a size that draws nothing.
  CaretPlacement placeCaret(std::string_view text, const Font& font, std::size_t index) const;
  static std::shared_ptr<const PangoTextMetrics> shared();

 private:
  // Looked up by the text as it is, without making a key string.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using Sizes = std::unordered_map<std::string, Size, TextHash, std::equal_to<>>;
  static constexpr std::size_t maximumTextsPerFont = 4096;

  Sizes& sizesFor(const Font& font) const;
  void remember(Sizes& sizes, std::string_view text, Size size) const;
  // A new layout of `text` at `pointSize`; the caller unrefs it.
  PangoLayout* layout(std::string_view text, const Font& font, double pointSize) const;

  PangoContext* context_;
  // Sizes by font (a keyboard uses a handful), then by text.
  mutable std::vector<std::pair<Font, Sizes>> cache_;
  // The last few carets placed, the latest last: a window redraws its field
  // many times unchanged, and a field's line comes back to what it was after
  // a letter typed is deleted.
  struct PlacedCaret {
    std::string text;
    Font font;
    std::size_t index = 0;
    CaretPlacement placement;
  };
  static constexpr std::size_t rememberedCarets = 8;
  mutable std::vector<PlacedCaret> carets_;
};

}  // namespace platform::ui
