# The data checker as designers run it: the shipped tables must pass, and a
# broken copy must fail with the file and line of its fault.
if(TARGET tankwaves-check-data)
  set(broken_tables "${CMAKE_CURRENT_LIST_DIR}/broken")

  add_test(NAME check_data.shipped COMMAND $<TARGET_FILE:tankwaves-check-data>)
  set_tests_properties(check_data.shipped PROPERTIES PASS_REGULAR_EXPRESSION "^tables sound in ")

  add_test(NAME check_data.broken_fails COMMAND $<TARGET_FILE:tankwaves-check-data> ${broken_tables})
  set_tests_properties(check_data.broken_fails PROPERTIES WILL_FAIL TRUE)

  add_test(NAME check_data.broken_names_the_line COMMAND $<TARGET_FILE:tankwaves-check-data> ${broken_tables})
  set_tests_properties(check_data.broken_names_the_line PROPERTIES
    PASS_REGULAR_EXPRESSION "^[^\n]*/broken/Config/cn/Levels.xml:7: NpcNum 6 must be between 1 and the sum of Num \\(4\\): Num on line 8\n$")

  add_test(NAME check_data.missing_folder COMMAND $<TARGET_FILE:tankwaves-check-data> ${broken_tables}/no-such-folder)
  set_tests_properties(check_data.missing_folder PROPERTIES WILL_FAIL TRUE)
endif()

# The game's own command line: a wrong option is refused with status 2 and says why.
foreach(bad "--size;10x10" "--dt;0" "--dt;1e-45" "--seed;soon" "--lang;German" "--fly" "--script")
  string(REPLACE ";" "_" name "${bad}")
  add_test(NAME tankwaves.refuses${name} COMMAND $<TARGET_FILE:tankwaves> --headless ${bad})
  set_tests_properties(tankwaves.refuses${name} PROPERTIES PASS_REGULAR_EXPRESSION "tankwaves: [^\n]+\nusage: tankwaves")
endforeach()
add_test(NAME tankwaves.missing_script COMMAND $<TARGET_FILE:tankwaves> --headless --script no-such-script.tw)
set_tests_properties(tankwaves.missing_script PROPERTIES WILL_FAIL TRUE)

# Scripts that cannot be read as text are refused with status 2, not run as empty ones.
function(tw_refused_script name script error_regex)
  add_test(NAME tankwaves.refuses_script_${name}
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:tankwaves>;--headless;--data-dir;${CMAKE_CURRENT_BINARY_DIR}/cli-runs/${name};--script;${script}"
            -DSTATUS=2 "-DERROR_REGEX=${error_regex}" -P ${CMAKE_CURRENT_LIST_DIR}/ExpectStatus.cmake)
endfunction()
tw_refused_script(folder "${CMAKE_CURRENT_LIST_DIR}" "is a folder, not a file")
tw_refused_script(endless_device /dev/zero "/dev/zero is no regular file")

# Every program says its name and version, lists its options one a line, and
# refuses an option it does not know with the usage and status 2.
foreach(program tankwaves tankwaves-balance tankwaves-check-data)
  add_test(NAME ${program}.version COMMAND $<TARGET_FILE:${program}> --version)
  set_tests_properties(${program}.version PROPERTIES PASS_REGULAR_EXPRESSION "^${program} [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  add_test(NAME ${program}.help COMMAND $<TARGET_FILE:${program}> --help)
  set_tests_properties(${program}.help PROPERTIES PASS_REGULAR_EXPRESSION "^usage: ${program} [^\n]*\n(  [^\n]+\n)*  --help +print this\n$")
  add_test(NAME ${program}.refuses_unknown_option
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:${program}>;--fly" -DSTATUS=2 "-DERROR_REGEX=unknown option --fly\nusage: ${program}"
            -P ${CMAKE_CURRENT_LIST_DIR}/ExpectStatus.cmake)
endforeach()

# A recording never replaces a file of the data folder nor any file that is no earlier recording.
function(tw_refused_recording name target error_regex)
  set(run "${CMAKE_CURRENT_BINARY_DIR}/cli-runs/record_${name}")
  file(MAKE_DIRECTORY "${run}/data")
  add_test(NAME tankwaves.refuses_recording_${name}
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:tankwaves>;--headless;--data-dir;${run}/data;--frames;2;--record;${run}/${target}"
            -DSTATUS=2 "-DERROR_REGEX=${error_regex}" "-DKEEP_FILE=${run}/${target}" "-DKEEP_TEXT=<UserData>kept</UserData>"
            -P ${CMAKE_CURRENT_LIST_DIR}/ExpectStatus.cmake)
endfunction()
tw_refused_recording(over_the_save data/UserData.xml "is in the data folder")
tw_refused_recording(over_another_file notes.txt "is there and is no earlier recording")

# A picture that the disk could not take whole fails the script.
add_test(NAME tankwaves.shot_on_a_full_disk
  COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:tankwaves>;--headless;--data-dir;${CMAKE_CURRENT_BINARY_DIR}/cli-runs/full_disk;--script;${CMAKE_CURRENT_LIST_DIR}/shot_full_disk.tw"
          -DSTATUS=1 "-DERROR_REGEX=cut short" -P ${CMAKE_CURRENT_LIST_DIR}/ExpectStatus.cmake)

# The balance report refuses up front what it could only fail at after every seed.
foreach(bad "out_not_a_folder;--out;/dev/null/x;cannot make the folder" "until_no_sub_level;--until;9-9;names no sub-level")
  list(GET bad 0 name)
  list(GET bad 1 option)
  list(GET bad 2 value)
  list(GET bad 3 regex)
  add_test(NAME balance.refuses_${name}
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:tankwaves-balance>;--seeds;1;--out;${CMAKE_CURRENT_BINARY_DIR}/cli-runs/balance_${name};${option};${value}"
            -DSTATUS=2 "-DERROR_REGEX=${regex}" -P ${CMAKE_CURRENT_LIST_DIR}/ExpectStatus.cmake)
endforeach()

# Without a limit the autopilot plays the campaign of the tables (here one level) and stops.
add_test(NAME tankwaves.autopilot_stops_after_the_campaign
  COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:tankwaves>;--headless;--autopilot;--seed;3;--assets;${CMAKE_CURRENT_LIST_DIR}/one_level;--data-dir;${CMAKE_CURRENT_BINARY_DIR}/cli-runs/autopilot_campaign"
          -DSTATUS=0 "-DERROR_REGEX=" -DCLEAN_DIR=${CMAKE_CURRENT_BINARY_DIR}/cli-runs/autopilot_campaign -P ${CMAKE_CURRENT_LIST_DIR}/ExpectStatus.cmake)

# With a number of battles the bot plays that many, the campaign again once it is won (here one level);
# a battle of a hundred waves outlasts any fixed limit it could have on a battle, and is not taken for stuck.
foreach(run "plays_on_after_the_campaign;5;one_level;cli/one_level" "plays_a_battle_as_long_as_its_table;1;long_battle;data/long_battle")
  list(GET run 0 name)
  list(GET run 1 battles)
  list(GET run 2 folder)
  list(GET run 3 tables)
  set(data "${CMAKE_CURRENT_BINARY_DIR}/cli-runs/autopilot_${folder}_${battles}")
  add_test(NAME tankwaves.autopilot_${name}
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:tankwaves>;--headless;--autopilot;--battles;${battles};--seed;3;--assets;${CMAKE_CURRENT_LIST_DIR}/../${tables};--data-dir;${data}"
            -DSTATUS=0 "-DERROR_REGEX=" "-DOUTPUT_REGEX=autopilot: ${battles} battles\n" -DCLEAN_DIR=${data}
            -P ${CMAKE_CURRENT_LIST_DIR}/ExpectStatus.cmake)
endforeach()

# Hostile saves, preference stores and data folders: every one starts and plays a battle.
add_test(NAME tankwaves.plays_on_hostile_data_folders
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../data/hostile/run.sh $<TARGET_FILE:tankwaves> ${CMAKE_CURRENT_BINARY_DIR}/cli-runs/hostile)
set_tests_properties(tankwaves.plays_on_hostile_data_folders PROPERTIES TIMEOUT 600)

# A boss with the smallest stop distance the checker allows shoves the tank about: the walls hold it.
foreach(play "novice;1" "novice;2" "skilled;1" "skilled;2" "skilled;5")
  list(GET play 0 bot)
  list(GET play 1 seed)
  set(run "${CMAKE_CURRENT_BINARY_DIR}/cli-runs/tight_boss_${bot}_${seed}")
  add_test(NAME tankwaves.walls_hold_the_tank_against_a_tight_boss_${bot}_${seed}
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:tankwaves>;--headless;--autopilot;${bot};--seed;${seed};--assets;${CMAKE_CURRENT_LIST_DIR}/../data/tight_boss;--data-dir;${run};--script;${CMAKE_CURRENT_LIST_DIR}/../data/tight_boss/battle.tw"
            -DSTATUS=0 "-DERROR_REGEX=" -DCLEAN_DIR=${run} -P ${CMAKE_CURRENT_LIST_DIR}/ExpectStatus.cmake)
endforeach()
