# The web build's own tests, besides the scripts and the replay that run
# against the node runner: the page played in headless Chromium, and games
# that must play alike in the desktop build and the web build.
add_test(NAME browser.phone
  COMMAND node "${CMAKE_SOURCE_DIR}/web/browser-test.mjs" "${CMAKE_BINARY_DIR}/page" "${CMAKE_BINARY_DIR}/tests/browser")
set_tests_properties(browser.phone PROPERTIES TIMEOUT 900)
# The page as an app in the other engines: WebKitGTK (every iPhone browser's
# engine) and Firefox ESR.
foreach(engine webkit firefox)
  add_test(NAME browser.${engine}
    COMMAND node "${CMAKE_SOURCE_DIR}/web/browser-test.mjs" "${CMAKE_BINARY_DIR}/page" "${CMAKE_BINARY_DIR}/tests/browser-${engine}"
            ${engine})
  set_tests_properties(browser.${engine} PROPERTIES TIMEOUT 600)
endforeach()

set(TW_DESKTOP_BUILD "" CACHE PATH "The desktop build folder, whose tankwaves the web build must play alike")
add_test(NAME replay.across_builds
  COMMAND ${CMAKE_COMMAND} -DDESKTOP=${TW_DESKTOP_BUILD}/tankwaves -DWEB=${CMAKE_BINARY_DIR}/tankwaves
          -DSOURCE=${CMAKE_SOURCE_DIR}/tests/replay -DWORK=${CMAKE_BINARY_DIR}/tests/across-builds
          -P "${CMAKE_SOURCE_DIR}/web/AcrossBuilds.cmake")
set_tests_properties(replay.across_builds PROPERTIES TIMEOUT 600)
