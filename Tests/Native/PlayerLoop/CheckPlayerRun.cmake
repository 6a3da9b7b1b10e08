# Runs the player and checks its exit status and that every expected line appears in its output:
#   cmake -DPLAYER=<tarnu> -DARGS=<a;b;...> -DSTATUS=<n> -DEXPECT=<regex;regex;...> -P CheckPlayerRun.cmake
execute_process(COMMAND ${PLAYER} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
set(all "${out}${err}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${all}")
endif()
foreach(line ${EXPECT})
  if(NOT all MATCHES "${line}")
    message(FATAL_ERROR "missing '${line}' in the output:\n${all}")
  endif()
endforeach()
