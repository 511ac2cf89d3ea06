/*
 * Holds a keyboard's rows of sized keys and answers questions about them. The constructor takes
 * any missing ideal height or insets from the first item found. The bottom-row queries scan only
 * the last row. inputWidth gives each row's leftover width divided among its input units and keeps
 * the narrowest. It caches results in a mutable map keyed by total width, which setItemRows and
 * editItemRows clear.
 */
#include "keyloom/layout/KeyboardLayout.h"

#include <cmath>

namespace keyloom {

namespace {

const KeyboardLayoutItem* firstItem(const KeyboardLayoutItemRows& rows) {
  for (const auto& row : rows) {
    if (!row.empty()) return &row.front();
  }
  return nullptr;
}

}  // namespace

KeyboardLayout::KeyboardLayout(KeyboardLayoutItemRows itemRows, std::optional<double> idealItemHeight,
                               std::optional<platform::EdgeInsets> idealItemInsets)
    : itemRows_(std::move(itemRows)) {
  const KeyboardLayoutItem* first = firstItem(itemRows_);
  // `first` is null only when there are no rows or every row is empty.
  idealItemHeight_ = idealItemHeight.value_or(first ? first->size.height : 0);
  idealItemInsets_ = idealItemInsets.value_or(first ? first->insets : platform::EdgeInsets());
}

void KeyboardLayout::setItemRows(KeyboardLayoutItemRows itemRows) {
  itemRows_ = std::move(itemRows);
  widthCache_.clear();
}

void KeyboardLayout::editItemRows(const std::function<void(KeyboardLayoutItemRows&)>& edit) {
  // The cache is cleared before the edit runs, so no width from the old rows survives even if the
  // edit throws partway.
  widthCache_.clear();
  edit(itemRows_);
}

// The size is cast to int before subtracting, so an empty layout gives −1 instead of wrapping
// around.
int KeyboardLayout::bottomRowIndex() const { return static_cast<int>(itemRows_.size()) - 1; }

std::vector<KeyboardLayoutItem> KeyboardLayout::bottomRowSystemItems() const {
  std::vector<KeyboardLayoutItem> items;
  if (itemRows_.empty()) return items;
  for (const auto& item : itemRows_.back()) {
    if (item.action.isSystemAction()) items.push_back(item);
  }
  return items;
}

bool KeyboardLayout::hasKeyboardSwitcher(const KeyboardType& /*type*/) const {
  if (itemRows_.empty()) return false;
  const auto emojis = KeyboardAction::keyboardType(KeyboardType::emojis());
  for (const auto& item : itemRows_.back()) {
    if (item.action == emojis) return true;
  }
  return false;
}

std::optional<KeyboardLayoutItem> KeyboardLayout::tryCreateBottomRowItem(const KeyboardAction& action) const {
  if (itemRows_.empty()) return std::nullopt;
  for (const auto& item : itemRows_.back()) {
    // The new key copies the size and insets of the first system key only.
    if (item.action.isSystemAction()) return KeyboardLayoutItem{action, item.size, item.insets};
  }
  return std::nullopt;
}

// For example, at 400 points a row with a 40-point key, a 0.1 percentage key and two input keys
// has fixed = 80 and units = 2, giving 160. A row of three input keys gives 133.3, the narrower,
// so that is returned.
double KeyboardLayout::inputWidth(double totalWidth) const {
  // NaN has no place in an ordered map; it is computed every time.
  const bool cacheable = !std::isnan(totalWidth);
  if (cacheable) {
    if (auto it = widthCache_.find(totalWidth); it != widthCache_.end()) return it->second;
  }
  namespace width = keyboard_layout_item_width;
  std::optional<double> smallest;
  for (const auto& row : itemRows_) {
    bool hasInput = false;
    double fixed = 0;
    double units = 0;
    for (const auto& item : row) {
      const auto& w = item.size.width;
      // A width that is not a finite number lets its key stretch, as one
      // that leaves it no room does: it takes no part here.
      const auto finite = [](double value) { return std::isfinite(value) ? value : 0; };
      if (auto p = w.get<width::Percentage>()) fixed += finite(p->fraction) * totalWidth;
      if (auto p = w.get<width::Points>()) fixed += finite(p->width);
      if (auto p = w.get<width::InputPercentage>()) units += finite(p->fraction);
      if (w.is<width::Input>()) {
        units += 1;
        hasInput = true;
      }
    }
    // A row whose input keys share no room gives no width.
    if (!hasInput || !(units > 0)) continue;
    // The candidate is not clamped, so fixed keys wider than totalWidth give a negative width.
    const double candidate = (totalWidth - fixed) / units;
    if (!smallest || candidate < *smallest) smallest = candidate;
  }
  // This is 0 when no row qualified.
  const double result = smallest.value_or(0);
  // Infinite widths are cached too; only NaN is left out.
  if (cacheable) widthCache_[totalWidth] = result;
  return result;
}

}  // namespace keyloom
