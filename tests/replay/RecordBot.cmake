# A game the autopilot plays, recorded headless, replays to the same end
# without the bot: the bot draws from a random source of its own.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bot" "${WORK}/replay")
include(${CMAKE_CURRENT_LIST_DIR}/ReplayRuns.cmake)

run(played "${TANKWAVES}" --headless --autopilot --battles 1 --seed 7 --record "${WORK}/bot.tw" --data-dir "${WORK}/bot")
replay_args("${WORK}/bot.tw" args)
run(replayed "${TANKWAVES}" --headless --script "${WORK}/bot.tw" --data-dir "${WORK}/replay" ${args})
list(POP_BACK played played_end)
list(POP_BACK replayed replayed_end)
expect_same("the bot's recording did not replay to where the bot ended" "${played_end}" "${replayed_end}")
expect_holds("the bot's battle was not won" "${played_end}" "\"passed\":\"1-1\"")
