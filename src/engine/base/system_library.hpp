#pragma once

#include <stdexcept>
#include <string>
#include <utility>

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

  /// Opens the library and fills `Functions`, a struct of its function pointers, through
  /// `findAll(library, functions)`, which calls `Find` for each. When the library cannot be opened
  /// or lacks one of them, throws what `error(reason)` makes of the reason.
  template <class Functions, class FindAll, class MakeError>
  static Functions Load(const char* fileName, std::string description, FindAll findAll,
                        MakeError error) {
    try {
      const SystemLibrary library(fileName, std::move(description));
      Functions functions{};
      findAll(library, functions);
      return functions;
    } catch (const LibraryError& failure) {
      throw error(failure.what());
    }
  }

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
