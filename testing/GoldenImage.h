#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace keyloom::testing {

// Expects a rendered PNG to match its committed golden image.
//
// Machines of one kind smooth the edges of glyphs and shapes a little
// differently, by up to about 23 levels of a channel; a key that shows another
// icon or caption differs by far more, in a patch of touching pixels. So a
// pixel counts as different only when a channel is off by more than 32, and
// the images match while no 4 such pixels touch one another (across a side or
// a corner) and at most 8 differ in all.
//
// With KEYLOOM_UPDATE_GOLDENS=1 in the environment the rendering is written
// over the golden instead. scripts/update-goldens renews every golden so: it
// runs the tests whose names hold "Golden".
void expectMatchesGoldenFile(const std::filesystem::path& rendered, const std::filesystem::path& golden);

// Why a rendered PNG does not match a golden one by the rule above, or
// nothing when it does. Writes nothing.
std::optional<std::string> goldenMismatch(const std::filesystem::path& rendered,
                                          const std::filesystem::path& golden);

}  // namespace keyloom::testing
