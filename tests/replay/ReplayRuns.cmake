# What the replay tests share: running the game for its state dumps, and the
# options a recording names on its first line.

# Runs the command; fails unless it ends with 0; `out` gets its dumps, in order.
function(run out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} ended with ${status}\n${text}")
  endif()
  string(REGEX MATCHALL "{\"frame\"[^\n]*" dumps "${text}")
  set(${out} "${dumps}" PARENT_SCOPE)
endfunction()

function(replay_args recording out)
  file(STRINGS "${recording}" header REGEX "^#! args ")
  string(REGEX REPLACE "^#! args " "" args "${header}")
  separate_arguments(args UNIX_COMMAND "${args}")
  set(${out} "${args}" PARENT_SCOPE)
endfunction()

# Fails with `message` unless the two dumps are the same.
function(expect_same message expected actual)
  if(NOT expected STREQUAL actual)
    message(FATAL_ERROR "${message}\n--- expected\n${expected}\n--- got\n${actual}")
  endif()
endfunction()

# Fails with `message` unless `text` holds `part`.
function(expect_holds message text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${message}:\n${text}")
  endif()
endfunction()
