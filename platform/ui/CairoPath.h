#pragma once

#include <cairo.h>

#include "platform/foundation/Geometry.h"
#include "platform/ui/Path.h"

namespace platform::ui {

// Cairo keeps a path in device pixels as 24.8 fixed-point numbers: past
// about 8 million pixels from the origin they wrap around, and a shape that
// reaches that far comes out as another. A point is kept within half that,
// far past any picture's pixels.
inline constexpr double cairoDeviceLimit = 1 << 22;

// Appends `path` to the current path of `cr` (arcs and curves as Path
// documents them). A point farther than cairoDeviceLimit device pixels is
// moved to that distance, in device space: a shape that reaches that far is
// cut there, and what is drawn within reach is as it was, where its edges
// run straight across (a frame's do; a curve's may bend). A path with a
// point that is not a number is not appended: it draws nothing.
void appendToCairo(cairo_t* cr, const Path& path);
// The same for a rectangle, as cairo_rectangle makes it.
void appendRectangleToCairo(cairo_t* cr, Rect rect);
// Whether `point` (in user space) is within cairoDeviceLimit device pixels.
bool isWithinCairoRange(cairo_t* cr, Point point);

// Whether `point` is inside `path` when filled.
bool pathContains(const Path& path, Point point, bool evenOdd = false);

}  // namespace platform::ui
