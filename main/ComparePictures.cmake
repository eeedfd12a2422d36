# Compares pictures kept in the repository with those the CTest runs draw today:
#   cmake "-DPICTURES=<kept picture>=<drawn picture>;..." -P ComparePictures.cmake
# Fails naming each kept picture that differs from its drawn one (or whose drawn one is missing), and the
# screenshot to look at and copy over it.
set(stale "")
foreach(pair IN LISTS PICTURES)
  string(FIND "${pair}" "=" at)
  string(SUBSTRING "${pair}" 0 ${at} kept)
  math(EXPR from "${at} + 1")
  string(SUBSTRING "${pair}" ${from} -1 drawn)
  if(NOT EXISTS "${drawn}")
    string(APPEND stale "\n  ${kept}: the run that draws it saved no ${drawn}")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${kept}" "${drawn}" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    string(APPEND stale "\n  ${kept} is not what is drawn today: look at ${drawn} and copy it over")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "Pictures out of date:${stale}")
endif()
