# Runs COMMAND (a list) and requires exit status STATUS and a standard error
# that matches ERROR_REGEX.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, not ${STATUS}; standard error:\n${err}")
endif()
if(NOT err MATCHES "${ERROR_REGEX}")
  message(FATAL_ERROR "standard error does not match \"${ERROR_REGEX}\":\n${err}")
endif()
