# The desktop build and the web build play alike: the autopilot's battle with
# one seed prints the same in both, line for line, and a game recorded in
# either replays in both to the same state.
if(NOT EXISTS "${DESKTOP}")
  message(FATAL_ERROR "no desktop build at ${DESKTOP}: build it first (./tools/setup.sh tankwaves)")
endif()
file(REMOVE_RECURSE "${WORK}")

include("${SOURCE}/ReplayRuns.cmake")

# Plays one game in a fresh data folder of its own.
function(play name out)
  file(MAKE_DIRECTORY "${WORK}/${name}")
  run(dumps ${ARGN} --data-dir "${WORK}/${name}")
  set(${out} "${dumps}" PARENT_SCOPE)
endfunction()

play(bot_desktop bot_a "${DESKTOP}" --headless --script "${SOURCE}/battle_twice.tw" --seed 5 --autopilot)
play(bot_web bot_b "${WEB}" --headless --script "${SOURCE}/battle_twice.tw" --seed 5 --autopilot)
expect_same("the bot's battle: the web build (got) differs from the desktop build" "${bot_a}" "${bot_b}")

# Each build records the scripted game, and both replay each recording.
play(record_desktop end_desktop "${DESKTOP}" --headless --house-ads --script "${SOURCE}/window_game.tw" --seed 11
     --record "${WORK}/desktop.tw")
play(record_web end_web "${WEB}" --headless --house-ads --script "${SOURCE}/window_game.tw" --seed 11
     --record "${WORK}/web.tw")
replay_args("${WORK}/desktop.tw" args_desktop)
replay_args("${WORK}/web.tw" args_web)
expect_same("the scripted game: the web build (got) differs from the desktop build" "${end_desktop}" "${end_web}")
foreach(recording desktop web)
  play(${recording}_on_desktop on_desktop "${DESKTOP}" --headless --script "${WORK}/${recording}.tw" ${args_${recording}})
  play(${recording}_on_web on_web "${WEB}" --headless --script "${WORK}/${recording}.tw" ${args_${recording}})
  expect_same("the ${recording} recording: the web build (got) replays it unlike the desktop build" "${on_desktop}" "${on_web}")
  expect_holds("the ${recording} recording never reached a battle" "${on_web}" "\"state\":\"run\"")
endforeach()
