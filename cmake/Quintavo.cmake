# quintavo_library(<name> [DEPS <targets>...] [TEST_DEPS <targets>...] [FIXTURE_DEPS <targets>...]
#                  [PROTO_ROOT <dir>])
#
# Builds the library quintavo_<name> from every source below the current folder (tests excluded), and the
# test program quintavo_<name>_tests from every *_test.cpp below it. .proto files below PROTO_ROOT (relative
# to the current folder) are compiled with protoc; imports resolve against PROTO_ROOT. Code under testing/ and
# fixtures/ folders is test support (below).
function(quintavo_library name)
  cmake_parse_arguments(ARG "" "PROTO_ROOT" "DEPS;TEST_DEPS;FIXTURE_DEPS" ${ARGN})
  set(target quintavo_${name})

  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  # A sub-folder with a CMakeLists.txt of its own is a library of its own: leave its files to it.
  file(GLOB_RECURSE nested_lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  set(nested_dirs "")
  foreach(list_file IN LISTS nested_lists)
    get_filename_component(nested_dir "${list_file}" DIRECTORY)
    list(APPEND nested_dirs "${nested_dir}/")
  endforeach()
  set(sources "")
  set(tests "")
  set(test_support "")
  set(fixtures "")
  foreach(file IN LISTS all_sources)
    set(nested FALSE)
    foreach(nested_dir IN LISTS nested_dirs)
      string(FIND "${file}" "${nested_dir}" position)
      if(position EQUAL 0)
        set(nested TRUE)
      endif()
    endforeach()
    if(nested)
      continue()
    endif()
    if(file MATCHES "_test\\.cpp$")
      list(APPEND tests "${file}")
    elseif(file MATCHES "/fixtures/")
      list(APPEND fixtures "${file}")
    elseif(file MATCHES "/testing/")
      list(APPEND test_support "${file}")
    else()
      list(APPEND sources "${file}")
    endif()
  endforeach()

  set(compiled_sources "${sources}")
  list(FILTER compiled_sources INCLUDE REGEX "\\.cpp$")
  if(NOT compiled_sources AND NOT ARG_PROTO_ROOT)
    # A folder with no code yet is an interface library, so that its dependents can already name it.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)

  if(ARG_PROTO_ROOT)
    set(proto_root "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_PROTO_ROOT}")
    file(GLOB_RECURSE protos CONFIGURE_DEPENDS "${proto_root}/*.proto")
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/proto")
    file(MAKE_DIRECTORY "${generated}")
    # protoc names each file relative to the first include folder, which protobuf_generate takes from
    # CMAKE_CURRENT_SOURCE_DIR: point it at the proto root so "Themes/X.proto" imports resolve as written.
    set(CMAKE_CURRENT_SOURCE_DIR "${proto_root}")
    protobuf_generate(LANGUAGE cpp PROTOS ${protos} OUT_VAR proto_sources PROTOC_OUT_DIR "${generated}")
    target_sources(${target} PRIVATE ${proto_sources})
    target_include_directories(${target} PUBLIC "${generated}")
    target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
  endif()

  # Fixtures (folders named fixtures/) are stand-ins and scenes that need no GoogleTest: a library built for
  # the benchmarks as well as the tests, so both run the same scenes.
  if((QUINTAVO_TESTS OR QUINTAVO_BENCH) AND fixtures)
    add_library(${target}_fixtures STATIC ${fixtures})
    target_link_libraries(${target}_fixtures PUBLIC ${target} ${ARG_FIXTURE_DEPS})
    target_compile_options(${target}_fixtures PRIVATE -Wall -Wextra -Wno-unused-parameter)
  endif()

  # Test-support code (folders named testing/) is a library of its own so other tests can reuse fixtures; it
  # builds on the folder's test dependencies, as its tests do.
  if(QUINTAVO_TESTS AND test_support)
    add_library(${target}_testing STATIC ${test_support})
    target_link_libraries(${target}_testing PUBLIC ${target} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock)
    if(TARGET ${target}_fixtures)
      target_link_libraries(${target}_testing PUBLIC ${target}_fixtures)
    endif()
    set(${target}_HAS_TESTING ON PARENT_SCOPE)
  endif()

  if(QUINTAVO_TESTS AND tests)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    if(TARGET ${target}_testing)
      target_link_libraries(${target}_tests PRIVATE ${target}_testing)
    endif()
    if(TARGET ${target}_fixtures)
      target_link_libraries(${target}_tests PRIVATE ${target}_fixtures)
    endif()
    target_compile_options(${target}_tests PRIVATE -Wall -Wextra -Wno-unused-parameter)
    gtest_discover_tests(${target}_tests
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QUINTAVO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# quintavo_xvfb_test(<name> <test program target> <gtest filter> [ENVIRONMENT <VAR=value>...])
#
# Runs the tests of a program that need a display server once more under Xvfb (installed for tests), so that
# they run on a machine without a display too; a skip fails it. Xvfb runs are serialised, as two servers
# starting together may pick the same display number.
function(quintavo_xvfb_test name target filter)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  if(NOT TARGET ${target})
    return()
  endif()
  quintavo_xvfb_program_test(${name} COMMAND $<TARGET_FILE:${target}> --gtest_filter=${filter}
    ENVIRONMENT ${ARG_ENVIRONMENT})
  if(TEST ${name})
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "SKIPPED|FAILED")
  endif()
endfunction()

# quintavo_xvfb_program_test(<name> COMMAND <command>... [ENVIRONMENT <VAR=value>...])
#
# Runs a command under its own Xvfb server (a program with a window, or a driver script that starts one),
# serialised with the other Xvfb runs; no test is added where xvfb-run is missing.
function(quintavo_xvfb_program_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "COMMAND;ENVIRONMENT")
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    return()
  endif()
  add_test(NAME ${name}
    COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24" ${ARG_COMMAND}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
  # Leaks are checked as in every other test. The run reaches no D-Bus of the machine: SDL's connection to it
  # leaves a read buffer of the D-Bus library behind. SDL takes the X11 driver at once: its try of Wayland
  # first loads and unloads the Wayland libraries, which now and then leave an allocation the leak check
  # cannot name.
  set(environment "SDL_VIDEODRIVER=x11"
    "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent" "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent"
    "QUINTAVO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  list(APPEND environment ${ARG_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES
    RESOURCE_LOCK xvfb
    ENVIRONMENT "${environment}")
endfunction()

# quintavo_gcc12_aggregate_strings(<source>...)
#
# GCC 12's optimiser reports the std::string members of aggregate temporaries (a table of cases, a struct
# passed in braces) as maybe used uninitialized, though every member is initialised (fixed in GCC 13); this
# stops an optimised build with warnings as errors. The warning is turned off for the named sources of the
# current folder only, on GCC before 13.
function(quintavo_gcc12_aggregate_strings)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -Wno-maybe-uninitialized)
  endif()
endfunction()
