# Settings of the build. The game reads them through core/build_settings.hpp.

set(CLAYDELVER_SAVE_PASSWORD "fenwisp" CACHE STRING
    "Password of the save cipher; a build with another one cannot read existing saves")
set(CLAYDELVER_SAVE_SALT "kelbun3857" CACHE STRING "Salt of the save cipher")

set(CLAYDELVER_ADS_GAME_ID "" CACHE STRING "The game's identifier at the ad service")
set(CLAYDELVER_IOS_STORE_URL "" CACHE STRING "Store page named in shared texts")
set(CLAYDELVER_ANDROID_STORE_URL "" CACHE STRING "Store page named in shared texts")
set(CLAYDELVER_SOCIAL_URL "" CACHE STRING "The game's social-media page")
set(CLAYDELVER_REPORT_FORM_URL "" CACHE STRING "Error-report form")
set(CLAYDELVER_REPORT_FORM_URL_JA "" CACHE STRING "Error-report form in Japanese")
set(CLAYDELVER_CLOUD_ADDRESS "http://127.0.0.1:8473" CACHE STRING
    "The server that moves saves between devices: https, or http to this machine")
set(CLAYDELVER_SUPPORT_PAGES_ADDRESS "${CLAYDELVER_CLOUD_ADDRESS}" CACHE STRING
    "The server whose support pages the links open where their own address is empty; empty for none")
set(CLAYDELVER_SEND_FORM_ADDRESS "${CLAYDELVER_CLOUD_ADDRESS}/form" CACHE STRING
    "Where the hidden form posts a save for support")

configure_file(src/core/build_settings.cpp.in build_settings.cpp @ONLY)
target_sources(foundation PRIVATE ${CMAKE_BINARY_DIR}/build_settings.cpp)

set_source_files_properties(src/engine/services/device.cpp PROPERTIES
                            COMPILE_DEFINITIONS APPLICATION_VERSION="${PROJECT_VERSION}")
