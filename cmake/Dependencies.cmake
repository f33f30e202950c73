find_package(PkgConfig REQUIRED)
find_package(Boost REQUIRED)

# Only the platform layer includes these.
pkg_check_modules(BackEnds REQUIRED IMPORTED_TARGET sdl2 SDL2_image x11 epoxy sndfile libzip)
# The pkg-config files of these two name folders that do not exist.
find_library(SQUISH squish REQUIRED)
find_library(SIMPLEINI simpleini REQUIRED)

# The C++ build of Lua unwinds with exceptions, so destructors run across a script error.
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET lua5.1-c++ theoradec ogg tinyxml expat)
