# Everything here is a Debian package named in packages.txt. RapidJSON, glm and CLI11 are headers only.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(codecs REQUIRED IMPORTED_TARGET libmd liblz4)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer egl glesv2 freetype2 raqm pugixml zlib libmd libcurl sqlite3 libsecret-1)
# Their feature macros add nothing here, and would rule out the precompiled header.
set_target_properties(PkgConfig::platform PROPERTIES INTERFACE_COMPILE_OPTIONS "")

find_library(BOX2D_LIBRARY box2d REQUIRED)
add_library(box2d UNKNOWN IMPORTED)
set_target_properties(box2d PROPERTIES IMPORTED_LOCATION ${BOX2D_LIBRARY})
