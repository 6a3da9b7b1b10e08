# Runs the script layer check on the fixture tree: it must fail and name exactly the faults in
# expected.txt.
execute_process(COMMAND ${PYTHON} ${CHECK} ${FIXTURE} RESULT_VARIABLE result OUTPUT_VARIABLE output)
file(READ ${FIXTURE}/expected.txt expected)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the check of the fixture returned ${result}, not 1:\n${output}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the check of the fixture said:\n${output}\nexpected:\n${expected}")
endif()
