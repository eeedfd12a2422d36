# Plays scripts in the game against the local content server, as scripts/run.sh runs them:
#   cmake -DGAME=quintavo -DSERVER=quintavo-content-server -DCONTENT=<compiled content> -DRESOURCES=<resources>
#         -DSCRIPT=<file>[;<file>...] -DWORK=<folder> [-DREMOTE_CONFIG=<file>] [-DARGS=a;b]
#         [-DSCREENSHOTS=a.png;b.png] [-DEXPECTED_LOG=regex] [-DSERVER_ARGS=a;b] [-DOFFLINE_FROM=n]
#         -P PlayScript.cmake
# WORK starts empty; the server (given SERVER_ARGS) serves CONTENT on a free loopback port, the game reads a
# copy of RESOURCES whose host list names it (and, from REMOTE_CONFIG, the remote values that name the
# content's groups), keeps its data in WORK/data and runs in WORK, so the scripts' screenshots land there.
# Each script is one run of the game, in order, on the same data: a restart of the program. From run
# OFFLINE_FROM on (counted from 1) the server is stopped, so the game plays offline on what it cached. The
# game's output is printed (and kept in WORK/game.log, WORK/game-2.log, ...); the test fails unless every run
# exits with 0, each of SCREENSHOTS was saved and the output of all runs matches EXPECTED_LOG.
foreach(required GAME SERVER CONTENT RESOURCES SCRIPT WORK)
  if(NOT ${required})
    message(FATAL_ERROR "PlayScript.cmake needs -D${required}=...")
  endif()
endforeach()
# The game runs in WORK: paths given from elsewhere are made absolute.
foreach(path GAME SERVER CONTENT RESOURCES WORK)
  get_filename_component(${path} "${${path}}" ABSOLUTE)
endforeach()
set(scripts "")
foreach(script IN LISTS SCRIPT)
  get_filename_component(script "${script}" ABSOLUTE)
  list(APPEND scripts "${script}")
endforeach()
set(game_arguments --resources "${WORK}/resources" --data-dir "${WORK}/data")
if(REMOTE_CONFIG)
  get_filename_component(REMOTE_CONFIG "${REMOTE_CONFIG}" ABSOLUTE)
  list(APPEND game_arguments --remote-config "${REMOTE_CONFIG}")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")

# The server runs in the background, its output in a file so that this call returns; `timeout` ends it should
# this script be killed before it stops the server itself.
execute_process(
  COMMAND sh -c "log=$0; server=$1; shift; timeout 900 \"$server\" \"$@\" >\"$log\" 2>&1 & echo $!"
    "${WORK}/server.log" "${SERVER}" --root "${CONTENT}" --resources "${RESOURCES}" --port-file "${WORK}/port"
    ${SERVER_ARGS}
  OUTPUT_VARIABLE server OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE started)
if(NOT started EQUAL 0 OR NOT server MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the content server could not be started: ${started} ${server}")
endif()

function(stop_server)
  execute_process(COMMAND kill "${server}" RESULT_VARIABLE ignored ERROR_QUIET)
endfunction()

function(fail message)
  stop_server()
  file(READ "${WORK}/server.log" served)
  message(FATAL_ERROR "${message}\n--- content server ---\n${served}")
endfunction()

set(port "")
foreach(attempt RANGE 200)
  if(EXISTS "${WORK}/port")
    file(READ "${WORK}/port" port)
    string(STRIP "${port}" port)
  endif()
  if(port)
    break()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.05)
endforeach()
if(NOT port)
  fail("the content server wrote no port within 10 seconds")
endif()
set(host "http://127.0.0.1:${port}/")

# The game reads its host list from the packaged core configuration: the copy names the server.
file(COPY "${RESOURCES}/" DESTINATION "${WORK}/resources")
file(READ "${WORK}/resources/CoreConfig.asset" config)
string(REGEX REPLACE "\"ServersMainHostUrl\": \"[^\"]*\"" "\"ServersMainHostUrl\": \"${host}\"" config "${config}")
string(REGEX REPLACE "\"ServerDefaultUrls\": \\[[^]]*\\]" "\"ServerDefaultUrls\": [\"${host}\"]" config "${config}")
if(NOT config MATCHES "\"ServersMainHostUrl\": \"${host}\"" OR NOT config MATCHES "\"ServerDefaultUrls\": \\[\"${host}\"\\]")
  fail("CoreConfig.asset names no host list to point at the server")
endif()
file(WRITE "${WORK}/resources/CoreConfig.asset" "${config}")

set(all_output "")
set(run 0)
foreach(script IN LISTS scripts)
  math(EXPR run "${run} + 1")
  if(OFFLINE_FROM AND run EQUAL OFFLINE_FROM)
    stop_server()
  endif()
  if(run EQUAL 1)
    set(log "${WORK}/game.log")
  else()
    set(log "${WORK}/game-${run}.log")
  endif()
  execute_process(
    COMMAND "${GAME}" ${game_arguments} --script "${script}" ${ARGS}
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out
    TIMEOUT 300)
  file(WRITE "${log}" "${out}")
  message("${out}")
  string(APPEND all_output "${out}")
  if(NOT code STREQUAL "0")
    fail("run ${run} (${script}) ended with '${code}', expected 0 (its output above, and in ${log})")
  endif()
endforeach()
if(EXPECTED_LOG AND NOT all_output MATCHES "${EXPECTED_LOG}")
  fail("the game's output does not match '${EXPECTED_LOG}' (see ${WORK}/game*.log)")
endif()
foreach(screenshot ${SCREENSHOTS})
  if(NOT EXISTS "${WORK}/${screenshot}")
    fail("the script saved no ${screenshot}")
  endif()
endforeach()
stop_server()
