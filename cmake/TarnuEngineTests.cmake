# Managed tests that run inside the engine (the engine test host, Runtime/Mono/TestHost).
include_guard(GLOBAL)

# How many tests one engine start runs at most: fewer starts, but enough hosts to keep the cores busy.
set(TARNU_ENGINE_TESTS_PER_PROCESS 60 CACHE STRING "Engine-hosted managed tests per host process")

# tarnu_engine_test(<assembly> LABEL <area> [DATA <folder>] [ASSEMBLIES <a.dll> ...] [SEARCH <folder> ...]
#                   [CHECK_INTERNAL_CALLS] [OFFSCREEN] [TIMEOUT <seconds>] [DEPENDS <target> ...]
#                   [ENVIRONMENT <VAR=value> ...])
# Registers the tests of a test assembly built with tarnu_csharp_assembly(... TEST ...) as a few CTest
# tests, each one engine start: the host lists the assembly's tests when it is built, and its fixtures
# are dealt to ceil(tests / TARNU_ENGINE_TESTS_PER_PROCESS) hosts "<assembly>.<i>of<n>" (one host
# "<assembly>" when a single one serves); a failing case is named in the host's output. DATA is the
# folder holding "Managed" (default: the build's Data) and ASSEMBLIES the MonoManager's assembly
# names, the engine assembly first (default: TarnuEngine.dll). CHECK_INTERNAL_CALLS also fails every
# test while an internal call declared by the loaded assemblies has no registered native half.
# OFFSCREEN runs the engine with the OpenGL ES 2.0 device on a 256 x 256 headless context, for tests
# that draw. ENVIRONMENT sets variables for every test (LANG=de_DE.UTF-8: a device in another language).
function(tarnu_engine_test name)
  cmake_parse_arguments(ARG "CHECK_INTERNAL_CALLS;OFFSCREEN" "LABEL;DATA;TIMEOUT" "ASSEMBLIES;SEARCH;DEPENDS;ENVIRONMENT" ${ARGN})
  get_target_property(dll managed_${name} TARNU_ASSEMBLY_PATH)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  set(options)
  if(ARG_DATA)
    list(APPEND options --data ${ARG_DATA})
  endif()
  if(ARG_ASSEMBLIES)
    string(REPLACE ";" "," names "${ARG_ASSEMBLIES}")
    list(APPEND options --assemblies ${names})
  endif()
  if(ARG_CHECK_INTERNAL_CALLS)
    list(APPEND options --check-internal-calls)
  endif()
  if(ARG_OFFSCREEN)
    list(APPEND options --offscreen 256x256)
  endif()
  foreach(folder ${ARG_SEARCH})
    list(APPEND options --search ${folder})
  endforeach()
  # The listing is made when the assembly is built (a host start each), so that CTest's start-up
  # only reads it.
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.tests)
  add_custom_command(OUTPUT ${listing}
    COMMAND $<TARGET_FILE:tarnu_engine_test_host> --list ${options} ${dll} > ${listing}.part 2>/dev/null
    COMMAND ${CMAKE_COMMAND} -E rename ${listing}.part ${listing}
    DEPENDS managed_${name} ${dll} tarnu_engine_test_host ${ARG_DEPENDS}
    COMMENT "Listing the engine tests of ${name}")
  add_custom_target(engine_test_${name} ALL DEPENDS ${listing})

  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_engine_tests.cmake)
  file(GENERATE OUTPUT ${script} CONTENT "
set(host \"$<TARGET_FILE:tarnu_engine_test_host>\")
set(options \"${options}\")
if(NOT EXISTS \"${listing}\")
  add_test(\"${name}.listing\" \${host} --list \${options} \"${dll}\")
  set_tests_properties(\"${name}.listing\" PROPERTIES LABELS \"${ARG_LABEL}\")
  return()
endif()
file(READ \"${listing}\" listing)
string(REPLACE \"\\n\" \";\" lines \"\${listing}\")
set(count 0)
set(fixtures)
foreach(line IN LISTS lines)
  if(line MATCHES \"^TEST (.+)\\\\.[^.]+$\")
    math(EXPR count \"\${count} + 1\")
    list(APPEND fixtures \"\${CMAKE_MATCH_1}\")
  endif()
endforeach()
list(REMOVE_DUPLICATES fixtures)
list(LENGTH fixtures fixtureCount)
math(EXPR hosts \"(\${count} + ${TARNU_ENGINE_TESTS_PER_PROCESS} - 1) / ${TARNU_ENGINE_TESTS_PER_PROCESS}\")
if(hosts GREATER fixtureCount)
  set(hosts \${fixtureCount})
endif()
if(hosts LESS_EQUAL 1)
  add_test(\"${name}\" \${host} \${options} \"${dll}\")
  set_tests_properties(\"${name}\" PROPERTIES LABELS \"${ARG_LABEL}\" TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT \"${ARG_ENVIRONMENT}\")
  return()
endif()
math(EXPR last \"\${hosts} - 1\")
foreach(index RANGE \${last})
  add_test(\"${name}.\${index}of\${hosts}\" \${host} --shard \${index}/\${hosts} \${options} \"${dll}\")
  set_tests_properties(\"${name}.\${index}of\${hosts}\" PROPERTIES LABELS \"${ARG_LABEL}\" TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT \"${ARG_ENVIRONMENT}\")
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# Writes ${CMAKE_CURRENT_BINARY_DIR}/Data, the data writer's output of the folder's
# Data/mainData.txt with the build's managed assemblies linked beside it; <target> builds it.
function(tarnu_engine_test_data target what)
  set(data ${CMAKE_CURRENT_BINARY_DIR}/Data)
  add_custom_command(OUTPUT ${data}/mainData
    COMMAND tarnu-datawriter ${data} ${CMAKE_CURRENT_SOURCE_DIR}/Data/mainData.txt
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${TARNU_MANAGED_DIR} ${data}/Managed
    DEPENDS tarnu-datawriter ${CMAKE_CURRENT_SOURCE_DIR}/Data/mainData.txt
    COMMENT "Writing the ${what} test data folder")
  add_custom_target(${target} DEPENDS ${data}/mainData)
endfunction()
