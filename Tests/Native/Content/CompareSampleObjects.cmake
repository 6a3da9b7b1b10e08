# Compiles the sample's content sources with object dumps and compares them with the recorded
# digest (see CMakeLists.txt), or with -DRECORD=ON records it anew. -DWRITER, -DDIGEST, -DMANAGED,
# -DWORK, -DRECORDED, -DSOURCES.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${WRITER} --managed ${MANAGED} --dump ${WORK}/dumps ${WORK}/data ${SOURCES}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the sample's content did not compile (status ${status}):\n${output}")
endif()
set(mode)
if(RECORD)
  set(mode --write)
endif()
execute_process(COMMAND ${DIGEST} ${WORK}/dumps ${RECORDED} ${mode} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the digest tool ${DIGEST} did not run: ${status}")
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "the sample's objects differ from the recorded ones")
endif()
