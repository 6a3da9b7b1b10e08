# Managed tests that run inside the engine (the engine test host, Tests/Native/EngineHost).
include_guard(GLOBAL)

# tarnu_engine_test(<assembly> LABEL <area> [DATA <folder>] [ASSEMBLIES <a.dll> ...] [SEARCH <folder> ...]
#                   [CHECK_INTERNAL_CALLS] [OFFSCREEN] [TIMEOUT <seconds>] [DEPENDS <target> ...]
#                   [ENVIRONMENT <VAR=value> ...])
# Registers the tests of a test assembly built with tarnu_csharp_assembly(... TEST ...) as one CTest
# test per fixture, "<assembly>.<Namespace.Fixture>", each one engine start that runs the fixture's
# cases and names a failing one in its output; the host lists the assembly's tests when it is built,
# so that CTest's start-up only reads the list. DATA is the folder holding "Managed" (default: the
# build's Data) and ASSEMBLIES the MonoManager's assembly names, the engine assembly first (default:
# TarnuEngine.dll). CHECK_INTERNAL_CALLS also fails every
# test while an internal call declared by the loaded assemblies has no registered native half.
# OFFSCREEN runs the engine with the OpenGL ES 2.0 device on a 256 x 256 headless context, for tests
# that draw. ENVIRONMENT sets variables for every test (LANG=de_DE.UTF-8: a device in another language).
function(tarnu_engine_test name)
  cmake_parse_arguments(ARG "CHECK_INTERNAL_CALLS;OFFSCREEN" "LABEL;DATA;TIMEOUT" "ASSEMBLIES;SEARCH;DEPENDS;ENVIRONMENT" ${ARGN})
  get_target_property(dll managed_${name} TARNU_ASSEMBLY_PATH)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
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
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.tests)
  add_custom_command(OUTPUT ${listing}
    COMMAND $<TARGET_FILE:tarnu_engine_test_host> --list ${options} ${dll} > ${listing}.part 2>/dev/null
    COMMAND ${CMAKE_COMMAND} -E rename ${listing}.part ${listing}
    DEPENDS managed_${name} ${dll} tarnu_engine_test_host ${ARG_DEPENDS}
    COMMENT "Listing the engine tests of ${name}")
  add_custom_target(engine_test_${name} ALL DEPENDS ${listing})

  # A listed "TEST <Namespace.Fixture.Method>" line names its group, the fixture.
  set(group_pattern "^TEST (.+)\\\\.[^.]+$")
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
set(groups)
foreach(line IN LISTS lines)
  if(line MATCHES \"${group_pattern}\")
    list(APPEND groups \"\${CMAKE_MATCH_1}\")
  endif()
endforeach()
list(REMOVE_DUPLICATES groups)
foreach(group IN LISTS groups)
  add_test(\"${name}.\${group}\" \${host} --run \"\${group}\" \${options} \"${dll}\")
  set_tests_properties(\"${name}.\${group}\" PROPERTIES LABELS \"${ARG_LABEL}\" TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT \"${ARG_ENVIRONMENT}\")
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
