# Copies the tables folder TABLES into WORK with the table FAULT in place of its namesake, runs
# CHECKER on the copy and prints what it said; fails when the checker accepts the copy.
file(REMOVE_RECURSE ${WORK})
file(COPY ${TABLES}/ DESTINATION ${WORK})
file(COPY ${FAULT} DESTINATION ${WORK})
execute_process(COMMAND ${CHECKER} ${WORK} RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE said)
message("${said}")
if(status EQUAL 0)
  message(FATAL_ERROR "the checker accepted ${FAULT}")
endif()
