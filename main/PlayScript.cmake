# Plays scripts in the game against a content server on loopback, as scripts/run.sh runs them:
#   cmake -DGAME=quintavo -DCOMPILER=quintavo-content -DSOURCES=<content folder> -DRESOURCES=<resources>
#         -DSCRIPT=<file>[;<file>...] -DWORK=<folder>
#         (-DSERVER=quintavo-content-server [-DSERVER_ARGS=a;b] | -DSTATIC_SERVER=1)
#         [-DREMOTE_CONFIG=<file>] [-DARGS=a;b] [-DSCREENSHOTS=a.png;b.png] [-DEXPECTED_LOG=regex]
#         [-DEXPECTED_JOURNAL=regex] [-DOFFLINE_FROM=n]
#         [-DSEED_PROGRESS=<text proto>] [-DTUTORIAL_DONE=1] [-DPROTOC=<protoc> -DPROTO_ROOT=<dir>]
#         [-DLINK=<url>] [-DCROSSPROMO=1] -P PlayScript.cmake
# WORK starts empty. The server serves WORK/content on a free loopback port: the project's content server (told
# to misbehave by SERVER_ARGS), or with STATIC_SERVER a plain static web server (python3 -m http.server). Then
# SOURCES are compiled into WORK/content with that server's address as the base address, the game reads a copy
# of RESOURCES whose host list names it (with CROSSPROMO, so do the cross-promotion settings: PointResources.cmake)
# and, from REMOTE_CONFIG, the remote values that name the content's groups, keeps its data in WORK/data and
# runs in WORK, so the scripts' screenshots land there.
# Each script is one run of the game, in order, on the same data: a restart of the program. A script may
# start the game more than once itself: a line "# -- start again --" ends one run and the next run plays the
# lines after it; with "# -- start again, the server stopped --" that run has no content server (it answers
# again, on the same port, from the run after). From run OFFLINE_FROM on (counted from 1 over all runs) the
# server stays stopped, so the game plays offline on what it cached. Each run's output is printed and follows
# the last in WORK/game.log; the test fails unless every run exits with 0, each of SCREENSHOTS was saved and
# the output of all runs matches EXPECTED_LOG, and one event (a line) of the analytics journal they left
# (WORK/data/analytics-events.jsonl) EXPECTED_JOURNAL. SEED_PROGRESS is the player's English progress in
# protobuf text, where @TODAY_SECONDS@ stands for today's local midnight written as a UTC time (the form the
# day's records keep) and @TODAY_TICKS@ for the same instant in ticks (100 ns since 0001-01-01, the daily
# goals' date); it is encoded into the data folder before the first run. TUTORIAL_DONE starts the data folder
# with the user record of a returning player, the first-level tutorial completed, so the first run opens the
# menu (SeedData.cmake); both need PROTOC and PROTO_ROOT. LINK is the link the first run is opened with
# (`--deeplink`), where @TODAY@ stands for today's local date (2027-01-31).
include("${CMAKE_CURRENT_LIST_DIR}/SeedData.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/PointResources.cmake")
foreach(required GAME COMPILER SOURCES RESOURCES WORK)
  if(NOT ${required})
    message(FATAL_ERROR "PlayScript.cmake needs -D${required}=...")
  endif()
  # The game runs in WORK: paths given from elsewhere are made absolute.
  get_filename_component(${required} "${${required}}" ABSOLUTE)
endforeach()
if(NOT SCRIPT)
  message(FATAL_ERROR "PlayScript.cmake needs -DSCRIPT=...")
endif()
if(NOT SERVER AND NOT STATIC_SERVER)
  message(FATAL_ERROR "PlayScript.cmake needs -DSERVER=... or -DSTATIC_SERVER=1")
endif()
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
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/content")
string(TIMESTAMP today "%Y-%m-%d")
if(SEED_PROGRESS)
  execute_process(COMMAND date -u -d "${today} 00:00:00" +%s OUTPUT_VARIABLE midnight
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE dated)
  if(NOT dated EQUAL 0)
    message(FATAL_ERROR "today's midnight could not be written for the seed progress ${SEED_PROGRESS}")
  endif()
  math(EXPR ticks "(${midnight} + 62135596800) * 10000000")
  file(READ "${SEED_PROGRESS}" seed)
  string(REPLACE "@TODAY_SECONDS@" "${midnight}" seed "${seed}")
  string(REPLACE "@TODAY_TICKS@" "${ticks}" seed "${seed}")
  seed_record("${PROTOC}" "${PROTO_ROOT}" Saves.proto ProgressData "${seed}"
    "${WORK}/data/LocalContainer/saves/progress/progress_English.bin")
endif()
if(TUTORIAL_DONE)
  seed_tutorial_done("${WORK}/data" "${PROTOC}" "${PROTO_ROOT}")
endif()

# The server runs in the background, its output appended to a file so that this call returns; `timeout` ends
# it should this script be killed before it stops the server itself. Both servers serve the folder by its name,
# so the compiled tree that replaces it below is what they serve. The server starts on a free port, and again
# on that port after it was stopped; `port` names it once it listens.
function(start_server)
  file(REMOVE "${WORK}/port")
  if(STATIC_SERVER)
    set(listen 0)
    if(port)
      set(listen "${port}")
    endif()
    set(command python3 -u -m http.server ${listen} --bind 127.0.0.1 --directory "${WORK}/content")
  else()
    set(command "${SERVER}" --root "${WORK}/content" --resources "${RESOURCES}" --port-file "${WORK}/port")
    if(port)
      list(APPEND command --port "${port}")
    endif()
    list(APPEND command ${SERVER_ARGS})
  endif()
  file(SIZE "${WORK}/server.log" log_start)
  execute_process(
    COMMAND sh -c "log=$0; timeout 900 \"$@\" >>\"$log\" 2>&1 & echo $!" "${WORK}/server.log" ${command}
    OUTPUT_VARIABLE started_server OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE started)
  if(NOT started EQUAL 0 OR NOT started_server MATCHES "^[0-9]+$")
    message(FATAL_ERROR "the content server could not be started: ${started} ${started_server}")
  endif()
  set(server "${started_server}" PARENT_SCOPE)
  set(listening "")
  foreach(attempt RANGE 200)
    if(STATIC_SERVER)
      file(READ "${WORK}/server.log" announced OFFSET ${log_start})
      if(announced MATCHES "port ([0-9]+)")
        set(listening "${CMAKE_MATCH_1}")
      endif()
    elseif(EXISTS "${WORK}/port")
      file(READ "${WORK}/port" listening)
      string(STRIP "${listening}" listening)
    endif()
    if(listening)
      break()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.05)
  endforeach()
  if(NOT listening)
    execute_process(COMMAND kill "${started_server}" RESULT_VARIABLE ignored ERROR_QUIET)
    file(READ "${WORK}/server.log" served)
    message(FATAL_ERROR "the content server gave no port within 10 seconds\n${served}")
  endif()
  set(port "${listening}" PARENT_SCOPE)
endfunction()

# Stops the server and waits until it has gone, so that its port is free again.
function(stop_server)
  execute_process(COMMAND kill "${server}" RESULT_VARIABLE ignored ERROR_QUIET)
  foreach(attempt RANGE 100)
    execute_process(COMMAND kill -0 "${server}" RESULT_VARIABLE alive ERROR_QUIET)
    if(NOT alive EQUAL 0)
      break()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.05)
  endforeach()
endfunction()

function(fail message)
  stop_server()
  file(READ "${WORK}/server.log" served)
  message(FATAL_ERROR "${message}\n--- content server ---\n${served}")
endfunction()

file(WRITE "${WORK}/server.log" "")
set(port "")
start_server()
set(host "http://127.0.0.1:${port}/")

execute_process(
  COMMAND "${COMPILER}" --content "${SOURCES}" --resources "${RESOURCES}" --out "${WORK}/content" --no-packaged
    --base-url "${host}"
  RESULT_VARIABLE compiled OUTPUT_VARIABLE compiler_out ERROR_VARIABLE compiler_out)
if(NOT compiled EQUAL 0)
  fail("the content did not compile: ${compiler_out}")
endif()

# The game reads its host list from the packaged core configuration: the copy names the server (and, with
# CROSSPROMO, makes it the cross-promotion service too).
file(COPY "${RESOURCES}/" DESTINATION "${WORK}/resources")
point_resources("${WORK}/resources" "${host}" "${CROSSPROMO}" pointing_error)
if(pointing_error)
  fail("${pointing_error}")
endif()

# The runs of the scripts: a script that starts the game more than once is written to WORK/run-<n>.script, one
# file a run, with comment lines in place of the lines before it, so that the game names the script's own line
# numbers.
set(runs 0)
foreach(script IN LISTS scripts)
  file(READ "${script}" remaining)
  set(padding "")
  set(stop_next OFF)
  set(first ON)
  while(1)
    math(EXPR runs "${runs} + 1")
    set(stop_before_${runs} ${stop_next})
    string(FIND "${remaining}" "\n# -- start again" marker)
    if(marker EQUAL -1 AND first)
      set(script_${runs} "${script}")
      break()
    endif()
    set(first OFF)
    set(script_${runs} "${WORK}/run-${runs}.script")
    if(marker EQUAL -1)
      file(WRITE "${script_${runs}}" "${padding}${remaining}")
      break()
    endif()
    math(EXPR after "${marker} + 1")
    string(SUBSTRING "${remaining}" 0 ${after} part)
    string(SUBSTRING "${remaining}" ${after} -1 remaining)
    file(WRITE "${script_${runs}}" "${padding}${part}")
    string(REGEX REPLACE "[^\n]" "" newlines "${part}")
    string(REPLACE "\n" "#\n" lines_before "${newlines}")
    string(APPEND padding "${lines_before}")
    string(REGEX MATCH "^[^\n]*" marker_line "${remaining}")
    if(marker_line MATCHES "server stopped")
      set(stop_next ON)
    else()
      set(stop_next OFF)
    endif()
  endwhile()
endforeach()

set(out "")
set(server_stopped OFF)
foreach(run RANGE 1 ${runs})
  if(OFFLINE_FROM AND run GREATER_EQUAL OFFLINE_FROM)
    set(stop_before_${run} ON)
  endif()
  if(stop_before_${run} AND NOT server_stopped)
    stop_server()
    set(server_stopped ON)
  elseif(NOT stop_before_${run} AND server_stopped)
    start_server()
    set(server_stopped OFF)
  endif()
  set(link_arguments "")
  if(LINK AND run EQUAL 1)
    string(REPLACE "@TODAY@" "${today}" link "${LINK}")
    set(link_arguments --deeplink "${link}")
  endif()
  execute_process(
    COMMAND "${GAME}" ${game_arguments} --script "${script_${run}}" ${link_arguments} ${ARGS}
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE code OUTPUT_VARIABLE run_out ERROR_VARIABLE run_out
    TIMEOUT 300)
  string(APPEND out "${run_out}")
  file(WRITE "${WORK}/game.log" "${out}")
  message("${run_out}")
  if(NOT code STREQUAL "0")
    fail("the game's run ${run} of ${runs} ended with '${code}', expected 0 (its output above, and in ${WORK}/game.log)")
  endif()
endforeach()
if(EXPECTED_LOG AND NOT out MATCHES "${EXPECTED_LOG}")
  fail("the game's output does not match '${EXPECTED_LOG}' (see ${WORK}/game.log)")
endif()
if(EXPECTED_JOURNAL)
  set(matching "")
  if(EXISTS "${WORK}/data/analytics-events.jsonl")
    file(STRINGS "${WORK}/data/analytics-events.jsonl" matching REGEX "${EXPECTED_JOURNAL}")
  endif()
  if(NOT matching)
    fail("no event of the analytics journal matches '${EXPECTED_JOURNAL}' (see ${WORK}/data/analytics-events.jsonl)")
  endif()
endif()
foreach(screenshot ${SCREENSHOTS})
  if(NOT EXISTS "${WORK}/${screenshot}")
    fail("the script saved no ${screenshot}")
  endif()
endforeach()
stop_server()
