# The libraries of the web build, built by tools/web-setup.sh into one prefix
# (TW_WEB_PREFIX), in place of the desktop's packages, and the compiler flags
# every web object needs.
set(TW_WEB_PREFIX "" CACHE PATH "Where tools/web-setup.sh installed the web libraries")
if(NOT EXISTS "${TW_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "TW_WEB_PREFIX (${TW_WEB_PREFIX}) holds no web libraries: run tools/web-setup.sh")
endif()

# Coroutines hand over to each other by tail calls; clang 14 then also turns
# some ordinary calls into tail calls wrongly (a value read from a frame that
# is gone), so those are switched off. Save-file errors are exceptions.
add_compile_options(-fexceptions -mtail-call -fno-optimize-sibling-calls -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
# What the web toolchain's standard library lacks (<coroutine>, floating-point <charconv>).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")

add_library(tw_web_sdl INTERFACE)
target_include_directories(tw_web_sdl INTERFACE "${TW_WEB_PREFIX}/include/SDL2" "${TW_WEB_PREFIX}/include")
foreach(lib SDL2_ttf SDL2_image freetype SDL2)
  target_link_libraries(tw_web_sdl INTERFACE "${TW_WEB_PREFIX}/lib/lib${lib}.a")
endforeach()
add_library(PkgConfig::SDL2 ALIAS tw_web_sdl)

add_library(tw_web_pugixml INTERFACE)
target_include_directories(tw_web_pugixml INTERFACE "${TW_WEB_PREFIX}/include")
target_link_libraries(tw_web_pugixml INTERFACE "${TW_WEB_PREFIX}/lib/libpugixml.a")
add_library(pugixml::pugixml ALIAS tw_web_pugixml)
