#pragma once

#include "keyloom/state/KeyboardType.h"
#include "platform/input/InputTraits.h"
#include "platform/input/TextDocumentProxy.h"

namespace keyloom {

// Whether word suggestions are wanted, asked of the keyboard's own type and of
// the host field's platform keyboard type. The context wants them only when
// both do.
inline bool prefersAutocomplete(const KeyboardType& type) { return type.prefersAutocomplete(); }
// False for the number, phone, e-mail, URL and web-search pads; true for the
// text kinds and for kinds newer than this list.
bool prefersAutocomplete(platform::KeyboardType type);
// What the context publishes: the keyboard type's answer, and the field's
// when the proxy reports a platform keyboard type (one that reports none, or
// no proxy, counts as wanting them).
bool prefersAutocomplete(const KeyboardType& type, const platform::TextDocumentProxy* proxy);

}  // namespace keyloom
