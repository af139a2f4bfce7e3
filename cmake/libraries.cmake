find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
                  sdl2 libpng libzstd freetype2 libunibreak openal vorbisfile box2d libcrypto libcurl
                  simdjson)

# All targets share one precompiled header, so a library must not bring flags of its own.
set_property(TARGET PkgConfig::PLATFORM PROPERTY INTERFACE_COMPILE_OPTIONS "")
