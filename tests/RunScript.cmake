# Runs one headless script in a fresh data folder. A script's first lines may
# say what it expects of the runner:
#   #! exit N              the exit status it must end with (default 0)
#   #! args ...            extra options for tankwaves
#   #! sizes WxH ...       run once at each screen size, each in a fresh folder
#   #! seed-data DIR       copy tests/scripts/DIR into the data folder first
#   #! file-contains F T   afterwards, data-folder file F must contain the text T
#   #! assets DIR          read the tables from tests/scripts/DIR (the folder holding Config/)
file(STRINGS "${SCRIPT}" header REGEX "^#!")
set(expected_exit 0)
set(extra_args)
set(sizes default)
set(seed_dirs)
set(file_checks)
get_filename_component(script_dir "${SCRIPT}" DIRECTORY)
foreach(line ${header})
  if(line MATCHES "^#! exit ([0-9]+)")
    set(expected_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^#! args (.*)$")
    separate_arguments(more UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND extra_args ${more})
  elseif(line MATCHES "^#! sizes (.*)$")
    separate_arguments(sizes UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^#! seed-data (.*)$")
    list(APPEND seed_dirs "${script_dir}/${CMAKE_MATCH_1}")
  elseif(line MATCHES "^#! assets (.*)$")
    list(APPEND extra_args --assets "${script_dir}/${CMAKE_MATCH_1}")
  elseif(line MATCHES "^#! file-contains ([^ ]+) (.*)$")
    list(APPEND file_checks "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
  endif()
endforeach()

foreach(size ${sizes})
  set(run "${WORK}/${size}")
  file(REMOVE_RECURSE "${run}")
  file(MAKE_DIRECTORY "${run}/data")
  foreach(dir ${seed_dirs})
    file(COPY "${dir}/" DESTINATION "${run}/data")
  endforeach()
  set(size_args)
  if(NOT size STREQUAL "default")
    set(size_args --size ${size})
  endif()
  execute_process(
    COMMAND "${TANKWAVES}" --headless --script "${SCRIPT}" --data-dir "${run}/data" --seed 1 ${size_args} ${extra_args}
    WORKING_DIRECTORY "${run}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT status EQUAL expected_exit)
    message(FATAL_ERROR "${SCRIPT} (${size}) ended with ${status}, expected ${expected_exit}\n--- stdout\n${out}\n--- stderr\n${err}")
  endif()
  foreach(check ${file_checks})
    string(REPLACE "|" ";" fields "${check}")
    list(GET fields 0 name)
    list(GET fields 1 text)
    file(READ "${run}/data/${name}" content)
    string(FIND "${content}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${SCRIPT}: ${name} does not contain ${text}\n--- ${name}\n${content}")
    endif()
  endforeach()
endforeach()
