// Arbitrary numbers, eight bytes each, wherever a view takes one: insets,
// sizes, moves, spacing, grid lines, scales, turns, radii, shadows,
// opacities, font sizes, line widths and dashes, colours and gradients, a
// callout-shaped outline; the tree laid out in a frame of any size and
// drawn through any scale, in one piece and again where a damage tracker
// says it reaches a part. The drawing context never fails, and a view drawn
// after them is drawn.
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "keyloom/appearance/CustomRoundedRectangle.h"
#include "platform/ui/DamageTracker.h"
#include "platform/ui/HostRenderer.h"
#include "platform/ui/PangoTextMetrics.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Transformation.h"
#include "platform/ui/UI.h"

namespace {

namespace ui = platform::ui;

// The input as numbers; past its end, zeros.
class Numbers {
 public:
  // Keeps the pointer to the input without copying its bytes, so the input must outlive the
  // reader.
  Numbers(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  // Each call takes the next eight bytes as a double in the machine's byte order, so any bit
  // pattern, NaN and infinities included, can come out. A read that would pass the end gives 0 but
  // still advances. With 12 bytes, the first call reads bytes 0 to 7, and the second and every
  // later call give 0.
  double operator()() {
    double value = 0;
    // memcpy rather than a pointer cast, because the offset into the input need not be aligned for
    // a double.
    if (offset_ + sizeof value <= size_) std::memcpy(&value, data_ + offset_, sizeof value);
    offset_ += sizeof value;
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  // Bytes consumed so far; this can grow past size_ once the input runs out.
  std::size_t offset_ = 0;
};

// Every n() consumes the next number, so adding or moving a call shifts the bytes that each later
// number gets. Function arguments are evaluated in an unspecified order, so which bytes reach
// which parameter of one call is settled by the compiler.
ui::View numberedTree(Numbers& n) {
  // Each colour takes four numbers and each set of insets takes four, at every use.
  const auto color = [&n] { return ui::Color::rgba(n(), n(), n(), n()); };
  const auto insets = [&n] { return platform::EdgeInsets(n(), n(), n(), n()); };
  return ui::VStack(ui::HorizontalAlignment::center, n(),
                    {ui::Text("Keys")
                         .font(ui::Font::system(n()))
                         .minimumScaleFactor(n())
                         .padding(insets())
                         .frame(n(), n())
                         .offset(n(), n()),
                     ui::View(ui::Image::system("shift"))
                         .font(ui::Font::system(n()))
                         .scaleEffect(platform::Size{n(), n()})
                         .rotation3DEffect(ui::Angle::degrees(n()), n(), n(), n()),
                     ui::RoundedRectangle(n())
                         .fill(color())
                         .frame(ui::FlexibleFrame{.minWidth = n(),
                                                  .idealWidth = n(),
                                                  .maxWidth = n(),
                                                  .minHeight = n(),
                                                  .idealHeight = n(),
                                                  .maxHeight = n()})
                         .shadow(color(), n(), n(), n()),
                     ui::RoundedRectangle(platform::Size{n(), n()})
                         .strokeBorder(
                             color(),
                             ui::StrokeStyle{
                                 .lineWidth = n(), .miterLimit = n(), .dash = {n(), n()}, .dashPhase = n()})
                         .position(n(), n()),
                     keyloom::CustomRoundedRectangle(n(), n(), n(), n())
                         .shape()
                         .stroke(color(), ui::StrokeStyle{.lineWidth = n()})
                         .mask(ui::View(ui::Circle()).frame(n(), n())),
                     ui::LinearGradient({color(), color()}, ui::UnitPoint{n(), n()}, ui::UnitPoint{n(), n()})
                         .cornerRadius(n())
                         .opacity(n()),
                     ui::HStack(ui::VerticalAlignment::center, n(),
                                {ui::View(ui::Color::red()).frame(n(), n()), ui::Text("a").position(n(), n()),
                                 ui::Spacer(n())})
                         .clipShape(ui::Capsule())
                         .aspectRatio(n(), ui::ContentMode::fit),
                     ui::LazyHGrid({ui::GridItem::fixed(n(), n()), ui::GridItem::flexible(n(), n())},
                                   ui::VerticalAlignment::center, n(),
                                   {ui::Text("b").frame(n(), n()), ui::Text("c"),
                                    ui::View(ui::Color::blue()).padding(n())})})
      .padding(insets())
      .background(ui::View(ui::Color::gray()));
}

// A red square at pixels 56 to 64 of both axes.
bool drawsAfter(ui::Renderer& renderer, cairo_t* cr, cairo_surface_t* surface) {
  // An opaque red view laid out on the 8 by 8 square, drawn with the same renderer that drew the
  // fuzzed tree.
  ui::ViewHost marker{ui::View(ui::Color::rgba(1, 0, 0))};
  marker.layout(platform::Rect(56, 56, 8, 8));
  // Drops the fuzzed translation and scale, so the square lands on its own pixels.
  cairo_identity_matrix(cr);
  renderer.draw(*marker.root());
  cairo_surface_flush(surface);
  // Row 60 and column 60 lie inside the square. An ARGB32 pixel is one native 32-bit word, so
  // opaque red reads 0xFFFF0000.
  const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                           60 * cairo_image_surface_get_stride(surface));
  return row[60] == 0xFFFF0000;
}

}  // namespace

// The input is read in order: the tree's numbers, then the layout frame, the transformation, the
// tracker's offset, the margin's scale and the damage rectangle.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Numbers n(data, size);
  ui::ViewHost host(numberedTree(n));
  host.setFontMetrics(ui::PangoTextMetrics::shared());
  host.layout(platform::Rect(n(), n(), n(), n()));

  // 64 by 64, the same box the second pass asks for and the one the marker square sits inside.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
  cairo_t* cr = cairo_create(surface);
  ui::Transformation placed;
  placed.translate(n(), n()).scale(n(), n());
  // Only a transformation that fits accepts is set on the context; otherwise the context keeps its
  // identity matrix.
  if (placed.fits(cr)) placed.apply(cr);
  cairo_matrix_t matrix;
  // Saved so that the second pass starts from the same placement as the first.
  cairo_get_matrix(cr, &matrix);
  ui::Renderer renderer(cr);
  renderer.draw(*host.root());
  // A failed context aborts, which the fuzzer reports as a crash.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) std::abort();

  // Again, only what reaches a part of it, as a window repaints.
  ui::DamageTracker tracker;
  tracker.beginFrame();
  tracker.addTree(*host.root(), platform::Point{n(), n()});
  tracker.endFrame();
  (void)ui::pixelMargin(tracker.shadowReach() + tracker.glyphReach(), n());
  tracker.selectNodesDrawingInto(tracker.withGlyphsReaching(platform::Rect(n(), n(), n(), n())));
  renderer.setDamage(&tracker);
  // The whole surface is asked for, so the damage selection alone limits what is drawn.
  renderer.setNeededPixels(ui::Renderer::PixelBox{0, 0, 64, 64});
  cairo_set_matrix(cr, &matrix);
  renderer.draw(*host.root());
  // Cleared so that the marker is drawn whole rather than filtered by the fuzzed damage.
  renderer.setDamage(nullptr);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || !drawsAfter(renderer, cr, surface)) std::abort();
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return 0;
}
