# Native build conventions: warnings, sanitizers, one static library per area, GoogleTest targets.
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
find_package(benchmark QUIET)

add_compile_options(-Wall -Wextra)

# The fuzz configuration (clang only): every library carries libFuzzer's coverage instrumentation
# and the address and undefined sanitizers, so the fuzz targets of Tests/Fuzz see the code they test.
option(TARNU_FUZZ "Build for fuzzing: libraries instrumented for libFuzzer, address and undefined sanitizers" OFF)
if(TARNU_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TARNU_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  set(TARNU_SANITIZE address,undefined CACHE STRING "" FORCE)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(TARNU_SANITIZE)
  add_compile_options(-fsanitize=${TARNU_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TARNU_SANITIZE})
  # The sanitizers' default options and suppressions (Runtime/Utilities/Sanitizer) go into every executable.
  link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:tarnu_sanitizer_defaults>")
  set(TARNU_MEMORY_MANAGER OFF CACHE BOOL "" FORCE)
endif()

# Adds every folder whose CMakeLists.txt matches one of the given globs, in sorted order.
function(tarnu_add_subdirectories)
  foreach(pattern ${ARGN})
    file(GLOB lists RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${pattern})
    list(SORT lists)
    foreach(l ${lists})
      get_filename_component(dir ${l} DIRECTORY)
      add_subdirectory(${dir})
    endforeach()
  endforeach()
endfunction()

# tarnu_library(<name> SOURCES ... [DEPS ...]): a static library of one area; the source root is
# its include root so headers are included as "Runtime/Utilities/Log.h".
# An area that has only headers so far becomes an interface library.
function(tarnu_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} ${scope} ${ARG_DEPS} Threads::Threads)
  # Nothing is built as a shared library, so functions called within their own file may be
  # inlined as in a plain executable (position-independent code otherwise keeps every external
  # function interposable and calls it through the procedure table).
  if(ARG_SOURCES)
    target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  endif()
endfunction()

# tarnu_gtest(<name> LABEL <area> SOURCES ... [LIBS ...]): a GoogleTest executable that links the
# shared test support; CTest runs it once per test suite, "<name>.<Suite>", each process naming its
# failing cases in its output (the program lists its suites when built).
function(tarnu_gtest name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tarnu_test_support GTest::gtest GTest::gtest_main)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  # The program lists its cases when it is built, so that CTest's start-up only reads the list.
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.tests)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND $<TARGET_FILE:${name}> --gtest_list_tests > ${listing}.part
    COMMAND ${CMAKE_COMMAND} -E rename ${listing}.part ${listing}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_gtests.cmake)
  set(properties LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  file(GENERATE OUTPUT ${script} CONTENT "
set(program \"$<TARGET_FILE:${name}>\")
if(NOT EXISTS \"${listing}\")
  add_test(\"${name}.listing\" \${program} --gtest_list_tests)
  set_tests_properties(\"${name}.listing\" PROPERTIES ${properties})
  return()
endif()
file(READ \"${listing}\" listing)
string(REPLACE \"\\n\" \";\" lines \"\${listing}\")
foreach(line IN LISTS lines)
  if(line MATCHES \"^([^ #][^ ]*)\\\\.( |$)\")
    set(suite \"\${CMAKE_MATCH_1}\")
    add_test(\"${name}.\${suite}\" \${program} \"--gtest_filter=\${suite}.*\")
    set_tests_properties(\"${name}.\${suite}\" PROPERTIES ${properties} ENVIRONMENT \"TARNU_SOURCE_DIR=${CMAKE_SOURCE_DIR}\")
  endif()
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# tarnu_gtest_shuffled(<name> LABEL <label>): the whole test program once more as one test, in a
# random order and twice over, so that a test relying on state another left behind fails.
function(tarnu_gtest_shuffled name)
  cmake_parse_arguments(ARG "" "LABEL" "" ${ARGN})
  add_test(NAME ${name}.Shuffled COMMAND ${name} --gtest_shuffle --gtest_repeat=2 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name}.Shuffled PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 600
                       ENVIRONMENT "TARNU_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# tarnu_benchmark(<name> [PEER] SOURCES ... [LIBS ...]): a Google Benchmark program, run by hand; it links
# the shared test support.
# PEER: the program measures an outside peer alone (a baseline), so it links only what a user of
# that peer links: not the engine's test support, whose libraries replace the global allocator.
function(tarnu_benchmark name)
  cmake_parse_arguments(ARG "PEER" "" "SOURCES;LIBS" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_PEER)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tarnu_test_support benchmark::benchmark)
  endif()
endfunction()
