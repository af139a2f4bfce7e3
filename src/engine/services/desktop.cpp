/*
 * Checks an address before the host's browser hook sees it; a refusal, an empty hook and a failing
 * hook all give false.
 */
#include "engine/services/desktop.hpp"

#include "engine/base/log.hpp"
#include "engine/services/url.hpp"

namespace engine {

bool OpenUrl(const std::string& url) {
  if (!Url::IsWeb(url)) {
    Log::Warning("Not opening \"" + url + "\": it is not a web address");
    return false;
  }
  const auto& open = Desktop::Current().openUrl;
  if (open && open(url)) return true;
  Log::Warning("No browser could be opened");
  return false;
}

}  // namespace engine
