# Writes a copy of the player's data folder whose player settings carry extra fields:
#   cmake -DSOURCE=<Data> -DTARGET=<folder> -DSAMPLE=<sample source folder> -DWRITER=<tarnu-datawriter>
#         "-DSETTINGS=<field = value;...>" -P MakeSettingsData.cmake
# The fields go into the PlayerSettings of the sample's mainData.content (replacing the sample's own
# line for the same field), which is compiled with the sample's other sources into mainData.
# The assemblies are linked, so that the copy runs the scripts as built.
file(REMOVE_RECURSE ${TARGET})
file(MAKE_DIRECTORY ${TARGET})
file(GLOB entries ${SOURCE}/*)
foreach(entry IN LISTS entries)
  get_filename_component(name "${entry}" NAME)
  if(name STREQUAL "Managed")
    file(CREATE_LINK "${entry}" "${TARGET}/Managed" SYMBOLIC)
  else()
    file(COPY "${entry}" DESTINATION ${TARGET})
  endif()
endforeach()
file(READ ${SAMPLE}/mainData.content text)
set(fields "")
foreach(field IN LISTS SETTINGS)
  string(REGEX REPLACE " *=.*" "" name "${field}")
  string(REGEX REPLACE "\n  ${name} = [^\n]*" "" text "${text}")
  string(APPEND fields "\n  ${field}")
endforeach()
string(REGEX REPLACE "(\nPlayerSettings {)" "\\1${fields}" text "${text}")
file(WRITE ${TARGET}/mainData.content "${text}")
# Written along the built script classes, as the sample's own main data is.
execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../Support/WriteSampleMainData.sh ${WRITER} ${SOURCE}/Managed ${SAMPLE}
  ${TARGET}/mainData.content ${TARGET} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${TARGET}/mainData.content)
