# Runs a house check on its fixture tree, a tree that breaks each rule: the check must fail (exit 1)
# and print exactly the faults in the fixture's expected.txt. Takes PYTHON, CHECK (the check's
# script), ARGS (its arguments, separated by spaces) and FIXTURE.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${PYTHON} ${CHECK} ${args} RESULT_VARIABLE result OUTPUT_VARIABLE output)
file(READ ${FIXTURE}/expected.txt expected)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the check of the fixture returned ${result}, not 1:\n${output}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the check of the fixture said:\n${output}\nexpected:\n${expected}")
endif()
