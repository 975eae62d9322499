# The web build: the game as a page (page/index.html with its .js, .wasm and
# .data) and the same game as a headless runner for node, which the test
# scripts and replays run against.

# The files the game reads, packed at the paths it reads them from: the web
# build knows where its assets are (a page has no program file to look beside).
target_compile_definitions(tw_platform PRIVATE TW_BUILT_IN_ASSETS="${TW_ASSETS_DIR}")
file(GLOB TW_WEB_TABLES CONFIGURE_DEPENDS "${TW_ASSETS_DIR}/Config/*.xml" "${TW_ASSETS_DIR}/Config/cn/*.xml")
file(GLOB TW_WEB_TEXTS CONFIGURE_DEPENDS "${TW_ASSETS_DIR}/Texts/*.txt")
# The Chinese font cut down to the glyphs the catalogues use (python3-fonttools).
add_custom_command(OUTPUT "${TW_CJK_FONT_FILE}"
  COMMAND /usr/bin/python3 -m fontTools.subset "${TW_CJK_FONT_SOURCE}" --font-number=0 --unicodes=U+0020-007E
          "--text-file=${TW_ASSETS_DIR}/Texts/Chinese.txt" --no-hinting "--output-file=${TW_CJK_FONT_FILE}"
  DEPENDS "${TW_ASSETS_DIR}/Texts/Chinese.txt" "${TW_CJK_FONT_SOURCE}" VERBATIM)
add_custom_target(tw_cjk_font DEPENDS "${TW_CJK_FONT_FILE}")
set(TW_WEB_PACKED ${TW_WEB_TABLES} ${TW_WEB_TEXTS} "${TW_FONT_FILE}" "${TW_CJK_FONT_FILE}")
set(TW_WEB_PACK_OPTIONS)
foreach(file ${TW_WEB_PACKED})
  list(APPEND TW_WEB_PACK_OPTIONS "SHELL:--preload-file ${file}@${file}")
endforeach()

add_executable(tankwaves-page ${TANKWAVES_SRC} "${CMAKE_SOURCE_DIR}/platform/web/WebPage.cpp")
add_dependencies(tankwaves-page tw_cjk_font)
target_compile_definitions(tankwaves-page PRIVATE TW_WEB_PAGE)
target_link_libraries(tankwaves-page PRIVATE tw_autopilot tw_platform_sdl)
set_target_properties(tankwaves-page PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                      RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/page")
target_link_options(tankwaves-page PRIVATE
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page.js"
  "@${CMAKE_SOURCE_DIR}/web/link-page.txt"
  -lidbfs.js
  ${TW_WEB_PACK_OPTIONS})
set_property(TARGET tankwaves-page APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/web/shell.html" "${CMAKE_SOURCE_DIR}/web/page.js" "${CMAKE_SOURCE_DIR}/web/link-page.txt"
  ${TW_WEB_PACKED})
include("${CMAKE_SOURCE_DIR}/web/AppPage.cmake")  # manifest, icons, service worker

# The headless runner on node, reading and writing the real files.
add_executable(tankwaves-node ${TANKWAVES_SRC})
add_dependencies(tankwaves-node tw_cjk_font)
target_link_libraries(tankwaves-node PRIVATE tw_autopilot tw_platform_sdl)
target_link_options(tankwaves-node PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/node-runner.js")
set_property(TARGET tankwaves-node APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/node-runner.js")
set_target_properties(tankwaves-node PROPERTIES SUFFIX ".js")
# The runner as the tests call it: a program that takes the game's options.
file(WRITE "${CMAKE_BINARY_DIR}/tankwaves"
     "#!/bin/sh\nexec node --no-experimental-fetch \"$(dirname \"$0\")/tankwaves-node.js\" \"$@\"\n")
file(CHMOD "${CMAKE_BINARY_DIR}/tankwaves" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)

enable_testing()
include("${CMAKE_SOURCE_DIR}/tests/ScriptTests.cmake")
tw_script_tests("${CMAKE_BINARY_DIR}/tankwaves" "${CMAKE_BINARY_DIR}/tests")
include("${CMAKE_SOURCE_DIR}/web/WebTests.cmake" OPTIONAL)
