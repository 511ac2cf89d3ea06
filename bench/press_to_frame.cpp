// From a press event in the simulator's window to the rendered frame that
// shows the pressed key, headless: the window's own code path (the session)
// without the window. A mouse press on the "l" key and a press of the
// computer's "l" key, each with the frame drawn at 1x and 2x; the key is
// lifted and the letter deleted outside the timing. A tap of "l", its press
// and its release each with its frame. A tap of shift, whose release changes
// the casing of every letter key, on the phone and on the pad in landscape.
// And one frame of a finger sliding across the open callout of "e", from
// entry to entry. Beside the tap, its limit: only what its two frames
// repaint, drawn on blank surfaces.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/keyboard-simulator/SimulatorSession.h"
#include "platform/input/Screen.h"
#include "platform/ui/DamageTracker.h"
#include "platform/ui/HostRenderer.h"
#include "platform/ui/PangoTextMetrics.h"
#include "platform/ui/PictureCache.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/TextLayoutCache.h"
#include "platform/ui/ViewHost.h"

namespace {

using keyboard_simulator::SimulatorKey;
using keyboard_simulator::SimulatorOptions;
using keyboard_simulator::SimulatorSession;

void resetBetweenPresses(benchmark::State& state, SimulatorSession& session) {
  state.PauseTiming();
  session.keyUp();
  session.pointerUp({0, 0});
  session.advance(0.2);
  session.frame();
  session.simulator().host()->deleteBackward();
  session.advance(0.2);
  session.frame();
  state.ResumeTiming();
}

// Types "Hello wor" and draws it; then the pixel of `key`'s centre, or
// none, the benchmark stopped, where the keyboard does not show the key.
std::optional<platform::Point> pixelAfterTyping(benchmark::State& state, SimulatorSession& session,
                                                const SimulatorKey& key) {
  session.simulator().type("Hello wor");
  session.frame();
  const auto centre = session.simulator().keyOnScreen(key);
  if (!centre) {
    state.SkipWithError("the keyboard's view does not show the key");
    return std::nullopt;
  }
  return platform::Point{centre->x * session.scale(), centre->y * session.scale()};
}

void mousePress(benchmark::State& state) {
  SimulatorSession session(SimulatorOptions{}, static_cast<double>(state.range(0)));
  const auto found = pixelAfterTyping(state, session, SimulatorKey::characterKey("l"));
  if (!found) return;
  const platform::Point pixel = *found;
  for (auto _ : state) {
    session.pointerDown(pixel);
    benchmark::DoNotOptimize(session.frame());
    resetBetweenPresses(state, session);
  }
}

void computerKeyPress(benchmark::State& state) {
  SimulatorSession session(SimulatorOptions{}, static_cast<double>(state.range(0)));
  session.simulator().type("Hello wor");
  session.frame();
  for (auto _ : state) {
    session.characterDown("l");
    benchmark::DoNotOptimize(session.frame());
    resetBetweenPresses(state, session);
  }
}

void letterTap(benchmark::State& state) {
  SimulatorSession session(SimulatorOptions{}, static_cast<double>(state.range(0)));
  const auto found = pixelAfterTyping(state, session, SimulatorKey::characterKey("l"));
  if (!found) return;
  const platform::Point pixel = *found;
  for (auto _ : state) {
    session.pointerDown(pixel);
    benchmark::DoNotOptimize(session.frame());
    session.pointerUp(pixel);
    benchmark::DoNotOptimize(session.frame());
    resetBetweenPresses(state, session);
  }
}

// What the window's frame keeps between frames for drawing: shaped texts
// and pictures.
struct DrawingCaches {
  platform::ui::TextLayoutCache layouts;
  platform::ui::PictureCache pictures{2 * platform::ui::PictureCache::maximumBytes};
  platform::ui::PictureCache gradients;
};

// The screen as the window's frame walks it, frame after frame, to find
// what changed; then the rectangles a frame repainted, each drawn on a blank
// surface of its own: only what changed there and what is drawn over it,
// whole. Evaluating, laying out, finding what changed and copying pixels
// into the frame are left out.
class ChangedPixels {
 public:
  // Walks the screen as the session's last frame shows it.
  void walk(SimulatorSession& session) {
    const auto& host = *session.simulator().host();
    const platform::Rect bounds = platform::Screen::main().bounds();
    const bool dark = host.configuration().userInterfaceStyle == platform::UserInterfaceStyle::dark;
    platform::ui::HostApplicationLook look = platform::ui::hostApplicationLook(host, bounds.size, dark);
    if (!application_) {
      application_ = std::make_unique<platform::ui::ViewHost>(platform::ui::hostApplicationView(look));
      application_->setFontMetrics(platform::ui::PangoTextMetrics::shared());
    } else if (look != look_) {
      application_->setRootView(platform::ui::hostApplicationView(look));
    }
    look_ = std::move(look);
    application_->layout(bounds);
    trees_ = platform::ui::placeShownViews(host, session.simulator().shownViews());
    tracker_.beginFrame();
    tracker_.addTree(*application_->root(), platform::Point{});
    for (const auto& tree : trees_) tracker_.addTree(*tree.root, tree.offset, tree.frame);
    tracker_.endFrame();
    host_ = &host;
    scale_ = session.scale();
    rects_.clear();
    for (const auto& rect : session.repainted()) {
      const auto start = tracker_.repaintStart(platform::Rect(rect.x, rect.y, rect.width, rect.height), scale_);
      rects_.push_back({rect, start});
    }
  }

  long pixels() const {
    long count = 0;
    for (const auto& [rect, start] : rects_) count += static_cast<long>(rect.width) * rect.height;
    return count;
  }

  void draw(DrawingCaches& caches) {
    platform::ui::Renderer renderer(nullptr);
    renderer.setDamage(&tracker_);
    renderer.setPictureCache(&caches.pictures);
    renderer.setGradientCache(&caches.gradients);
    renderer.setTextLayoutCache(&caches.layouts);
    for (const auto& [rect, start] : rects_) {
      cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, rect.width, rect.height);
      cairo_surface_set_device_offset(surface, -rect.x, -rect.y);
      cairo_t* cr = cairo_create(surface);
      renderer.setNeededPixels(platform::ui::Renderer::PixelBox{rect.x, rect.y, rect.width, rect.height});
      platform::ui::drawScreenPixels(*host_, *application_->root(), trees_, renderer, &tracker_, scale_, rect, cr,
                                     start);
      cairo_destroy(cr);
      cairo_surface_flush(surface);
      benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
      cairo_surface_destroy(surface);
    }
  }

 private:
  std::unique_ptr<platform::ui::ViewHost> application_;
  platform::ui::HostApplicationLook look_;
  std::vector<platform::ui::PlacedTree> trees_;
  platform::ui::DamageTracker tracker_;
  const platform::SimulatedHost* host_ = nullptr;
  double scale_ = 1;
  std::vector<std::pair<platform::ui::PixelRect, platform::ui::RepaintStart>> rects_;
};

// The limit of letterTap: only the pixels its two frames repaint, drawn on
// blank surfaces. Argument: the scale.
void letterTapChangedPixels(benchmark::State& state) {
  SimulatorSession session(SimulatorOptions{}, static_cast<double>(state.range(0)));
  const auto found = pixelAfterTyping(state, session, SimulatorKey::characterKey("l"));
  if (!found) return;
  const platform::Point pixel = *found;
  DrawingCaches caches;
  ChangedPixels pixels;
  pixels.walk(session);
  long count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.pointerDown(pixel);
    session.frame();
    pixels.walk(session);
    count = pixels.pixels();
    state.ResumeTiming();
    pixels.draw(caches);
    state.PauseTiming();
    session.pointerUp(pixel);
    session.frame();
    pixels.walk(session);
    count += pixels.pixels();
    state.ResumeTiming();
    pixels.draw(caches);
    state.PauseTiming();
    session.keyUp();
    session.pointerUp({0, 0});
    session.advance(0.2);
    session.frame();
    pixels.walk(session);
    session.simulator().host()->deleteBackward();
    session.advance(0.2);
    session.frame();
    pixels.walk(session);
    state.ResumeTiming();
  }
  // A label, not a counter: the CSV report takes only counters every run has.
  state.SetLabel(std::to_string(count) + " pixels");
}

// Arguments: 1 for the pad in landscape (else the phone upright), and the
// scale. Every tap turns the letters from small to capitals or back; the
// taps are far enough apart not to make a double tap.
void shiftTap(benchmark::State& state) {
  SimulatorOptions options;
  if (state.range(0) != 0) {
    options.device = keyloom::DeviceType::pad;
    options.orientation = keyloom::InterfaceOrientation::landscape;
  }
  SimulatorSession session(options, static_cast<double>(state.range(1)));
  const auto found = pixelAfterTyping(state, session, SimulatorKey::named(SimulatorKey::Kind::shift));
  if (!found) return;
  const platform::Point pixel = *found;
  for (auto _ : state) {
    session.pointerDown(pixel);
    benchmark::DoNotOptimize(session.frame());
    session.pointerUp(pixel);
    benchmark::DoNotOptimize(session.frame());
    state.PauseTiming();
    session.advance(1);
    session.frame();
    state.ResumeTiming();
  }
}

// Arguments: the scale, and 0 to draw every frame whole (for comparison).
void calloutSlide(benchmark::State& state) {
  SimulatorSession session(SimulatorOptions{}, static_cast<double>(state.range(0)));
  session.setIncrementalDrawing(state.range(1) != 0);
  session.simulator().type("Hello");
  session.frame();
  const auto key = session.simulator().keyOnScreen(SimulatorKey::characterKey("e"));
  if (!key) {
    state.SkipWithError("the keyboard's view shows no keys");
    return;
  }
  const double scale = session.scale();
  session.pointerDown({key->x * scale, key->y * scale});
  session.advance(1);  // the callout opens
  session.frame();
  if (session.simulator().report(false).callout.empty()) {
    state.SkipWithError("the callout did not open");
    return;
  }
  // Back and forth over four entries, from the middle of one to the middle
  // of the next each frame.
  const double firstEntry = 20, entryWidth = 35;
  int entry = 0, step = 1, unchanged = 0;
  for (auto _ : state) {
    if (entry + step < 0 || entry + step > 3) step = -step;
    entry += step;
    session.pointerMove({(key->x + firstEntry + entry * entryWidth) * scale, (key->y - 4) * scale});
    benchmark::DoNotOptimize(session.frame());
    unchanged += session.repainted().empty();
  }
  // Each frame shows another entry chosen: none should be left as it was.
  // (A whole frame is repainted whole either way.)
  state.counters["unchangedFrames"] = static_cast<double>(unchanged);
}

}  // namespace

BENCHMARK(calloutSlide)->Args({1, 1})->Args({2, 1})->Args({1, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(mousePress)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(computerKeyPress)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(letterTap)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(letterTapChangedPixels)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(shiftTap)->Args({0, 1})->Args({1, 1})->Args({1, 2})->Unit(benchmark::kMillisecond);
