find_package(Boost 1.81 CONFIG REQUIRED COMPONENTS stacktrace_backtrace)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(tsl-ordered-map REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(sigc REQUIRED IMPORTED_TARGET sigc++-3.0)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf vorbisfile)
pkg_check_modules(lz4 REQUIRED IMPORTED_TARGET liblz4)
# The flags that SDL's own dependencies were built with would clash with the precompiled header.
set_property(TARGET PkgConfig::sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
