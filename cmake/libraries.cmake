find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
                  sdl2 libpng libzstd freetype2 libunibreak vorbisfile box2d simdjson)
# Only their headers: the engine opens these libraries where they are first used
# (engine/services/, engine/storage/cipher.cpp).
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(CRYPTO REQUIRED libcrypto)

# All targets share one precompiled header, so a library must not bring flags of its own.
set_property(TARGET PkgConfig::PLATFORM PROPERTY INTERFACE_COMPILE_OPTIONS "")
