#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "keyloom/layout/EnglishInputSetProvider.h"
#include "keyloom/layout/InputSetProvider.h"
#include "keyloom/state/DeviceType.h"

namespace zandorelle {

// The letters of the selected font (KeyboardSelection::fontIndex), built again
// when the font chosen, the device or the table changes, so the keys follow
// the last font chosen; the numeric and symbolic keyboards stay the English
// ones ("$" and "£").
class MyInputSetProvider : public keyloom::InputSetProvider {
 public:
  // The rows of one font: first row lower and upper case, second row lower
  // and upper case, third row on a phone lower and upper case, third row on a
  // pad lower and upper case (the pad rows end with a plain comma and full stop).
  using FontRows = std::array<std::string, 8>;
  using FontTable = std::vector<FontRows>;

  MyInputSetProvider();

  // Every letter of the QWERTY rows styled by each font of unicode_font.
  static const FontTable& standardFontTable();

  const keyloom::EnglishInputSetProvider& baseProvider() const { return baseProvider_; }

  const FontTable& f() const { return f_; }
  void setF(FontTable table) {
    f_ = std::move(table);
    made_.reset();
  }

  // A font index without an entry in the table gives the plain letters, so a
  // stray index never leaves the keyboard without keys.
  keyloom::AlphabeticInputSet alphabeticInputSet() const override;
  keyloom::NumericInputSet numericInputSet() const override { return baseProvider_.numericInputSet(); }
  keyloom::SymbolicInputSet symbolicInputSet() const override { return baseProvider_.symbolicInputSet(); }

 private:
  // Splitting a font's rows into keys costs more than a key press: the set
  // last made is kept with what it was made from.
  struct MadeSet {
    int font = 0;
    keyloom::DeviceType device = keyloom::DeviceType::phone;
    keyloom::AlphabeticInputSet set;
  };

  keyloom::EnglishInputSetProvider baseProvider_;
  FontTable f_;
  mutable std::optional<MadeSet> made_;
};

}  // namespace zandorelle
