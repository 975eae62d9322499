# Plays a game in a window (SDL's dummy drivers) with the autopilot while
# recording it, then runs the recording headless: both must end in the same
# state, dump for dump.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/window" "${WORK}/replay")
set(ENV{DISPLAY} ":replay")
set(ENV{SDL_VIDEODRIVER} "dummy")
set(ENV{SDL_AUDIODRIVER} "dummy")
execute_process(
  COMMAND "${TANKWAVES}" --autopilot --record "${WORK}/game.tw" --frames 600 --seed 11 --data-dir "${WORK}/window"
  RESULT_VARIABLE status OUTPUT_VARIABLE played ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the window run ended with ${status}\n${played}")
endif()
file(STRINGS "${WORK}/game.tw" header REGEX "^#! args ")
string(REGEX REPLACE "^#! args " "" args "${header}")
separate_arguments(args UNIX_COMMAND "${args}")
unset(ENV{DISPLAY})
execute_process(
  COMMAND "${TANKWAVES}" --headless --script "${WORK}/game.tw" --data-dir "${WORK}/replay" ${args}
  RESULT_VARIABLE status OUTPUT_VARIABLE replayed ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay ended with ${status}\n${replayed}")
endif()
file(WRITE "${WORK}/window.out" "${played}")
file(WRITE "${WORK}/replay.out" "${replayed}")
file(STRINGS "${WORK}/window.out" end_played REGEX "^{\"frame\"")
file(STRINGS "${WORK}/replay.out" end_replayed REGEX "^{\"frame\"")
if(NOT end_played OR NOT end_played STREQUAL end_replayed)
  message(FATAL_ERROR "the replay did not end where the game did\n--- window\n${end_played}\n--- replay\n${end_replayed}")
endif()
string(FIND "${end_played}" "\"state\":\"run\"" battle)
if(battle EQUAL -1)
  message(FATAL_ERROR "the recorded game never reached a battle:\n${end_played}")
endif()
