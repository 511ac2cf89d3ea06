// Shows Zandorelle Keyboard over a simulated app's text field, on a theme the
// app picked, and draws the screen into a PNG file:
//   draw-keyboard [PICTURE.png]
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include <keyboard-extension/KeyboardExtension.h>
#include <keyboard-extension/ProductConfiguration.h>
#include <keyboard-extension/ThemePalette.h>
#include <keyloom/controller/KeyboardHostingController.h>
#include <keyloom/controller/KeyboardInputViewController.h>
#include <platform/foundation/Clock.h>
#include <platform/input/SimulatedHost.h>
#include <platform/ui/HostRenderer.h>
#include <platform/ui/PangoTextMetrics.h>

int main(int argc, char** argv) {
  const std::string picture = argc > 1 ? argv[1] : "keyboard.png";
  try {
    // The keyboard's timers run on simulated time, and its text is measured
    // with the fonts it is drawn with.
    platform::Clock::setCurrent(std::make_shared<platform::ManualClock>());
    platform::ui::ViewHost::setDefaultFontMetrics(platform::ui::PangoTextMetrics::shared());

    // The app's text field, and the keyboard the platform starts for it.
    platform::SimulatedHostConfiguration configuration;
    configuration.text = "Hello";
    auto host = platform::SimulatedHost::make(configuration);
    zandorelle::installKeyboardExtension();
    host->startExtension(std::string(zandorelle::keyboardExtensionIdentifier));

    // The app stores the user's theme; the keyboard reads it when it appears.
    zandorelle::storeThemeIndex(*host->appGroupStore(), 3);
    host->hideKeyboard();
    host->showKeyboard();
    host->runMainQueue();

    auto keyboard = std::dynamic_pointer_cast<keyloom::KeyboardInputViewController>(host->keyboard());
    platform::ui::ShownViewHost shown{&keyboard->hostingController()->viewHost(), host->keyboardFrame()};
    const platform::ui::RenderReport report = platform::ui::renderHost(*host, {shown}, picture, 1);
    std::printf("drew %s, %dx%d\n", picture.c_str(), report.pixelWidth, report.pixelHeight);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "draw-keyboard: %s\n", error.what());
    return 1;
  }
}
