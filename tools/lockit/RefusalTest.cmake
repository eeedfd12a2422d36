# Runs the compiler over a good source and a bad one: it must fail, name the bad file and key, and write
# nothing.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/sources")
file(WRITE "${WORK}/sources/en.json" "{\"play\": \"Play\"}\n")
file(WRITE "${WORK}/sources/tr.json" "{\"play\": \"Oyna\",\n \"play\": \"Başla\"}\n")
execute_process(COMMAND "${LOCKIT}" "${WORK}/sources" "${WORK}/tables"
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "a refused source was accepted")
endif()
if(NOT errors MATCHES "tr\\.json: key \"play\" is given twice")
  message(FATAL_ERROR "the message names neither the file nor the key: ${errors}")
endif()
if(EXISTS "${WORK}/tables")
  message(FATAL_ERROR "tables were written although a source was refused")
endif()
