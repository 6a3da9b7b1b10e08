# Runs the data writer on the bad descriptions: it must fail, write none of them, and give each
# its expected message.
execute_process(COMMAND ${WRITER} --managed ${MANAGED} ${OUTPUT} ${DESCRIPTIONS} RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the writer ended with ${status}, not 1:\n${errors}")
endif()
set(expected
  "unknownfield.txt: line 8: the type 'MonoBehaviour' has no field 'spriteList'"
  "wrongtype.txt: line 8: sprites.paddingLeft: the field takes a number"
  "unknownclass.txt: line 7: the script class 'UIKit.NoSuchAtlas' of 'UIKit.dll' is not in the loaded assemblies"
  "badpng.txt: line 1: the file ../truncated.png is not a readable PNG image")
foreach(message IN LISTS expected)
  string(FIND "${errors}" "${message}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing \"${message}\" in:\n${errors}")
  endif()
endforeach()
file(GLOB written ${OUTPUT}/*)
if(written)
  message(FATAL_ERROR "the writer wrote files for bad descriptions: ${written}")
endif()
