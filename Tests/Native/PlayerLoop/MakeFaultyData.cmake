# Writes a copy of the player's data folder with one fault, for the start-up and run checks:
#   cmake -DSOURCE=<Data> -DMAIN_DATA=<mainData> -DTARGET=<folder> -DFAULT=<fault> -P MakeFaultyData.cmake
# MAIN_DATA takes the place of the copy's own (the test data's, whose sign-in address reaches no
# server).
# Faults are <file>-<kind>, the file one of engine (the engine assembly), scripts, firstpass,
# uikit and sample (the game's and the sample's script assemblies), protowire (an assembly the
# game's assemblies reference), level (the level after the boot level), signin (the sign-in
# interface's assets), ui, interface, sharedassets (the second level's shared assets) and tables
# (the table asset); the kind one of folder (a folder in its place), empty, cut (its first 4 KiB,
# 100 bytes of a data file) and missing. zero-data-offset: mainData's header names
# data offset 0.
file(REMOVE_RECURSE ${TARGET})
file(COPY ${SOURCE}/ DESTINATION ${TARGET})
file(COPY_FILE ${MAIN_DATA} ${TARGET}/mainData)
if(FAULT STREQUAL "zero-data-offset")
  # The big-endian data offset is the header's fourth word (bytes 12 to 15).
  execute_process(COMMAND dd if=/dev/zero of=${TARGET}/mainData bs=1 seek=12 count=4 conv=notrunc status=none COMMAND_ERROR_IS_FATAL ANY)
  return()
endif()
set(files engine Managed/TarnuEngine.dll scripts Managed/GameScripts.dll firstpass Managed/GameScripts.FirstPass.dll
  uikit Managed/UIKit.dll sample Managed/TarnuSample.dll protowire Managed/ProtoWire.dll level level0 signin signin.assets
  ui ui.assets interface interface.assets sharedzero sharedassets0.assets sharedassets sharedassets1.assets tables tables.assets)
string(REGEX MATCH "^([a-z]+)-([a-z]+)$" parts "${FAULT}")
set(file ${CMAKE_MATCH_1})
set(kind ${CMAKE_MATCH_2})
list(FIND files "${file}" at)
if(NOT parts OR at EQUAL -1 OR NOT kind MATCHES "^(folder|empty|cut|missing)$")
  message(FATAL_ERROR "unknown fault '${FAULT}'")
endif()
math(EXPR at "${at} + 1")
list(GET files ${at} name)
set(path ${TARGET}/${name})
if(kind STREQUAL "folder")
  file(REMOVE ${path})
  file(MAKE_DIRECTORY ${path})
elseif(kind STREQUAL "empty")
  file(WRITE ${path} "")
elseif(kind STREQUAL "cut")
  set(size 4096)
  if(NOT name MATCHES "^Managed/")
    set(size 100)
  endif()
  execute_process(COMMAND head -c ${size} ${SOURCE}/${name} OUTPUT_FILE ${path} COMMAND_ERROR_IS_FATAL ANY)
else()
  file(REMOVE ${path})
endif()
