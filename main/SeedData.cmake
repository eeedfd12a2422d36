# Saved records a test's data folder starts with, encoded with protoc from protobuf text:
#   include(SeedData.cmake); seed_tutorial_done(<data folder> <protoc> <proto root>)
# seed_tutorial_done leaves the user record of a returning player: the first-level tutorial completed (bit 0 of
# its tutorial mask), so the first start opens the menu instead of the tutorial level.
function(seed_record protoc proto_root proto message text file)
  get_filename_component(folder "${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${file}.txtpb" "${text}")
  execute_process(COMMAND "${protoc}" --encode=com.orvanta.quintavo.${message} -I "${proto_root}" ${proto}
    INPUT_FILE "${file}.txtpb" OUTPUT_FILE "${file}" RESULT_VARIABLE encoded ERROR_VARIABLE error)
  file(REMOVE "${file}.txtpb")
  if(NOT encoded EQUAL 0)
    message(FATAL_ERROR "the seed record ${file} could not be encoded: ${error}")
  endif()
endfunction()

function(seed_tutorial_done data protoc proto_root)
  seed_record("${protoc}" "${proto_root}" User.proto UserData "TutorialId: 1\n"
    "${data}/LocalContainer/cache/user/cached_user.bin")
endfunction()
