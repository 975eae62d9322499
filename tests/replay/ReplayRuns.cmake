# Helpers of the replay tests.

# Runs the command, fails the test unless it ends with 0, and sets `out` to
# the dump lines it printed.
function(run out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} ended with ${status}\n${text}")
  endif()
  string(REGEX MATCHALL "{\"frame\"[^\n]*" dumps "${text}")
  set(${out} "${dumps}" PARENT_SCOPE)
endfunction()

# The options a recording says it replays with (its "#! args" line).
function(replay_args recording out)
  file(STRINGS "${recording}" header REGEX "^#! args ")
  string(REGEX REPLACE "^#! args " "" args "${header}")
  separate_arguments(args UNIX_COMMAND "${args}")
  set(${out} "${args}" PARENT_SCOPE)
endfunction()
