# What `cmake --install` puts where, and the Debian package made of it
# (./play.sh --package, or `cpack -G DEB` in the build folder).
include(GNUInstallDirs)

install(TARGETS tankwaves tankwaves-balance tankwaves-check-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION ${CMAKE_INSTALL_DATADIR}/tankwaves
        FILES_MATCHING PATTERN "*.xml" PATTERN "*.txt")  # the tables and the texts, not their balance notes
install(FILES "${CMAKE_SOURCE_DIR}/dist/tankwaves.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${CMAKE_SOURCE_DIR}/dist/tankwaves.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tankwaves)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "The Tank Waves developers <tankwaves@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tankwaves_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.18), libsdl2-ttf-2.0-0, libsdl2-image-2.0-0, libpugixml1v5, libstdc++6 (>= 12), libc6 (>= 2.34), fonts-dejavu-core, fonts-wqy-microhei")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Drive a tank with an on-screen stick while its turret aims and fires by itself;\ndestroyed enemies drop gold, repair boxes and power-ups; gold buys upgrades\nand props. Eight levels of three battles each.")
include(CPack)
