#pragma once

#include <string_view>

/// Values chosen when the game is built: see cmake/settings.cmake.
namespace game::build_settings {

/// Never log or show these two.
extern const std::string_view kSavePassword;
extern const std::string_view kSaveSalt;

extern const std::string_view kCloudAddress;
extern const std::string_view kSendFormAddress;
/// The server's support pages, which the links open where no address of their own is set. Empty
/// for none.
extern const std::string_view kSupportPagesAddress;

/// These are empty unless the publisher sets them.
extern const std::string_view kAdsGameId;
extern const std::string_view kIosStoreUrl;
extern const std::string_view kAndroidStoreUrl;
extern const std::string_view kSocialUrl;
extern const std::string_view kReportFormUrl;
extern const std::string_view kReportFormUrlJapanese;

}  // namespace game::build_settings
