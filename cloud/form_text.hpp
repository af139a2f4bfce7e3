#pragma once

#include <map>
#include <string>
#include <string_view>

namespace cloud {

/// The fields of a URL-encoded web form. Of two fields with one name, the first counts.
std::map<std::string, std::string> ParseFormText(std::string_view text);

/// Undoes percent-encoding, and turns '+' into a space. A broken escape stays as it is.
std::string DecodeFormValue(std::string_view text);

}  // namespace cloud
