# Runs COMMAND (a list) and requires exit status STATUS and a standard error
# that matches ERROR_REGEX. With KEEP_FILE, that file is first written with
# KEEP_TEXT and must still hold it afterwards.
if(KEEP_FILE)
  file(WRITE "${KEEP_FILE}" "${KEEP_TEXT}")
endif()
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, not ${STATUS}; standard error:\n${err}")
endif()
if(NOT err MATCHES "${ERROR_REGEX}")
  message(FATAL_ERROR "standard error does not match \"${ERROR_REGEX}\":\n${err}")
endif()
if(KEEP_FILE)
  file(READ "${KEEP_FILE}" kept)
  if(NOT kept STREQUAL KEEP_TEXT)
    message(FATAL_ERROR "${KEEP_FILE} was written over:\n${kept}")
  endif()
endif()
