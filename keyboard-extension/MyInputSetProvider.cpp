/*
 * Builds the alphabetic keyboard layout for the selected font and device. A static table of styled
 * key rows per font is built once; alphabeticInputSet picks that font's rows, or the plain rows
 * for an unknown index, and caches the last set it made.
 */
#include "keyboard-extension/MyInputSetProvider.h"

#include "keyboard-extension/KeyboardSelection.h"
#include "keyboard-extension/UnicodeFont.h"
#include "keyloom/state/DeviceType.h"

namespace zandorelle {
namespace {

// Pairs of lowercase then uppercase rows; the last two are the bottom row with comma and period,
// handed with the device to inputSetRow.
const MyInputSetProvider::FontRows plainRows{"qwertyuiop", "QWERTYUIOP", "asdfghjkl", "ASDFGHJKL",
                                             "zxcvbnm",    "ZXCVBNM",    "zxcvbnm,.", "ZXCVBNM,."};

}  // namespace

MyInputSetProvider::MyInputSetProvider()
    : baseProvider_(keyloom::AlphabeticInputSet::english(), "$", "£"), f_(standardFontTable()) {}

const MyInputSetProvider::FontTable& MyInputSetProvider::standardFontTable() {
  // The lambda runs only on first call; later calls return the same table.
  static const FontTable table = [] {
    FontTable built;
    for (int font = 0; font < unicode_font::count; ++font) {
      FontRows rows;
      for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = unicode_font::styledText(font, plainRows[i]);
      built.push_back(std::move(rows));
    }
    return built;
  }();
  return table;
}

keyloom::AlphabeticInputSet MyInputSetProvider::alphabeticInputSet() const {
  const int font = KeyboardSelection::fontIndex();
  const keyloom::DeviceType device = keyloom::currentDeviceType();
  // Reuses the cached set only when both font and device match.
  if (made_ && made_->font == font && made_->device == device) return made_->set;
  // A negative index or one past the table, such as -1, falls back to plainRows.
  const bool known = font >= 0 && static_cast<std::size_t>(font) < f_.size();
  const FontRows& s = known ? f_[static_cast<std::size_t>(font)] : plainRows;
  made_ = MadeSet{font, device,
                  keyloom::AlphabeticInputSet{{
                      keyloom::inputSetRow(s[0], s[1]),
                      keyloom::inputSetRow(s[2], s[3]),
                      keyloom::inputSetRow(s[4], s[5], s[6], s[7], device),
                  }}};
  return made_->set;
}

}  // namespace zandorelle
