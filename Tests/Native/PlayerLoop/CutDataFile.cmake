# Copies a data folder and cuts one of its files short:
#   cmake -DSOURCE=<data folder> -DTARGET=<copy> -DFILE=<name> -DSIZE=<bytes> -P CutDataFile.cmake
file(REMOVE_RECURSE ${TARGET})
file(COPY ${SOURCE}/ DESTINATION ${TARGET})
execute_process(COMMAND truncate -s ${SIZE} ${TARGET}/${FILE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not cut ${TARGET}/${FILE} to ${SIZE} bytes")
endif()
