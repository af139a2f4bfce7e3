find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
                  sdl2 libpng libzstd freetype2 libunibreak vorbisfile box2d libcrypto
                  simdjson)
# Only its headers: the engine opens the library where it is first used (engine/services/).
pkg_check_modules(CURL REQUIRED libcurl)

# All targets share one precompiled header, so a library must not bring flags of its own.
set_property(TARGET PkgConfig::PLATFORM PROPERTY INTERFACE_COMPILE_OPTIONS "")
