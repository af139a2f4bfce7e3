#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class LibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A library of the system, opened where it is first used rather than at start. It is never
/// closed: once opened, it stays for the rest of the process.
class SystemLibrary {
 public:
  /// `fileName` is the loader's name; `description` names it in errors ("The network library").
  /// Throws LibraryError when it cannot be opened.
  SystemLibrary(const char* fileName, std::string description);

  /// Throws LibraryError when the library lacks it.
  template <class Function>
  void Find(const char* name, Function& function) const {
    function = reinterpret_cast<Function>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  std::string description_;
  void* handle_;
};

}  // namespace engine
