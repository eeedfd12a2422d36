# A headless run started with a link, on a data folder that starts empty:
#   cmake -DPROGRAM=quintavo -DLINK=url -DEXPECTED_OUTPUT=regex -DDATA=folder -P DeeplinkRun.cmake
# The output must match EXPECTED_OUTPUT and the analytics journal hold one "push_open".
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${PROGRAM}" --headless --frames 600 --data-dir "${DATA}" --deeplink "${LINK}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code STREQUAL "0" OR out MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the game ended with '${code}' or logged an error:\n${out}")
endif()
if(NOT out MATCHES "${EXPECTED_OUTPUT}")
  message(FATAL_ERROR "the output does not match '${EXPECTED_OUTPUT}':\n${out}")
endif()
file(STRINGS "${DATA}/analytics-events.jsonl" lines REGEX "^\\{\"platform\":\"Firebase\",\"name\":\"push_open\",")
list(LENGTH lines count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "push_open: ${count} lines in the journal, expected 1")
endif()
message("The link reached the game and was reported once")
