# Plays a script in the game against the local content server, as scripts/run.sh runs them:
#   cmake -DGAME=quintavo -DSERVER=quintavo-content-server -DCONTENT=<compiled content> -DRESOURCES=<resources>
#         -DSCRIPT=<file> -DWORK=<folder> [-DREMOTE_CONFIG=<file>] [-DARGS=a;b] [-DSCREENSHOTS=a.png;b.png]
#         [-DEXPECTED_LOG=regex] [-DSEED_PROGRESS=<text proto> -DPROTOC=<protoc> -DPROTO_ROOT=<dir>]
#         -P PlayScript.cmake
# WORK starts empty; the server serves CONTENT on a free loopback port, the game reads a copy of RESOURCES whose
# host list names it (and, from REMOTE_CONFIG, the remote values that name the content's groups), keeps its
# data in WORK/data and runs in WORK, so the script's screenshots land there. The game's output is printed;
# the run fails unless the game exits with 0, each of SCREENSHOTS was saved and the output matches EXPECTED_LOG.
# SEED_PROGRESS is the player's English progress in protobuf text, where @TODAY_SECONDS@ stands for today's
# local midnight written as a UTC time (the form the day's records keep); it is encoded into the data folder.
foreach(required GAME SERVER CONTENT RESOURCES SCRIPT WORK)
  if(NOT ${required})
    message(FATAL_ERROR "PlayScript.cmake needs -D${required}=...")
  endif()
  # The game runs in WORK: paths given from elsewhere are made absolute.
  get_filename_component(${required} "${${required}}" ABSOLUTE)
endforeach()
set(game_arguments --resources "${WORK}/resources" --data-dir "${WORK}/data" --script "${SCRIPT}")
if(REMOTE_CONFIG)
  get_filename_component(REMOTE_CONFIG "${REMOTE_CONFIG}" ABSOLUTE)
  list(APPEND game_arguments --remote-config "${REMOTE_CONFIG}")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
if(SEED_PROGRESS)
  string(TIMESTAMP today "%Y-%m-%d")
  execute_process(COMMAND date -u -d "${today} 00:00:00" +%s OUTPUT_VARIABLE midnight
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE dated)
  file(READ "${SEED_PROGRESS}" seed)
  string(REPLACE "@TODAY_SECONDS@" "${midnight}" seed "${seed}")
  set(saves "${WORK}/data/LocalContainer/saves/progress")
  file(MAKE_DIRECTORY "${saves}")
  file(WRITE "${WORK}/seed.txtpb" "${seed}")
  execute_process(COMMAND "${PROTOC}" --encode=com.orvanta.quintavo.ProgressData -I "${PROTO_ROOT}" Saves.proto
    INPUT_FILE "${WORK}/seed.txtpb" OUTPUT_FILE "${saves}/progress_English.bin" RESULT_VARIABLE encoded
    ERROR_VARIABLE ignored)
  if(NOT dated EQUAL 0 OR NOT encoded EQUAL 0)
    message(FATAL_ERROR "the seed progress ${SEED_PROGRESS} could not be encoded")
  endif()
endif()

# The server runs in the background, its output in a file so that this call returns; `timeout` ends it should
# this script be killed before it stops the server itself.
execute_process(
  COMMAND sh -c "timeout 600 \"$0\" --root \"$1\" --resources \"$2\" --port-file \"$3\" >\"$4\" 2>&1 & echo $!"
    "${SERVER}" "${CONTENT}" "${RESOURCES}" "${WORK}/port" "${WORK}/server.log"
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

execute_process(
  COMMAND "${GAME}" ${game_arguments} ${ARGS}
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out
  TIMEOUT 240)
file(WRITE "${WORK}/game.log" "${out}")
message("${out}")
if(NOT code STREQUAL "0")
  fail("the game ended with '${code}', expected 0 (its output above, and in ${WORK}/game.log)")
endif()
if(EXPECTED_LOG AND NOT out MATCHES "${EXPECTED_LOG}")
  fail("the game's output does not match '${EXPECTED_LOG}' (see ${WORK}/game.log)")
endif()
foreach(screenshot ${SCREENSHOTS})
  if(NOT EXISTS "${WORK}/${screenshot}")
    fail("the script saved no ${screenshot}")
  endif()
endforeach()
stop_server()
