# Encodes one text-format message into its binary form: cmake -DPROTOC=... -DPROTO_ROOT=... -DSCHEMA=...
# -DTYPE=... -DINPUT=... -DOUTPUT=... -P EncodeFixture.cmake
get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${output_dir}")
execute_process(
  COMMAND "${PROTOC}" "--encode=${TYPE}" "-I${PROTO_ROOT}" "${SCHEMA}"
  INPUT_FILE "${INPUT}"
  OUTPUT_FILE "${OUTPUT}"
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "protoc could not encode ${INPUT} as ${TYPE}:\n${errors}")
endif()
