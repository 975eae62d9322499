# Plays one script twice with the same seed, each in a fresh data folder, and
# fails unless both runs print exactly the same.
foreach(run a b)
  file(REMOVE_RECURSE "${WORK}/${run}")
  file(MAKE_DIRECTORY "${WORK}/${run}")
  execute_process(
    COMMAND "${TANKWAVES}" --headless --script "${SCRIPT}" --data-dir "${WORK}/${run}" --seed 5 ${ARGS}
    RESULT_VARIABLE status_${run}
    OUTPUT_VARIABLE out_${run}
    ERROR_QUIET)
  if(NOT status_${run} EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} ended with ${status_${run}}\n${out_${run}}")
  endif()
endforeach()
if(NOT out_a STREQUAL out_b)
  file(WRITE "${WORK}/a.out" "${out_a}")
  file(WRITE "${WORK}/b.out" "${out_b}")
  message(FATAL_ERROR "two runs with one seed differ: compare ${WORK}/a.out and ${WORK}/b.out")
endif()
string(FIND "${out_a}" "\"state\":\"run\"" battle)
if(battle EQUAL -1)
  message(FATAL_ERROR "the runs never reached a battle:\n${out_a}")
endif()
