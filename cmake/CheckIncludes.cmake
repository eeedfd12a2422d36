# cmake -DROOT=<source folder> -DLAYERS=<folder>,<folder>,... -P CheckIncludes.cmake
#
# Fails when a source file includes a header of a folder later in LAYERS than its own (see Layers.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/Layers.cmake")
string(REPLACE "," ";" layers "${LAYERS}")

set(problems "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    quintavo_layer_of("${layers}" "${file}" own)
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      quintavo_layer_of("${layers}" "${header}" theirs)
      if(theirs GREATER own)
        string(APPEND problems "\n  ${file} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "An include reaches into a later layer:${problems}")
endif()
