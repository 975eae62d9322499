# Runs one headless script in a fresh data folder. A script's first lines may
# say what it expects of the runner:
#   #! exit N        the exit status it must end with (default 0)
#   #! args ...      extra options for tankwaves
#   #! seed-data DIR copy tests/scripts/DIR into the data folder first
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
file(STRINGS "${SCRIPT}" header REGEX "^#!")
set(expected_exit 0)
set(extra_args)
get_filename_component(script_dir "${SCRIPT}" DIRECTORY)
foreach(line ${header})
  if(line MATCHES "^#! exit ([0-9]+)")
    set(expected_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^#! args (.*)$")
    separate_arguments(more UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND extra_args ${more})
  elseif(line MATCHES "^#! seed-data (.*)$")
    file(COPY "${script_dir}/${CMAKE_MATCH_1}/" DESTINATION "${WORK}/data")
  endif()
endforeach()
execute_process(
  COMMAND "${TANKWAVES}" --headless --script "${SCRIPT}" --data-dir "${WORK}/data" --seed 1 ${extra_args}
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status EQUAL expected_exit)
  message(FATAL_ERROR "${SCRIPT} ended with ${status}, expected ${expected_exit}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
