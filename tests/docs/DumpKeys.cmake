# cmake -DTANKWAVES=<game> -DDOC=<docs/headless.md> -DWORK=<folder> -P DumpKeys.cmake
# The keys of the state dump, in order, must be the keys the "Dump keys" table
# of the headless guide lists, in its order: a key added, dropped or moved on
# either side fails, naming it.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
file(WRITE "${WORK}/dump.tw" "frames 2\ndump\n")
execute_process(COMMAND "${TANKWAVES}" --headless --script "${WORK}/dump.tw" --data-dir "${WORK}/data" --seed 1
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(REGEX MATCH "{\"frame\"[^\n]*" json "${out}")
if(NOT status EQUAL 0 OR NOT json)
  message(FATAL_ERROR "the game printed no dump (status ${status}):\n${out}${err}")
endif()
# The top-level keys in the order printed (CMake's JSON reader sorts them):
# the nested objects and lists go first, then every "key": left is one of them.
string(REGEX REPLACE "^{(.*)}$" "\\1" flat "${json}")
string(REGEX REPLACE "\"[^\"]*\"(,|}|$)" "\"\"\\1" flat "${flat}")  # string values, which may hold anything
set(before "")
while(NOT flat STREQUAL before)
  set(before "${flat}")
  string(REGEX REPLACE "{[^{}]*}|\\[[^][]*\\]" "0" flat "${flat}")
endwhile()
string(REGEX MATCHALL "\"[^\"]+\":" keys "${flat}")
set(dumped)
foreach(key IN LISTS keys)
  string(REGEX REPLACE "^\"(.*)\":$" "\\1" key "${key}")
  list(APPEND dumped "${key}")
endforeach()

# The table's rows: each first cell names one key or several ("`hp`, `maxHp`").
file(STRINGS "${DOC}" lines)
set(documented)
set(inTable FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^## ")
    set(inTable FALSE)
    if(line STREQUAL "## Dump keys")
      set(inTable TRUE)
    endif()
  elseif(inTable AND line MATCHES "^\\| (`[^|]*) \\|")
    string(REGEX MATCHALL "`[^`]+`" names "${CMAKE_MATCH_1}")
    foreach(name IN LISTS names)
      string(REPLACE "`" "" name "${name}")
      list(APPEND documented "${name}")
    endforeach()
  endif()
endforeach()

if(NOT dumped STREQUAL documented)
  set(missing ${dumped})
  list(REMOVE_ITEM missing ${documented})
  set(extra ${documented})
  list(REMOVE_ITEM extra ${dumped})
  list(JOIN dumped ", " dumpedText)
  list(JOIN documented ", " documentedText)
  message(FATAL_ERROR "the dump's keys and ${DOC}'s table differ\n"
                      "dumped but not documented: ${missing}\ndocumented but not dumped: ${extra}\n"
                      "dumped:     ${dumpedText}\ndocumented: ${documentedText}")
endif()
list(LENGTH dumped n)
message(STATUS "the ${n} keys of the dump are the documented ones, in their order")
