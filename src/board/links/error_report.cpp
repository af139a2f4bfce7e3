/*
 * Collects device details and stored error logs, then turns them into a link that opens a form
 * already filled in.
 */
#include "board/links/error_report.hpp"

#include <fmt/format.h>

#include "core/util/value_ext.hpp"
#include "engine/services/device.hpp"
#include "engine/storage/preferences.hpp"
#include "state/startup/get_warning.hpp"

namespace game {

ErrorReport ErrorReport::Collect() {
  return {.operatingSystem = Device::OperatingSystem(),
          .deviceModel = Device::Model(),
          .deviceName = Device::Name(),
          .version = Device::ApplicationVersion(),
          .systemLanguage = Device::SystemLanguage(),
          .previousErrors = Preferences::GetString(getWarning::PreErrorKey),
          .currentErrors = Preferences::GetString(getWarning::NowErrorKey)};
}

// `form` goes in unescaped and gets its own "?", so it must not carry a query yet. Model "A" and
// name "B" share one field: "M:A::N:B" in Japanese, "A::N:B" otherwise. Each report value is
// escaped, so an "&" in a log cannot end its field.
std::string ErrorReport::Address(std::string_view form, bool japanese) const {
  if (form.empty()) return {};
  const auto escape = StringExt::EscapeForUrl;
  return fmt::format(
      "{}?usp=pp_url&entry.1116410517={}&entry.994006947={}{}::N:{}&entry.1358638883={}"
      "&entry.890803811={}&entry.358108659={}&entry.1086117849={}",
      form, escape(operatingSystem), japanese ? "M:" : "", escape(deviceModel), escape(deviceName),
      escape(version), escape(systemLanguage), escape(previousErrors), escape(currentErrors));
}

}  // namespace game
