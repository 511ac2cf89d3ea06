// The emoji keyboard on the phone at 1x, one benchmark per category (the
// argument is the category's index): a tap on an emoji in sight, from the
// press to the release with both frames, and a whole frame of the screen
// drawn anew. The screen shows a few dozen cells at most whatever the
// category's size, so neither should grow with it.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "apps/keyboard-simulator/SimulatorSession.h"
#include "keyloom/state/EmojiCategory.h"
#include "keyloom/state/MostRecentEmojiProvider.h"
#include "keyloom/views/EmojiKeyboard.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/HostRenderer.h"
#include "platform/ui/UI.h"

namespace {

using keyboard_simulator::SimulatorKey;
using keyboard_simulator::SimulatorOptions;
using keyboard_simulator::SimulatorSession;
using keyloom::EmojiCategory;

// Ten emojis typed, so the frequent category shows ten.
const char* const typedEmojis = "😀😁😂🤣😃😄😅😆😉😊";

keyloom::EmojiCategory categoryOf(const benchmark::State& state) {
  return keyloom::allCases<EmojiCategory>()[static_cast<std::size_t>(state.range(0))];
}

// The emoji keyboard on the category, drawn; the point of an emoji cell to
// tap, in pixels.
std::optional<platform::Point> showCategory(SimulatorSession& session, EmojiCategory category) {
  auto& simulator = session.simulator();
  // The emojis the benchmarks before typed are forgotten.
  platform::UserDefaults::standard().removeObject(keyloom::MostRecentEmojiProvider().key());
  simulator.type(typedEmojis);
  // The menu offers the frequent category once the keyboard is shown again.
  simulator.tap(SimulatorKey::named(SimulatorKey::Kind::alphabetic));
  simulator.tap(SimulatorKey::named(SimulatorKey::Kind::emojis));
  simulator.tap(SimulatorKey::emojiCategoryKey(category));
  session.advance(1);
  session.frame();
  const auto& host = *simulator.host();
  for (const auto& tree : platform::ui::placeShownViews(host, simulator.shownViews())) {
    for (const auto& scroll : tree.root->findAll(platform::ui::NodeKind::scrollView)) {
      if (scroll->findAllOfType<keyloom::EmojiKeyboard>().empty()) continue;
      // The same cell in every category: the second column's middle one.
      const auto cells = scroll->findAll([](const platform::ui::Node& node) {
        return node.attached<std::string>() != nullptr;
      });
      if (cells.size() < 8) return std::nullopt;
      const platform::Rect cell = cells[7]->frame;
      return platform::Point{(tree.offset.x + cell.midX()) * session.scale(),
                             (tree.offset.y + cell.midY()) * session.scale()};
    }
  }
  return std::nullopt;
}

void label(benchmark::State& state, EmojiCategory category) {
  state.SetLabel(std::string(keyloom::rawValue(category)) + " (" +
                 std::to_string(keyloom::emojis(category).size()) + ")");
}

// What is timed, apart, so that callgrind can count it alone
// (--collect-atstart=no --toggle-collect='*::emojiTap(*').
[[gnu::noinline]] void emojiTap(SimulatorSession& session, platform::Point cell) {
  session.pointerDown(cell);
  benchmark::DoNotOptimize(session.frame());
  session.pointerUp(cell);
  benchmark::DoNotOptimize(session.frame());
}

[[gnu::noinline]] void wholeFrame(SimulatorSession& session) {
  session.setNeedsRedraw();
  benchmark::DoNotOptimize(session.frame());
}

void BM_EmojiTap(benchmark::State& state) {
  SimulatorSession session(SimulatorOptions{}, 1);
  const EmojiCategory category = categoryOf(state);
  const auto cell = showCategory(session, category);
  label(state, category);
  if (!cell) {
    state.SkipWithError("the emoji keyboard shows no emojis");
    return;
  }
  for (auto _ : state) {
    emojiTap(session, *cell);
    state.PauseTiming();
    // The input callout fades; the emoji is taken back.
    session.advance(0.5);
    session.frame();
    session.simulator().host()->deleteBackward();
    session.advance(0.2);
    session.frame();
    state.ResumeTiming();
  }
}

void BM_EmojiWholeFrame(benchmark::State& state) {
  SimulatorSession session(SimulatorOptions{}, 1);
  const EmojiCategory category = categoryOf(state);
  const bool shown = showCategory(session, category).has_value();
  label(state, category);
  if (!shown) {
    state.SkipWithError("the emoji keyboard shows no emojis");
    return;
  }
  session.setIncrementalDrawing(false);
  for (auto _ : state) wholeFrame(session);
}

void everyCategory(benchmark::internal::Benchmark* benchmark) {
  for (std::size_t i = 0; i < keyloom::allCases<EmojiCategory>().size(); ++i) {
    benchmark->Arg(static_cast<long>(i));
  }
}

}  // namespace

BENCHMARK(BM_EmojiTap)->Apply(everyCategory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmojiWholeFrame)->Apply(everyCategory)->Unit(benchmark::kMicrosecond);
