# The page as an app a phone can install and play without a network: its
# manifest and icons (drawn from dist/tankwaves.svg), and a service worker
# that lists every file of the page with a hash of its content.
find_program(TW_RSVG_CONVERT rsvg-convert REQUIRED)  # Debian's librsvg2-bin
set(TW_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set(TW_ICON "${CMAKE_SOURCE_DIR}/dist/tankwaves.svg")
configure_file("${CMAKE_SOURCE_DIR}/web/manifest.webmanifest" "${TW_PAGE_DIR}/manifest.webmanifest" COPYONLY)
configure_file("${TW_ICON}" "${TW_PAGE_DIR}/icon.svg" COPYONLY)

set(TW_PAGE_ICONS)
# name, then rsvg-convert's options
function(tw_page_icon name)
  add_custom_command(OUTPUT "${TW_PAGE_DIR}/${name}"
    COMMAND "${TW_RSVG_CONVERT}" ${ARGN} -o "${TW_PAGE_DIR}/${name}" "${TW_ICON}"
    DEPENDS "${TW_ICON}" VERBATIM)
  set(TW_PAGE_ICONS ${TW_PAGE_ICONS} "${TW_PAGE_DIR}/${name}" PARENT_SCOPE)
endfunction()
tw_page_icon(icon-32.png -w 32 -h 32)
tw_page_icon(icon-192.png -w 192 -h 192)
tw_page_icon(icon-512.png -w 512 -h 512)
# A maskable icon is cut to the launcher's shape: the picture keeps to the
# middle 70 %, on the sand of its own tile.
tw_page_icon(icon-maskable-512.png -w 358 -h 358 --page-width 512 --page-height 512 --left 77 --top 77 -b "#d8a85c")
# The home screen of a phone that fills the corners itself wants no transparency.
tw_page_icon(apple-touch-icon.png -w 180 -h 180 -b "#1b2330")
add_custom_target(tankwaves-page-icons DEPENDS ${TW_PAGE_ICONS})
add_dependencies(tankwaves-page tankwaves-page-icons)

# Once the page is linked: its files' sizes go into the page (the loading bar)
# and their hashes into the service worker.
add_custom_command(TARGET tankwaves-page POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE=${TW_PAGE_DIR} -DWORKER=${CMAKE_SOURCE_DIR}/web/service-worker.js
          -P "${CMAKE_SOURCE_DIR}/web/PageFiles.cmake"
  VERBATIM)
set_property(TARGET tankwaves-page APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/web/service-worker.js" "${CMAKE_SOURCE_DIR}/web/PageFiles.cmake"
  "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest" "${TW_ICON}")
