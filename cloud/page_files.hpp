#pragma once

#include <map>
#include <string_view>

namespace cloud {

/// The style sheet, pictures and licence texts of the support pages, by file name.
const std::map<std::string_view, std::string_view>& PageFiles();

}  // namespace cloud
