# Runs the program once and checks how it ends: cmake -DPROGRAM=... -DARGS=a;b -DEXPECTED_EXIT=n
# -DEXPECTED_OUTPUT=regex [-DDATA=folder [-DPREFS=file]] -P RunProgram.cmake. With DATA, the folder starts empty
# (holding a copy of PREFS as its prefs.json when given).
if(DATA)
  file(REMOVE_RECURSE "${DATA}")
  file(MAKE_DIRECTORY "${DATA}")
  if(PREFS)
    file(COPY_FILE "${PREFS}" "${DATA}/prefs.json")
  endif()
endif()
execute_process(COMMAND "${PROGRAM}" ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "${EXPECTED_EXIT}")
  message(FATAL_ERROR "exit status ${code}, expected ${EXPECTED_EXIT}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECTED_OUTPUT}")
  message(FATAL_ERROR "the output does not match '${EXPECTED_OUTPUT}':\n${out}${err}")
endif()
