/*
 * Opens a shared library through the dynamic loader and looks up its symbols, turning a failure of
 * either into a LibraryError.
 */
#include "engine/base/system_library.hpp"

#include <dlfcn.h>

namespace engine {

SystemLibrary::SystemLibrary(const char* fileName, std::string description)
    : description_(std::move(description)), handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
  // Reads the member, as the parameter of the same name has been moved from.
  if (!handle_) throw LibraryError(description_ + " cannot be opened: " + dlerror());
}

void* SystemLibrary::Address(const char* name) const {
  void* address = dlsym(handle_, name);
  if (!address) throw LibraryError(description_ + " lacks " + name);
  return address;
}

}  // namespace engine
