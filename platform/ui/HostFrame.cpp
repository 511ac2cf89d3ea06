#include "platform/ui/HostFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/input/Screen.h"
#include "platform/ui/PangoTextMetrics.h"
#include "platform/ui/Renderer.h"

namespace platform::ui {

namespace {

// Past this many rectangles one box around them all costs less to paint.
constexpr std::size_t maximumRects = 12;

bool touch(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

PixelRect bounding(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that touch become their bounding box, until none do.
void merge(std::vector<PixelRect>& rects) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
        if (!touch(rects[i], rects[j])) continue;
        rects[i] = bounding(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  if (rects.size() > maximumRects) {
    PixelRect all = rects.front();
    for (const auto& rect : rects) all = bounding(all, rect);
    rects = {all};
  }
}

// Copies `rect` (frame pixels) from `from`, whose first row is frame row
// `fromTop`, to `to`, whose first row is frame row `toTop`.
void copyRows(cairo_surface_t* from, int fromTop, cairo_surface_t* to, int toTop, const PixelRect& rect) {
  const unsigned char* source = cairo_image_surface_get_data(from);
  const int sourceStride = cairo_image_surface_get_stride(from);
  unsigned char* target = cairo_image_surface_get_data(to);
  const int targetStride = cairo_image_surface_get_stride(to);
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    std::memcpy(target + static_cast<std::ptrdiff_t>(y - toTop) * targetStride + 4 * rect.x,
                source + static_cast<std::ptrdiff_t>(y - fromTop) * sourceStride + 4 * rect.x,
                4 * static_cast<std::size_t>(rect.width));
  }
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  return bounding(a, b);
}

// The pixels `rect` (screen points) touches, and one more around for the
// edges' antialiasing.
PixelRect outwardPixels(Rect rect, double scale) {
  if (rect.isEmpty()) return {};
  const int x0 = wholePixel(std::floor(rect.minX() * scale)) - 1;
  const int y0 = wholePixel(std::floor(rect.minY() * scale)) - 1;
  const int x1 = wholePixel(std::ceil(rect.maxX() * scale)) + 1;
  const int y1 = wholePixel(std::ceil(rect.maxY() * scale)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

// The parts of `outer` outside `inner`: rows above and below, then the
// sides.
std::vector<PixelRect> aroundRect(const PixelRect& outer, const PixelRect& inner) {
  const PixelRect middle = outer.intersection(inner);
  if (middle.isEmpty()) return outer.isEmpty() ? std::vector<PixelRect>{} : std::vector<PixelRect>{outer};
  std::vector<PixelRect> parts{
      {outer.x, outer.y, outer.width, middle.y - outer.y},
      {outer.x, middle.y + middle.height, outer.width, outer.y + outer.height - middle.y - middle.height},
      {outer.x, middle.y, middle.x - outer.x, middle.height},
      {middle.x + middle.width, middle.y, outer.x + outer.width - middle.x - middle.width, middle.height}};
  std::erase_if(parts, [](const PixelRect& part) { return part.isEmpty(); });
  return parts;
}

long area(const std::vector<PixelRect>& rects) {
  long sum = 0;
  for (const auto& rect : rects) sum += static_cast<long>(rect.width) * rect.height;
  return sum;
}

bool inTree(const Node& node, const Node& root) {
  const Node* top = &node;
  while (top->parent()) top = top->parent();
  return top == &root;
}

}  // namespace

HostFrame::HostFrame(double scale) : scale_(scale) {}

void HostFrame::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  full_ = true;
}

HostFrame::~HostFrame() {
  application_.reset();
  if (glyphContext_) cairo_destroy(glyphContext_);
  if (glyphSurface_) cairo_surface_destroy(glyphSurface_);
  if (surface_) cairo_surface_destroy(surface_);
  if (scratch_) cairo_surface_destroy(scratch_);
}

void HostFrame::prepareSurface(Rect screen) {
  const int width = picturePixels(screen.width(), scale_);
  const int height = picturePixels(screen.height(), scale_);
  if (surface_ && cairo_image_surface_get_width(surface_) == width &&
      cairo_image_surface_get_height(surface_) == height) {
    return;
  }
  if (surface_) cairo_surface_destroy(surface_);
  if (scratch_) cairo_surface_destroy(scratch_);
  scratch_ = nullptr;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  full_ = true;
}

void HostFrame::prepareGlyphSource() {
  if (glyphContext_) {
    cairo_matrix_t matrix;
    cairo_get_matrix(glyphContext_, &matrix);
    if (matrix.xx == scale_) return;
    cairo_destroy(glyphContext_);
  } else {
    glyphSurface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  }
  glyphContext_ = cairo_create(glyphSurface_);
  cairo_scale(glyphContext_, scale_, scale_);
  glyphSource_.emplace(glyphContext_);
  glyphSource_->setTextLayoutCache(&layouts_);
  tracker_.setGlyphSource(&*glyphSource_);
}

std::vector<PixelRect> HostFrame::pixelRects(const std::vector<Rect>& damage) const {
  const int width = cairo_image_surface_get_width(surface_);
  const int height = cairo_image_surface_get_height(surface_);
  std::vector<PixelRect> rects;
  for (const Rect& rect : damage) {
    // Out to whole pixels, and one more for the edges' antialiasing.
    const int x0 = std::max(0, wholePixel(std::floor(rect.minX() * scale_)) - 1);
    const int y0 = std::max(0, wholePixel(std::floor(rect.minY() * scale_)) - 1);
    const int x1 = std::min(width, wholePixel(std::ceil(rect.maxX() * scale_)) + 1);
    const int y1 = std::min(height, wholePixel(std::ceil(rect.maxY() * scale_)) + 1);
    if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  merge(rects);
  return rects;
}

void HostFrame::repaint(const SimulatedHost& host, const std::vector<PlacedTree>& trees, Renderer& renderer,
                        const PixelRect& rect, int margin, const RepaintStart& start) {
  // Nothing drawn there changed: the last frame holds it already.
  if (start.base == RepaintStart::Base::lastFrame && !start.node) return;
  // Drawn apart with room around it, without a clip: Cairo rounds
  // differently under one, and sizes the groups of shadows by it, which
  // would lose what casts a shadow from outside the rectangle. The rows are
  // drawn whole, as in the frame: Cairo composes a shape it cuts at a side
  // of the surface by other means, which round an edge a level apart.
  const int width = cairo_image_surface_get_width(surface_);
  const int height = cairo_image_surface_get_height(surface_);
  // Cairo draws a glyph that a surface's edge cuts a little differently from
  // a whole one: the glyphs drawn (from the start on) that reach into the
  // rectangle are held whole.
  const Rect glyphs = tracker_.withGlyphsReaching(
      Rect(rect.x / scale_, rect.y / scale_, rect.width / scale_, rect.height / scale_), start.order);
  const int y0 = std::max(0, std::min(rect.y, wholePixel(std::floor(glyphs.minY() * scale_))) - margin);
  const int y1 = std::max(rect.y + rect.height, wholePixel(std::ceil(glyphs.maxY() * scale_))) + margin;
  const PixelRect held{0, y0, width, std::min(height, y1) - y0};
  // Only what draws into the rectangle and its margin is drawn, each node
  // whole on the full rows, so it is cut where the frame cuts it.
  const int x0 = std::max(0, rect.x - margin);
  const int x1 = std::min(width, rect.x + rect.width + margin);
  const PixelRect needed{x0, held.y, x1 - x0, held.height};
  // Only what draws into the rectangle and its margin is drawn.
  const int readTop = std::max(0, rect.y - margin);
  const int readBottom = std::min(height, rect.y + rect.height + margin);
  renderer.setNeededPixels(Renderer::PixelBox{x0, readTop, x1 - x0, readBottom - readTop});
  tracker_.selectNodesDrawingInto(
      Rect(needed.x / scale_, needed.y / scale_, needed.width / scale_, needed.height / scale_), start);
  // Over the last frame, drawn on the frame's own rows when little around
  // the rectangle is drawn: those pixels are kept aside and put back.
  if (start.base == RepaintStart::Base::lastFrame &&
      !(host.isKeyboardVisible() && inTree(*start.node, *application_->root()))) {
    const PixelRect drawn =
        unite(outwardPixels(tracker_.selectedDrawing(), scale_), {x0, readTop, x1 - x0, readBottom - readTop})
            .intersection(held);
    const std::vector<PixelRect> around = aroundRect(drawn, rect);
    if (area(around) < static_cast<long>(rect.width) * rect.height) {
      return repaintInPlace(host, trees, renderer, rect, margin, start, held, around);
    }
  }
  // The rows are drawn on a surface kept between repaints, at least as tall
  // as they are and never past the screen's bottom: only the rectangle is
  // painted white first, as every other pixel of it is left unread.
  if (!scratch_ || cairo_image_surface_get_height(scratch_) < held.height) {
    if (scratch_) cairo_surface_destroy(scratch_);
    scratch_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, held.height);
  }
  cairo_surface_t* part = scratch_;
  const int top = std::min(held.y, height - cairo_image_surface_get_height(part));
  // Moved by the surface's offset, not the context's transformation: every
  // point then has the coordinates it has in the whole frame, less the
  // offset, exactly.
  cairo_surface_flush(part);
  cairo_surface_set_device_offset(part, 0, -top);
  cairo_t* cr = cairo_create(part);
  // What lies under the first thing drawn: the screen's white, the last
  // frame or the colour of an opaque fill over all of the rectangle.
  if (start.base == RepaintStart::Base::lastFrame) {
    copyRows(surface_, 0, part, top, rect);
    // Not blank any more: the drawing library paints over a surface it
    // thinks blank as if nothing were under it.
    cairo_surface_mark_dirty(part);
  } else {
    const Rgba color = start.base == RepaintStart::Base::color ? start.color : Rgba{1, 1, 1, 1};
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(cr);
  }
  drawScreenPixels(host, *application_->root(), trees, renderer, nullptr, scale_, needed, cr, start);
  const bool reached = renderer.drawsNow();
  renderer.setFirstDrawn(nullptr);
  cairo_destroy(cr);
  // A first node the drawing never came to (it went elsewhere than the walk
  // that chose it) leaves the rectangle to be drawn from the start.
  if (!reached) return repaint(host, trees, renderer, rect, margin, RepaintStart{});
  cairo_surface_flush(part);
  copyRows(part, top, surface_, 0, rect);
  cairo_surface_mark_dirty_rectangle(surface_, rect.x, rect.y, rect.width, rect.height);
}

void HostFrame::repaintInPlace(const SimulatedHost& host, const std::vector<PlacedTree>& trees,
                               Renderer& renderer, const PixelRect& rect, int margin,
                               const RepaintStart& start, const PixelRect& held,
                               const std::vector<PixelRect>& around) {
  unsigned char* frame = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  const auto row = [&](int x, int y) { return frame + static_cast<std::ptrdiff_t>(y) * stride + 4 * x; };
  kept_.resize(static_cast<std::size_t>(area(around)));
  std::uint32_t* into = kept_.data();
  for (const auto& part : around) {
    for (int y = part.y; y < part.y + part.height; y += 1, into += part.width) {
      std::memcpy(into, row(part.x, y), 4 * static_cast<std::size_t>(part.width));
    }
  }
  // The same rows as the surface a repaint draws on apart, at the same
  // offset: every pixel comes out as it would there.
  cairo_surface_t* rows = cairo_image_surface_create_for_data(row(0, held.y), CAIRO_FORMAT_ARGB32, held.width,
                                                              held.height, stride);
  cairo_surface_mark_dirty(rows);
  cairo_surface_set_device_offset(rows, 0, -held.y);
  cairo_t* cr = cairo_create(rows);
  drawScreenPixels(host, *application_->root(), trees, renderer, nullptr, scale_, held, cr, start);
  const bool reached = renderer.drawsNow();
  renderer.setFirstDrawn(nullptr);
  cairo_destroy(cr);
  cairo_surface_finish(rows);
  cairo_surface_destroy(rows);
  const std::uint32_t* from = kept_.data();
  for (const auto& part : around) {
    for (int y = part.y; y < part.y + part.height; y += 1, from += part.width) {
      std::memcpy(row(part.x, y), from, 4 * static_cast<std::size_t>(part.width));
    }
  }
  cairo_surface_mark_dirty_rectangle(surface_, held.x, held.y, held.width, held.height);
  // A first node the drawing never came to leaves the rectangle to be drawn
  // from the start (nothing was drawn).
  if (!reached) repaint(host, trees, renderer, rect, margin, RepaintStart{});
}

void HostFrame::draw(const SimulatedHost& host, const std::vector<ShownViewHost>& views) {
  requireRenderFonts();
  const Rect bounds = platform::Screen::main().bounds();
  const bool dark = host.configuration().userInterfaceStyle == UserInterfaceStyle::dark;
  prepareSurface(bounds);

  // The application's tree is kept, so its unchanged nodes are found again,
  // and given a new view only when what it shows changed.
  HostApplicationLook look = hostApplicationLook(host, bounds.size, dark);
  if (!application_) {
    application_ = std::make_unique<ViewHost>(hostApplicationView(look));
    application_->setFontMetrics(PangoTextMetrics::shared());
  } else if (look != applicationLook_) {
    application_->setRootView(hostApplicationView(look));
  }
  applicationLook_ = std::move(look);
  application_->layout(bounds);
  const std::vector<PlacedTree> trees = placeShownViews(host, views);

  Screen screen{bounds, dark, host.isKeyboardVisible(), host.keyboardFrame(), {}};
  for (const auto& tree : trees) screen.trees.emplace_back(tree.root.get(), tree.frame);
  bool full = full_ || !incremental_ || drawn_ != screen;
  drawn_ = screen;
  // Until this draw is done, a half-drawn frame is drawn whole next time.
  full_ = true;

  prepareGlyphSource();
  tracker_.beginFrame();
  tracker_.addTree(*application_->root(), Point{});
  for (const auto& tree : trees) tracker_.addTree(*tree.root, tree.offset, tree.frame);
  tracker_.endFrame();

  const int width = cairo_image_surface_get_width(surface_);
  const int height = cairo_image_surface_get_height(surface_);
  repainted_.clear();
  if (!full) {
    repainted_ = pixelRects(tracker_.damage());
    long area = 0;
    for (const auto& rect : repainted_) area += static_cast<long>(rect.width) * rect.height;
    full = 2 * area > static_cast<long>(width) * height;  // most of it: once, without the search
  }
  if (full) repainted_ = {{0, 0, width, height}};
  if (repainted_.empty()) {
    full_ = false;
    return;
  }

  Renderer renderer(nullptr);
  if (full) {
    // Shaped texts are kept for whole frames too: they draw what is on
    // screen, which the next frames draw again.
    renderer.setTextLayoutCache(&layouts_);
    cairo_t* cr = cairo_create(surface_);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    drawScreenPixels(host, *application_->root(), trees, renderer, nullptr, scale_, {0, 0, width, height},
                     cr);
    cairo_destroy(cr);
  } else {
    // Pictures are kept for the small repaints; a whole one would fill the
    // cache with pictures nobody paints again.
    renderer.setDamage(&tracker_);
    renderer.setPictureCache(&pictures_);
    renderer.setGradientCache(&gradients_);
    renderer.setTextLayoutCache(&layouts_);
    const int margin = pixelMargin(tracker_.shadowReach(), scale_);
    const std::vector<PixelRect> keyboard =
        host.isKeyboardVisible() ? pixelRects({host.keyboardFrame()}) : std::vector<PixelRect>{};
    for (const auto& rect : repainted_) {
      RepaintStart start = tracker_.repaintStart(Rect(rect.x, rect.y, rect.width, rect.height), scale_);
      // The keyboard's backdrop is drawn after the application, and is no
      // node: drawn over the last frame from the application on, it would
      // be drawn twice.
      if (start.base == RepaintStart::Base::lastFrame && start.node && !keyboard.empty() &&
          touch(rect, keyboard.front()) && inTree(*start.node, *application_->root())) {
        start = RepaintStart{};
      }
      repaint(host, trees, renderer, rect, margin, start);
    }
  }
  unknownGlyphs_ = renderer.unknownGlyphs();
  cairo_surface_flush(surface_);
  full_ = false;
}

}  // namespace platform::ui
