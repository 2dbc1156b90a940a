find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)

pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image libcurl)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi libunibreak fontconfig)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Collision REQUIRED IMPORTED_TARGET bullet)

# Recast ships neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Navigation INTERFACE IMPORTED)
target_include_directories(Navigation INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Navigation INTERFACE Recast Detour DetourCrowd)

set(ENGINE_LIBRARIES
    PkgConfig::Platform PkgConfig::Graphics PkgConfig::Text PkgConfig::Sound PkgConfig::Collision Navigation
    Threads::Threads ${CMAKE_DL_LIBS})

# Vectors start as zero and rotations as the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
