# Managed build conventions: C# assemblies compiled by mcs, NUnit 2.6 tests run under CTest.
find_program(TARNU_MCS mcs REQUIRED)
find_program(TARNU_MONO mono REQUIRED)
find_program(TARNU_NUNIT_CONSOLE nunit-console REQUIRED)
set(TARNU_NUNIT_FRAMEWORK /usr/lib/cli/nunit.framework-2.6.3/nunit.framework.dll CACHE FILEPATH "NUnit 2.6 framework assembly")
set(TARNU_MANAGED_DIR ${CMAKE_BINARY_DIR}/Data/Managed)
set(TARNU_MANAGED_TEST_DIR ${CMAKE_BINARY_DIR}/Tests/Managed)
file(MAKE_DIRECTORY ${TARNU_MANAGED_DIR} ${TARNU_MANAGED_TEST_DIR})
# The contract generator of Tools/ContractGen, used by tarnu_generated_contracts.
set(TARNU_CONTRACTGEN ${CMAKE_BINARY_DIR}/Tools/ContractGen/ContractGen.exe)

# tarnu_csharp_assembly(<name> [TEST] [EXE] [DOC] SOURCES ... [REFERENCES ...] [FLAGS ...])
# Compiles <name>.dll (or .exe) with mcs into Data/Managed (TEST: into Tests/Managed, with NUnit
# referenced; DOC: its XML documentation comments beside it as <name>.xml). A reference is another assembly built here (by name: one of Managed/ may be configured
# later), a path, or a system assembly such as System.Core.dll. The target is named managed_<name>.
function(tarnu_csharp_assembly name)
  cmake_parse_arguments(ARG "TEST;EXE;DOC" "" "SOURCES;REFERENCES;FLAGS" ${ARGN})
  set(outdir ${TARNU_MANAGED_DIR})
  set(target library)
  set(suffix dll)
  if(ARG_TEST)
    set(outdir ${TARNU_MANAGED_TEST_DIR})
    list(APPEND ARG_REFERENCES ${TARNU_NUNIT_FRAMEWORK})
  endif()
  if(ARG_EXE)
    set(target exe)
    set(suffix exe)
  endif()
  set(out ${outdir}/${name}.${suffix})
  set(outputs ${out})
  if(ARG_DOC)
    # Members without a comment are fine: the reference lists them with their signatures only.
    list(APPEND ARG_FLAGS -doc:${outdir}/${name}.xml -nowarn:1591)
    list(APPEND outputs ${outdir}/${name}.xml)
  endif()
  set(refs)
  set(deps)
  foreach(r ${ARG_REFERENCES})
    if(TARGET managed_${r})
      get_target_property(rpath managed_${r} TARNU_ASSEMBLY_PATH)
      list(APPEND refs -r:${rpath})
      list(APPEND deps managed_${r} ${rpath})
    elseif(NOT r MATCHES "(/|\\.dll$)")
      # An assembly of Managed/ configured later (folders are added in name order).
      list(APPEND refs -r:${TARNU_MANAGED_DIR}/${r}.dll)
      list(APPEND deps managed_${r} ${TARNU_MANAGED_DIR}/${r}.dll)
    else()
      list(APPEND refs -r:${r})
    endif()
  endforeach()
  set(srcs)
  foreach(s ${ARG_SOURCES})
    get_filename_component(abs ${s} ABSOLUTE)
    list(APPEND srcs ${abs})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${TARNU_MCS} -nologo -debug -optimize+ -warn:4 -target:${target} -out:${out} ${ARG_FLAGS} ${refs} ${srcs}
    DEPENDS ${srcs} ${deps}
    COMMENT "Compiling managed assembly ${name}"
    VERBATIM)
  add_custom_target(managed_${name} ALL DEPENDS ${out})
  set_target_properties(managed_${name} PROPERTIES TARNU_ASSEMBLY_PATH ${out})
  if(NOT ARG_TEST)
    set_property(GLOBAL APPEND PROPERTY TARNU_DATA_FOLDER_ASSEMBLIES managed_${name})
  endif()
endfunction()

# tarnu_nunit_test(<assembly> LABEL <area> [LOCALE <lang>]): runs a test assembly's NUnit fixtures as
# one CTest test; LOCALE adds a second run "<assembly>.<lang>" with LANG set to it (code that must not
# depend on the device's language).
function(tarnu_nunit_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT;LOCALE" "" ${ARGN})
  get_target_property(path managed_${name} TARNU_ASSEMBLY_PATH)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  set(environment "MONO_PATH=${TARNU_MANAGED_DIR};TARNU_SOURCE_DIR=${CMAKE_SOURCE_DIR};TARNU_BINARY_DIR=${CMAKE_BINARY_DIR}")
  set(runs ${name})
  if(ARG_LOCALE)
    list(APPEND runs ${name}.${ARG_LOCALE})
  endif()
  foreach(run ${runs})
    add_test(NAME ${run}
      COMMAND ${TARNU_NUNIT_CONSOLE} -nologo -noshadow -domain=None -labels -result=${CMAKE_BINARY_DIR}/Testing/${run}.xml ${path}
      WORKING_DIRECTORY ${TARNU_MANAGED_TEST_DIR})
    set(runEnvironment "${environment}")
    if(NOT run STREQUAL name)
      list(APPEND runEnvironment "LANG=${ARG_LOCALE}" "LC_ALL=${ARG_LOCALE}")
    endif()
    set_tests_properties(${run} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${runEnvironment}")
  endforeach()
endfunction()

# tarnu_bitmap_font(<description> <asset name> <descriptor>): writes with Tools/FontTool the data
# description of a BitmapFont asset and its glyph sprites from a font descriptor and the glyph
# sheets beside it (object ids in Tools/README.md), for the data writer run with --managed.
function(tarnu_bitmap_font description name descriptor)
  get_filename_component(folder ${descriptor} DIRECTORY)
  file(GLOB sheets CONFIGURE_DEPENDS ${folder}/*.png)
  add_custom_command(OUTPUT ${description}
    COMMAND ${TARNU_MONO} ${TARNU_MANAGED_DIR}/FontTool.exe ${description} ${name} ${descriptor}
    DEPENDS managed_FontTool ${TARNU_MANAGED_DIR}/FontTool.exe ${descriptor} ${sheets}
    COMMENT "Converting the bitmap font ${descriptor}"
    VERBATIM)
endfunction()

# tarnu_anim_graph(<description> <asset name> <graph description>): writes with Tools/AnimGraphTool
# the data description of an animation graph asset (the AnimGraphAsset script as object 1, the asset
# as object 2) from the graph's text description, for the data writer run with --managed.
function(tarnu_anim_graph description name graph)
  add_custom_command(OUTPUT ${description}
    COMMAND ${CMAKE_COMMAND} -E env MONO_PATH=${TARNU_MANAGED_DIR} ${TARNU_MONO} ${TARNU_MANAGED_DIR}/AnimGraphTool.exe ${description} ${name} ${graph}
    DEPENDS managed_AnimGraphTool ${TARNU_MANAGED_DIR}/AnimGraphTool.exe ${graph}
    COMMENT "Building the animation graph ${graph}"
    VERBATIM)
endfunction()

# tarnu_generated_contracts(<assembly> <schema.proto> <output.cs>): writes the message contracts of
# a schema with ContractGen, before <assembly> compiles, when the schema or the generator changes.
# The output is rewritten only when its text changes, so a schema edit that leaves the contracts
# alone recompiles nothing. Call it after tarnu_csharp_assembly(<assembly> ... <output.cs>).
function(tarnu_generated_contracts assembly schema output)
  get_filename_component(name ${output} NAME)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    BYPRODUCTS ${output}
    COMMAND ${TARNU_MONO} ${TARNU_CONTRACTGEN} ${schema} ${output}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${schema} contractgen ${TARNU_CONTRACTGEN}
    COMMENT "Generating contracts from ${schema}"
    VERBATIM)
  add_custom_target(contracts_${assembly} DEPENDS ${stamp})
  add_dependencies(managed_${assembly} contracts_${assembly})
endfunction()

# tarnu_table_assets(<description> <asset name> <table file> ...): writes with Tools/TableTool the
# data description of the game's table assets (the ExlTableAsset script as object 1, then one
# table asset per text table, from 2 on, in the order given), for the data writer.
function(tarnu_table_assets description)
  # Arguments: <local id> <asset name> <table file> triples.
  set(files)
  set(position 0)
  foreach(arg ${ARGN})
    if(position EQUAL 2)
      list(APPEND files ${arg})
      set(position 0)
    else()
      math(EXPR position "${position} + 1")
    endif()
  endforeach()
  add_custom_command(OUTPUT ${description}
    COMMAND ${TARNU_MONO} ${TARNU_MANAGED_DIR}/TableTool.exe ${description} ${ARGN}
    DEPENDS managed_TableTool ${TARNU_MANAGED_DIR}/TableTool.exe ${files}
    COMMENT "Converting the text tables of ${description}"
    VERBATIM)
endfunction()

# tarnu_table_check(<stamp> <check> <list> <table folder>): the build checks the text tables of the
# folder with Tools/TableTool against the list (the stamp is written once they hold); the data that
# depends on the stamp is not built while they do not. The checks: "references" (every cell of a
# column the list declares names a row of its target table) and "columns" (every table has the
# columns its slot's column-index class in the game's table list resolves).
function(tarnu_table_check stamp check list folder)
  file(GLOB tables CONFIGURE_DEPENDS ${folder}/*.txt)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${TARNU_MONO} ${TARNU_MANAGED_DIR}/TableTool.exe --check-${check} ${list} ${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS managed_TableTool ${TARNU_MANAGED_DIR}/TableTool.exe ${list} ${tables}
    COMMENT "Checking the ${check} of the tables of ${folder}"
    VERBATIM)
endfunction()

# A target whose commands copy the whole build Data folder: it runs only once every assembly that
# is written into the folder's Managed/ is complete (a copy taken while one is being written finds
# its files half there). The dependencies are added after every folder was read.
function(tarnu_copies_data_folder target)
  set_property(GLOBAL APPEND PROPERTY TARNU_DATA_FOLDER_COPIES ${target})
endfunction()

function(tarnu_order_data_folder_copies)
  get_property(copies GLOBAL PROPERTY TARNU_DATA_FOLDER_COPIES)
  get_property(assemblies GLOBAL PROPERTY TARNU_DATA_FOLDER_ASSEMBLIES)
  foreach(copy ${copies})
    add_dependencies(${copy} ${assemblies})
  endforeach()
endfunction()
