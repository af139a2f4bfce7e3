#pragma once

#include <cstdint>

namespace engine {

/// A number greater than any given before. Strings, variables and the language stamp themselves
/// with it when they change, so a label can tell that it is out of date without listening to them.
uint64_t NextTextRevision();

/// The stamp of the last change of language or of the global variables, which concerns every text.
uint64_t SharedTextRevision();
void MarkAllTextsChanged();

}  // namespace engine
