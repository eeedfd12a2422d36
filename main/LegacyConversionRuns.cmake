# Two headless runs of the game over a data folder that starts empty and a sample of the previous edition's
# files folder: cmake -DPROGRAM=quintavo -DSAMPLE=quintavo-legacy-sample -DLEGACY=folder -DDATA=folder
# -DSCREENSHOT=file -P LegacyConversionRuns.cmake. The first run converts the sample (each language's progress,
# the user file, the caches, "mpk") and ends on the menu; the second converts nothing: a progress file deleted
# in between stays away and "migration_start" is journalled once.
file(REMOVE_RECURSE "${LEGACY}" "${DATA}")
execute_process(COMMAND "${SAMPLE}" "${LEGACY}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "the sample writer ended with '${code}':\n${out}")
endif()

function(run_game)
  execute_process(COMMAND "${PROGRAM}" --headless --frames 600 --legacy-dir "${LEGACY}" --data-dir "${DATA}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code STREQUAL "0" OR out MATCHES "\\[(Error|Exception)\\]" OR NOT out MATCHES "Start-up complete")
    message(FATAL_ERROR "the game ended with '${code}', logged an error or did not start:\n${out}")
  endif()
endfunction()

set(saves "${DATA}/LocalContainer/saves/progress")
set(cache "${DATA}/LocalContainer/cache")
run_game(--screenshot "${SCREENSHOT}")
foreach(file IN ITEMS "${saves}/progress_French.bin" "${saves}/progress_English.bin" "${saves}/progress_German.bin"
    "${cache}/user/cached_user.bin" "${cache}/French/themes/cached_themes.bin"
    "${cache}/English/days_goals/daily_en/cached_goals.bin" "${SCREENSHOT}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "the conversion left no ${file}")
  endif()
endforeach()
file(READ "${DATA}/prefs.json" prefs)
if(NOT prefs MATCHES "\"mpk\"")
  message(FATAL_ERROR "the conversion did not set mpk:\n${prefs}")
endif()

file(REMOVE "${saves}/progress_German.bin")
run_game()
if(EXISTS "${saves}/progress_German.bin")
  message(FATAL_ERROR "the second run converted the sample again")
endif()
file(STRINGS "${DATA}/analytics-events.jsonl" starts REGEX "\"name\":\"migration_start\"")
list(LENGTH starts count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "migration_start journalled ${count} times, expected once")
endif()
