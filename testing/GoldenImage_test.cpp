// The golden comparison on keyboards the library draws: it fails when one key
// shows another icon or caption, and passes the smoothing of edges that
// differs between machines.
#include "testing/GoldenImage.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/InMemoryTextDocumentProxy.h"
#include "platform/ui/Renderer.h"
#include "testing/SystemKeyboardTesting.h"

namespace keyloom::testing {
namespace {

std::filesystem::path temporary(const std::string& name) {
  return std::filesystem::path(::testing::TempDir()) / ("golden-comparison-" + name + ".png");
}

// The phone's letters as the library draws them at `scale`, in a field whose
// return key is `returnKey`, with the globe of the next keyboard or not.
std::filesystem::path renderKeyboard(double scale, platform::ReturnKeyType returnKey, bool globe) {
  HostedKeyboard keyboard;
  auto proxy = std::make_shared<platform::InMemoryTextDocumentProxy>();
  platform::TextInputTraits traits;
  traits.returnKeyType = returnKey;
  proxy->input().setTraits(traits);
  keyboard.context->textDocumentProxy.set(proxy);
  keyboard.context->needsInputModeSwitchKey.set(globe);
  keyboard.show({390, 262});
  const auto path = temporary(std::to_string(static_cast<int>(returnKey)) + (globe ? "-globe-" : "-") +
                              std::to_string(static_cast<int>(scale)));
  platform::ui::renderPNG(*keyboard.host, path.string(), scale, platform::ui::Color::rgba(0.82, 0.83, 0.86));
  return path;
}

TEST(ImageComparison, FailsWhenOneKeyShowsAnotherIconOrCaption) {
  using platform::ReturnKeyType;
  struct Case {
    const char* change;
    ReturnKeyType goldenReturnKey, renderedReturnKey;
    bool renderedGlobe;
  };
  const Case cases[] = {
      {"the globe where the emoji key was", ReturnKeyType::default_, ReturnKeyType::default_, true},
      {"\"join\" where \"send\" was, on a key of the same colour", ReturnKeyType::send, ReturnKeyType::join,
       false},
  };
  for (const double scale : {1.0, 3.0}) {
    for (const Case& c : cases) {
      const auto golden = renderKeyboard(scale, c.goldenReturnKey, false);
      const auto rendered = renderKeyboard(scale, c.renderedReturnKey, c.renderedGlobe);
      EXPECT_TRUE(goldenMismatch(rendered, golden)) << c.change << " at " << scale;
      EXPECT_EQ(goldenMismatch(golden, golden), std::nullopt);
    }
  }
}

// Every pixel on an edge (one whose right or lower neighbour differs from it)
// gets each colour channel moved by 5 to 23 levels, up or down.
std::filesystem::path smoothedDifferently(const std::filesystem::path& golden, long& moved) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(golden.c_str());
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  unsigned char* pixels = cairo_image_surface_get_data(image);
  const std::vector<unsigned char> before(pixels, pixels + static_cast<size_t>(stride) * height);
  moved = 0;
  for (int y = 0; y + 1 < height; ++y) {
    for (int x = 0; x + 1 < width; ++x) {
      const unsigned char* pixel = before.data() + y * stride + 4 * x;
      bool edge = false;
      for (int channel = 0; channel < 3; ++channel) {
        edge = edge || std::abs(pixel[channel] - pixel[4 + channel]) > 16 ||
               std::abs(pixel[channel] - pixel[stride + channel]) > 16;
      }
      if (!edge) continue;
      ++moved;
      for (int channel = 0; channel < 3; ++channel) {
        const int level = 5 + (x * 7 + y * 13 + channel * 5) % 19;
        const int value = pixel[channel] + ((x + y + channel) % 2 ? level : -level);
        // Premultiplied: no channel above the pixel's alpha.
        pixels[y * stride + 4 * x + channel] =
            static_cast<unsigned char>(std::clamp(value, 0, int{pixel[3]}));
      }
    }
  }
  cairo_surface_mark_dirty(image);
  const auto path = temporary("smoothed-" + golden.stem().string());
  EXPECT_EQ(cairo_surface_write_to_png(image, path.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(image);
  return path;
}

TEST(ImageComparison, PassesEdgesSmoothedDifferently) {
  const std::filesystem::path goldens =
      std::filesystem::path(KEYLOOM_SOURCE_DIR) / "keyloom" / "views" / "goldens";
  for (const char* name : {"phone-portrait-letters", "phone-portrait-dark", "phone-portrait-emojis"}) {
    const auto golden = goldens / (std::string(name) + ".png");
    long moved = 0;
    const auto smoothed = smoothedDifferently(golden, moved);
    EXPECT_GT(moved, 10000) << name;
    EXPECT_EQ(goldenMismatch(smoothed, golden), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace keyloom::testing
