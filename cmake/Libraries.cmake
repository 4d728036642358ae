# Third-party libraries. scripts/packages names the Debian package of each.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(tsl-ordered-map REQUIRED)

# Seen only by the source files of the platform layer.
pkg_check_modules(System REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz fontconfig libunibreak libthai
                  lua5.4-c++ sqlite3 libmd uuid)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
