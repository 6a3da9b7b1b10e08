# Writes a copy of the player's data folder whose player settings carry extra fields:
#   cmake -DSOURCE=<Data> -DTARGET=<folder> -DDESCRIPTION=<sample mainData.txt> -DWRITER=<tarnu-datawriter>
#         "-DSETTINGS=<field = value;...>" -P MakeSettingsData.cmake
# The fields go into the description's PlayerSettings object (replacing the sample's own line for
# the same field), which the writer turns into mainData.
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
file(READ ${DESCRIPTION} text)
set(fields "")
foreach(field IN LISTS SETTINGS)
  string(REGEX REPLACE " *=.*" "" name "${field}")
  string(REGEX REPLACE "\n  ${name} = [^\n]*" "" text "${text}")
  string(APPEND fields "\n  ${field}")
endforeach()
string(REGEX REPLACE "(object 1 PlayerSettings[^\n]*)" "\\1${fields}" text "${text}")
file(WRITE ${TARGET}/mainData.txt "${text}")
# Written along the built script classes, as the sample's own main data is.
execute_process(COMMAND ${WRITER} --managed ${SOURCE}/Managed ${TARGET} ${TARGET}/mainData.txt COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${TARGET}/mainData.txt)
