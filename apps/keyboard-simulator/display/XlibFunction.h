#pragma once

#include <dlfcn.h>

namespace keyboard_simulator {

// An Xlib function, from the library SDL loaded: the simulator links no Xlib
// of its own, so that a run without a window maps none. Null where the
// library is not loaded or lacks the function. `Declared` is the function
// as Xlib's headers declare it.
template <auto Declared>
auto xlibFunction(const char* name) {
  using Function = decltype(Declared);
  static const Function function = [name] {
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    // SDL holds the library open: the function stays valid.
    Function found = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    if (library) dlclose(library);
    return found;
  }();
  return function;
}

}  // namespace keyboard_simulator
