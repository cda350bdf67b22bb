# The browser build (emscripten; the web preset, driven by tools/web/build). The C libraries come
# from tools/web/deps, built once per machine into a cache outside the clone; their folder is
# GRINWICK_WEB_PREFIX. Each is given the target name the desktop build's pkg-config gives it, so
# the engine's libraries link the same names on both.
set(GRINWICK_WEB_PREFIX "/var/cache/grinwick-web/prefix" CACHE PATH "The web libraries' folder (tools/web/deps prints it)")
# The page itself: index.html, the program, its loader, the packed assets, the manifest and the
# service worker.
set(GRINWICK_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")
if(NOT GRINWICK_PREBAKED_ASSETS)
  message(FATAL_ERROR "The web build packs a native build's baked assets: set GRINWICK_PREBAKED_ASSETS (tools/web/build does)")
endif()
if(NOT EXISTS "${GRINWICK_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${GRINWICK_WEB_PREFIX}: run tools/web/deps first")
endif()

function(grinwick_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS;INCLUDES")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(paths "")
  foreach(lib IN LISTS arg_LIBS)
    list(APPEND paths "${GRINWICK_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  set(includes "")
  foreach(dir IN LISTS arg_INCLUDES)
    list(APPEND includes "${GRINWICK_WEB_PREFIX}/include/${dir}")
  endforeach()
  # As system headers: their own warnings are not ours to fix.
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${paths}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}" INTERFACE_INCLUDE_DIRECTORIES "${includes}")
endfunction()

grinwick_web_library(PkgConfig::SDL2 LIBS SDL2 INCLUDES SDL2)
grinwick_web_library(PkgConfig::SDL2_TTF LIBS SDL2_ttf freetype INCLUDES SDL2)
grinwick_web_library(PkgConfig::VORBISFILE LIBS vorbisfile vorbis ogg INCLUDES .)
grinwick_web_library(PkgConfig::SDL2_MIXER LIBS SDL2_mixer vorbisfile vorbis ogg INCLUDES SDL2)
grinwick_web_library(PkgConfig::STB LIBS stb INCLUDES stb)
grinwick_web_library(nlohmann_json::nlohmann_json INCLUDES .)
set(GRINWICK_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(GRINWICK_BUILD_BENCH OFF CACHE BOOL "" FORCE)
# Clang's -Wall warns of a member named like a base's virtual with other parameters; the components'
# Start(args) beside Component::Start() are meant so, and the desktop's gcc does not warn of it.
target_compile_options(grinwick_options INTERFACE -Wno-overloaded-virtual)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web-include)
# The game reports faults as exceptions and catches them (a damaged settings file, a bad channel
# line); emscripten's default would end the page at the first throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The native build bakes the assets; this build only packs them.
add_custom_target(assets)
