#pragma once

#include <string>

namespace engine {

/// Writes `<family>.png` into `folder` for each family of the art: all its sprites, with their
/// names. It uses a test host of its own, so no other may exist.
void SaveContactSheets(const std::string& folder);

}  // namespace engine
