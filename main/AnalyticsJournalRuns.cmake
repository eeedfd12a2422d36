# Two headless runs of the game over one data folder, which starts empty, and what they leave in the analytics
# journal: cmake -DPROGRAM=quintavo -DDATA=folder -P AnalyticsJournalRuns.cmake. The first run journals the
# start-up's events and "device_info"; the second adds its own start-up events but no second "device_info".
# The tutorial level, not played, opens at both starts; its start is an onboarding event, journalled once.
set(journal "${DATA}/analytics-events.jsonl")
file(REMOVE_RECURSE "${DATA}")

function(run_game)
  execute_process(COMMAND "${PROGRAM}" --headless --frames 960 --data-dir "${DATA}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code STREQUAL "0" OR out MATCHES "\\[(Error|Exception)\\]")
    message(FATAL_ERROR "the game ended with '${code}' or logged an error:\n${out}")
  endif()
  if(NOT EXISTS "${journal}")
    message(FATAL_ERROR "the game left no analytics journal at ${journal}:\n${out}")
  endif()
endfunction()

# How many lines of the journal are the event of the platform.
function(count_events platform name result)
  file(STRINGS "${journal}" lines REGEX "^\\{\"platform\":\"${platform}\",\"name\":\"${name}\",")
  list(LENGTH lines count)
  set(${result} ${count} PARENT_SCOPE)
endfunction()

function(expect platform name expected)
  count_events(${platform} ${name} count)
  if(NOT count EQUAL expected)
    file(READ "${journal}" text)
    message(FATAL_ERROR "${platform} ${name}: ${count} lines in the journal, expected ${expected}:\n${text}")
  endif()
endfunction()

run_game()
expect(Firebase device_info 1)
expect(Firebase adjust_attribution 1)
expect(Firebase onboarding_tutorial_start 1)
run_game()
expect(Firebase device_info 1)
expect(Firebase adjust_attribution 1)
expect(Firebase onboarding_tutorial_start 1)
message("The analytics journal holds both runs' events and one device_info")
