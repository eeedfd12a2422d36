# Two headless runs in a consent region over one data folder, which starts with a returning player's user
# record and nothing else:
#   cmake -DPROGRAM=quintavo -DSCRIPT=consent-region.script -DREMOTE_CONFIG=file -DDATA=folder
#         -DPROTOC=protoc -DPROTO_ROOT=dir -P ConsentRuns.cmake
# REMOTE_CONFIG keeps the daily puzzles locked, so their welcome pop-up does not cover the menu, and the
# tutorial done (SeedData.cmake) lets the first run open the menu.
# The first run asks for consent and the player agrees through the settings' privacy preferences: the log
# shows the form shown and agreed, the purposes counted and advertising allowed to start. The second run
# answers from the kept consent: no form, and advertising starts at once.
set(journal "${DATA}/analytics-events.jsonl")
include("${CMAKE_CURRENT_LIST_DIR}/SeedData.cmake")
file(REMOVE_RECURSE "${DATA}")
seed_tutorial_done("${DATA}" "${PROTOC}" "${PROTO_ROOT}")

function(run_game expected)
  execute_process(COMMAND "${PROGRAM}" --headless --consent-region --data-dir "${DATA}"
    --remote-config "${REMOTE_CONFIG}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code STREQUAL "0" OR out MATCHES "\\[(Error|Exception)\\]")
    message(FATAL_ERROR "the game ended with '${code}' or logged an error:\n${out}")
  endif()
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "the output does not match '${expected}':\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

function(expect_events name expected)
  file(STRINGS "${journal}" lines REGEX "^\\{\"platform\":\"Firebase\",\"name\":\"${name}\",")
  list(LENGTH lines count)
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "${name}: ${count} lines in the journal, expected ${expected}")
  endif()
endfunction()

run_game("Consent status Required.*The consent form is loaded.*Showing the privacy options form.*the user agreed in the privacy options form.*Purposes consented: 10, for ads 10 of 10.*Consent status Obtained.*Consent allows advertising"
  --script "${SCRIPT}")
expect_events(consent_show 1)
expect_events(consent_action 1)
run_game("Start-up complete" --frames 600)
if(output MATCHES "Showing the (consent|privacy options) form")
  message(FATAL_ERROR "the second run showed a form:\n${output}")
endif()
if(NOT output MATCHES "Consent allows advertising")
  message(FATAL_ERROR "the second run did not start advertising from the kept consent:\n${output}")
endif()
expect_events(consent_show 1)
message("The consent was asked once, agreed, and kept for the next run")
