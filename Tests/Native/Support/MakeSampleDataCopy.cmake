# Writes the data folder that tests run the player on: the build's sample data folder with its own
# main data, whose sign-in address names no server, so that a test's player never reaches whatever
# listens on the sample's sign-in port (192.0.2.1 is a documentation address, which the client
# reaches only through the link's cipher that the sample does not set up: no socket is opened).
# Player settings given in SETTINGS replace the sample's own line for the same field.
#   cmake -DSOURCE=<Data> -DTARGET=<folder> -DSAMPLE=<sample source folder> -DWRITER=<tarnu-datawriter>
#         ["-DSETTINGS=<field = value;...>"] -P MakeSampleDataCopy.cmake
# The other entries are links to the build's, so that the copy runs the assets and scripts as built.
file(REMOVE_RECURSE ${TARGET})
file(MAKE_DIRECTORY ${TARGET})
file(GLOB entries ${SOURCE}/*)
foreach(entry IN LISTS entries)
  get_filename_component(name "${entry}" NAME)
  if(NOT name STREQUAL "mainData")
    file(CREATE_LINK "${entry}" "${TARGET}/${name}" SYMBOLIC)
  endif()
endforeach()
file(READ ${SAMPLE}/mainData.content text)
set(address "loginHost = 127.0.0.1\\r\\n")
string(FIND "${text}" "${address}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SAMPLE}/mainData.content gives no sign-in host '${address}'")
endif()
string(REPLACE "${address}" "loginHost = 192.0.2.1\\r\\n" text "${text}")
set(fields "")
foreach(field IN LISTS SETTINGS)
  string(REGEX REPLACE " *=.*" "" name "${field}")
  string(REGEX REPLACE "\n  ${name} = [^\n]*" "" text "${text}")
  string(APPEND fields "\n  ${field}")
endforeach()
string(REGEX REPLACE "(\nPlayerSettings {)" "\\1${fields}" text "${text}")
file(WRITE ${TARGET}/mainData.content "${text}")
# Written along the built script classes, as the sample's own main data is.
execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/WriteSampleMainData.sh ${WRITER} ${SOURCE}/Managed ${SAMPLE}
  ${TARGET}/mainData.content ${TARGET} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${TARGET}/mainData.content)
