# A scripted game is recorded headless, the recording is played in a window
# (SDL's dummy drivers) while the window records it again, and the window's
# recording is run headless: each replay must end in the state it was made in.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/scripted" "${WORK}/window" "${WORK}/replay1" "${WORK}/replay2")

include(${CMAKE_CURRENT_LIST_DIR}/ReplayRuns.cmake)

run(scripted "${TANKWAVES}" --headless --house-ads --script "${SCRIPT}" --record "${WORK}/headless.tw" --seed 11
    --data-dir "${WORK}/scripted")
set(ENV{DISPLAY} ":replay")
set(ENV{SDL_VIDEODRIVER} "dummy")
set(ENV{SDL_AUDIODRIVER} "dummy")
replay_args("${WORK}/headless.tw" args)
run(window "${TANKWAVES}" --script "${WORK}/headless.tw" --record "${WORK}/window.tw" --data-dir "${WORK}/window" ${args})
unset(ENV{DISPLAY})
run(replay1 "${TANKWAVES}" --headless --script "${WORK}/headless.tw" --data-dir "${WORK}/replay1" ${args})
replay_args("${WORK}/window.tw" args)
run(replay2 "${TANKWAVES}" --headless --script "${WORK}/window.tw" --data-dir "${WORK}/replay2" ${args})
# The window printed the end of the headless recording, then its own end at exit.
list(LENGTH window shown)
if(NOT shown EQUAL 2)
  message(FATAL_ERROR "the window printed ${shown} dumps, not 2:\n${window}")
endif()
list(GET window 0 window_end_of_recording)
list(GET window 1 window_end)
expect_same("the window did not play the recording as headless does" "${window_end_of_recording}" "${replay1}")
expect_same("the window's recording did not replay to where the window ended" "${window_end}" "${replay2}")
expect_holds("the recorded game never reached a battle" "${window_end}" "\"state\":\"run\"")
