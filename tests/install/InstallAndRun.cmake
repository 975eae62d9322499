# Installs the game as a user would, into a fresh prefix and from the Debian
# package, and plays a battle with each copy from another folder: the
# installed programs find their assets from their own place, never from the
# source tree or the build folder.
#   -DBUILD=<build folder> -DSCRIPT=<a battle script> -DWORK=<scratch folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/elsewhere")

function(run_checked what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${WORK}/elsewhere"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status})\n--- stdout\n${out}\n--- stderr\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

# Played from the installed copy, moved away from where it was installed.
run_checked("cmake --install" ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${WORK}/prefix")
file(RENAME "${WORK}/prefix" "${WORK}/moved")
run_checked("the installed game" "${WORK}/moved/bin/tankwaves" --headless --seed 1 --data-dir "${WORK}/data-1" --script "${SCRIPT}")
run_checked("the installed checker" "${WORK}/moved/bin/tankwaves-check-data")
if(NOT last_output MATCHES "^tables sound in ")
  message(FATAL_ERROR "the installed checker did not check the installed tables:\n${last_output}")
endif()
if(EXISTS "${WORK}/moved/share/tankwaves/Config/cn/BALANCE.md")
  message(FATAL_ERROR "the balance notes were installed with the tables")
endif()

# Played from the package's files, unpacked into a scratch root.
run_checked("cpack" ${CMAKE_COMMAND} -E chdir "${BUILD}" cpack -G DEB -B "${WORK}/package")
file(GLOB debs "${WORK}/package/tankwaves_*_amd64.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages named tankwaves_VERSION_amd64.deb: ${debs}")
endif()
run_checked("dpkg -x" dpkg-deb -x ${debs} "${WORK}/root")
foreach(file usr/bin/tankwaves usr/bin/tankwaves-balance usr/bin/tankwaves-check-data
             usr/share/applications/tankwaves.desktop usr/share/icons/hicolor/scalable/apps/tankwaves.svg
             usr/share/tankwaves/Config/cn/Levels.xml)
  if(NOT EXISTS "${WORK}/root/${file}")
    message(FATAL_ERROR "the package has no ${file}")
  endif()
endforeach()
run_checked("the packaged game" "${WORK}/root/usr/bin/tankwaves" --headless --seed 1 --data-dir "${WORK}/data-2" --script "${SCRIPT}")
run_checked("the packaged game's version" "${WORK}/root/usr/bin/tankwaves" --version)
if(NOT last_output MATCHES "^tankwaves [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "--version printed: ${last_output}")
endif()
