# Plays a script in the game against a content server on loopback, as scripts/run.sh runs them:
#   cmake -DGAME=quintavo -DCOMPILER=quintavo-content -DSOURCES=<content folder> -DRESOURCES=<resources>
#         -DSCRIPT=<file> -DWORK=<folder> (-DSERVER=quintavo-content-server [-DSERVER_ARGS="a b"] | -DSTATIC_SERVER=1)
#         [-DREMOTE_CONFIG=<file>] [-DARGS=a;b] [-DSCREENSHOTS=a.png;b.png] [-DEXPECTED_LOG=regex] -P PlayScript.cmake
# WORK starts empty. The server serves WORK/content on a free loopback port: the project's content server (told
# to misbehave by SERVER_ARGS), or with STATIC_SERVER a plain static web server (python3 -m http.server). Then
# SOURCES are compiled into WORK/content with that server's address as the base address, the game reads a copy
# of RESOURCES whose host list names it (and, from REMOTE_CONFIG, the remote values that name the content's
# groups), keeps its data in WORK/data and runs in WORK, so the script's screenshots land there. The game's
# output is printed; the run fails unless the game exits with 0, each of SCREENSHOTS was saved and the output
# matches EXPECTED_LOG.
foreach(required GAME COMPILER SOURCES RESOURCES SCRIPT WORK)
  if(NOT ${required})
    message(FATAL_ERROR "PlayScript.cmake needs -D${required}=...")
  endif()
  # The game runs in WORK: paths given from elsewhere are made absolute.
  get_filename_component(${required} "${${required}}" ABSOLUTE)
endforeach()
if(NOT SERVER AND NOT STATIC_SERVER)
  message(FATAL_ERROR "PlayScript.cmake needs -DSERVER=... or -DSTATIC_SERVER=1")
endif()
set(game_arguments --resources "${WORK}/resources" --data-dir "${WORK}/data" --script "${SCRIPT}")
if(REMOTE_CONFIG)
  get_filename_component(REMOTE_CONFIG "${REMOTE_CONFIG}" ABSOLUTE)
  list(APPEND game_arguments --remote-config "${REMOTE_CONFIG}")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/content")

# The server runs in the background, its output in a file so that this call returns; `timeout` ends it should
# this script be killed before it stops the server itself. Both serve the folder by its name, so the compiled
# tree that replaces it below is what they serve.
if(STATIC_SERVER)
  execute_process(
    COMMAND sh -c "timeout 600 python3 -u -m http.server 0 --bind 127.0.0.1 --directory \"$0\" >\"$1\" 2>&1 & echo $!"
      "${WORK}/content" "${WORK}/server.log"
    OUTPUT_VARIABLE server OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE started)
else()
  execute_process(
    COMMAND sh -c "timeout 600 \"$0\" --root \"$1\" --resources \"$2\" --port-file \"$3\" ${SERVER_ARGS} >\"$4\" 2>&1 & echo $!"
      "${SERVER}" "${WORK}/content" "${RESOURCES}" "${WORK}/port" "${WORK}/server.log"
    OUTPUT_VARIABLE server OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE started)
endif()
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
  if(STATIC_SERVER)
    file(READ "${WORK}/server.log" announced)
    if(announced MATCHES "port ([0-9]+)")
      set(port "${CMAKE_MATCH_1}")
    endif()
  elseif(EXISTS "${WORK}/port")
    file(READ "${WORK}/port" port)
    string(STRIP "${port}" port)
  endif()
  if(port)
    break()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.05)
endforeach()
if(NOT port)
  fail("the content server gave no port within 10 seconds")
endif()
set(host "http://127.0.0.1:${port}/")

execute_process(
  COMMAND "${COMPILER}" --content "${SOURCES}" --resources "${RESOURCES}" --out "${WORK}/content" --no-packaged
    --base-url "${host}"
  RESULT_VARIABLE compiled OUTPUT_VARIABLE compiler_out ERROR_VARIABLE compiler_out)
if(NOT compiled EQUAL 0)
  fail("the content did not compile: ${compiler_out}")
endif()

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
