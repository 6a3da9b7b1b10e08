# Copies the tables folder TABLES into WORK with the table FAULT in place of its namesake, runs
# CHECKER on the copy and prints what it said; fails when the checker accepts the copy.
file(REMOVE_RECURSE ${WORK})
file(COPY ${TABLES}/ DESTINATION ${WORK})
# A copy keeps its timestamp and is skipped over a file of the same time: the namesake goes first,
# since a fresh checkout gives both the same time.
get_filename_component(faultName ${FAULT} NAME)
file(REMOVE ${WORK}/${faultName})
file(COPY ${FAULT} DESTINATION ${WORK})
execute_process(COMMAND ${CHECKER} ${WORK} RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE said)
message("${said}")
if(status EQUAL 0)
  message(FATAL_ERROR "the checker accepted ${FAULT}")
endif()
