#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace keyboard_simulator {

// A line or two the window shows the person over the screen it simulates,
// such as a character typed that no key has: white text on a red strip the
// width of the window, wrapped to fit it.
class WindowNotice {
 public:
  // The strip for `text`, `width` pixels wide, its text `fontPixels` high.
  WindowNotice(const std::string& text, int width, double fontPixels);

  const std::string& text() const { return text_; }
  // Opaque pixels (Cairo's ARGB32), as tall as the wrapped text needs.
  cairo_surface_t* surface() const { return surface_.get(); }
  int width() const;
  int height() const;

 private:
  std::string text_;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace keyboard_simulator
