# Writes a copy of the player's data folder with one fault, for the start-up checks:
#   cmake -DSOURCE=<Data> -DTARGET=<folder> -DFAULT=<fault> -P MakeFaultyData.cmake
# Faults: engine-folder (a folder in place of the engine assembly), engine-empty, engine-cut (its
# first 4 KiB), engine-missing, zero-data-offset (mainData's header names data offset 0).
file(REMOVE_RECURSE ${TARGET})
file(COPY ${SOURCE}/ DESTINATION ${TARGET})
set(engine ${TARGET}/Managed/TarnuEngine.dll)
if(FAULT STREQUAL "engine-folder")
  file(REMOVE ${engine})
  file(MAKE_DIRECTORY ${engine})
elseif(FAULT STREQUAL "engine-empty")
  file(WRITE ${engine} "")
elseif(FAULT STREQUAL "engine-cut")
  execute_process(COMMAND head -c 4096 ${SOURCE}/Managed/TarnuEngine.dll OUTPUT_FILE ${engine} COMMAND_ERROR_IS_FATAL ANY)
elseif(FAULT STREQUAL "engine-missing")
  file(REMOVE ${engine})
elseif(FAULT STREQUAL "zero-data-offset")
  # The big-endian data offset is the header's fourth word (bytes 12 to 15).
  execute_process(COMMAND dd if=/dev/zero of=${TARGET}/mainData bs=1 seek=12 count=4 conv=notrunc status=none COMMAND_ERROR_IS_FATAL ANY)
else()
  message(FATAL_ERROR "unknown fault '${FAULT}'")
endif()
