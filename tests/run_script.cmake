# Runs one scenario script from an empty data folder (RUNNER, when set, runs the game: node
# for the browser build's headless game). The first lines of a script may say
# how to run it:  "#! --scene principal --clock-offset 86400"
# A line "#! restart" (with more flags if it likes: "#! restart --scene cocina") ends the run
# there, as a player closing the game; the rest of the script runs in a new start of the game
# on the same saved game, with the first lines' flags and its own.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} header LIMIT_COUNT 5)
set(extra)
foreach(line IN LISTS header)
  if(line MATCHES "^#! restart")
    continue()
  endif()
  if(line MATCHES "^#!(.*)$")
    separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND extra ${args})
  endif()
endforeach()

function(run_game script flags)
  execute_process(
    COMMAND ${RUNNER} ${GAME} --headless --data-dir ${WORK} --script ${script} ${extra} ${flags}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script ${SCRIPT} failed (exit ${rc}) in ${script}")
  endif()
endfunction()

file(READ ${SCRIPT} text)
string(FIND "${text}" "\n#! restart" at)
if(at EQUAL -1)
  run_game(${SCRIPT} "")
  return()
endif()

# Each run gets its own file, padded with comment lines so that a failed check names the
# line it has in the script itself.
set(parts ${WORK}-runs)
file(REMOVE_RECURSE ${parts})
file(MAKE_DIRECTORY ${parts})
set(padding "")
set(flags "")
set(run 1)
while(TRUE)
  string(FIND "${text}" "\n#! restart" at)
  if(at EQUAL -1)
    set(part "${text}")
    set(text "")
  else()
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${text}" 0 ${at} part)
    string(SUBSTRING "${text}" ${at} -1 text)
  endif()
  file(WRITE ${parts}/run${run}.zs "${padding}${part}")
  run_game(${parts}/run${run}.zs "${flags}")
  if(text STREQUAL "")
    break()
  endif()
  # The marker line: its flags are the next run's.
  string(FIND "${text}" "\n" eol)
  if(eol EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${text}" 0 ${eol} marker)
  string(REGEX REPLACE "^#! restart" "" marker "${marker}")
  separate_arguments(flags UNIX_COMMAND "${marker}")
  string(REGEX REPLACE "[^\n]" "" lines "${part}")
  string(REPLACE "\n" "#\n" lines "${lines}")
  set(padding "${padding}${lines}")
  math(EXPR run "${run} + 1")
endwhile()
