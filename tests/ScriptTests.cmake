# The tests that play the whole game through a runner program: every
# tests/scripts/*.tw headless (each must end as its header says), and one
# autopilot battle played twice with one seed (both runs must print the same).
# The desktop build runs them against tankwaves, the web build against its
# node runner.
set(TW_TESTS_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(tw_script_tests runner work)
  file(GLOB scripts CONFIGURE_DEPENDS "${TW_TESTS_SOURCE_DIR}/scripts/*.tw")
  foreach(script ${scripts})
    get_filename_component(script_name ${script} NAME_WE)
    add_test(NAME script.${script_name}
      COMMAND ${CMAKE_COMMAND} -DTANKWAVES=${runner} -DSCRIPT=${script}
              -DWORK=${work}/script-runs/${script_name}
              -P ${TW_TESTS_SOURCE_DIR}/RunScript.cmake)
    set_tests_properties(script.${script_name} PROPERTIES TIMEOUT 300)
  endforeach()

  add_test(NAME replay.autopilot_battle_twice
    COMMAND ${CMAKE_COMMAND} -DTANKWAVES=${runner} -DSCRIPT=${TW_TESTS_SOURCE_DIR}/replay/battle_twice.tw
            -DARGS=--autopilot -DWORK=${work}/replay-runs/battle_twice
            -P ${TW_TESTS_SOURCE_DIR}/replay/RunTwice.cmake)
  set_tests_properties(replay.autopilot_battle_twice PROPERTIES TIMEOUT 300)
endfunction()
