# tarnu_content(NAME <name> OUTPUT_DIR <folder> OUTPUTS <variable> SOURCES <source>...
#               [DESCRIPTIONS <description>...] [DEPENDS <file or target>...] [RESOURCE_FIELDS <file>]
#               [TEXT_FIELDS <file> TEXT_TABLE <table source>])
# Compiles the sources of the authoring format (".content", and ".templates" files that hold only
# templates and write nothing; see Tools/README.md) together, so that
# their templates, shared assets and cross-file references resolve, and writes them with the given
# data-writer descriptions through the data writer into OUTPUT_DIR: one data file per source or
# description, named after it without ".content" or ".txt" (listed in the OUTPUTS variable). The
# scripts resolve in the build's assemblies (TARNU_MANAGED_DIR); DEPENDS names the assemblies'
# targets and the files the sources read (images); RESOURCE_FIELDS names the script fields whose
# texts must be resource paths of the build, one a line; TEXT_FIELDS the script fields whose numbers
# must be ids of the table source TEXT_TABLE (the text table). The list of sources and descriptions stays in
# the global property TARNU_CONTENT_<name> for tests that compile them again.
function(tarnu_content)
  cmake_parse_arguments(ARG "" "NAME;OUTPUT_DIR;OUTPUTS;RESOURCE_FIELDS;TEXT_FIELDS;TEXT_TABLE" "SOURCES;DESCRIPTIONS;DEPENDS" ${ARGN})
  set(checks)
  if(ARG_RESOURCE_FIELDS)
    list(APPEND checks --resource-fields ${ARG_RESOURCE_FIELDS})
  endif()
  if(ARG_TEXT_FIELDS)
    list(APPEND checks --text-fields ${ARG_TEXT_FIELDS} --text-table ${ARG_TEXT_TABLE})
  endif()
  set(outputs)
  foreach(source ${ARG_SOURCES} ${ARG_DESCRIPTIONS})
    if(source MATCHES "\\.templates$")
      continue()
    endif()
    get_filename_component(output ${source} NAME)
    string(REGEX REPLACE "\\.(content|txt)$" "" output ${output})
    list(APPEND outputs ${ARG_OUTPUT_DIR}/${output})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND tarnu-datawriter --managed ${TARNU_MANAGED_DIR} ${checks} ${ARG_OUTPUT_DIR} ${ARG_SOURCES} ${ARG_DESCRIPTIONS}
    DEPENDS tarnu-datawriter ${ARG_SOURCES} ${ARG_DESCRIPTIONS} ${ARG_DEPENDS} ${ARG_RESOURCE_FIELDS} ${ARG_TEXT_FIELDS} ${ARG_TEXT_TABLE}
    COMMENT "Compiling the content ${ARG_NAME}")
  set(${ARG_OUTPUTS} ${outputs} PARENT_SCOPE)
  set_property(GLOBAL PROPERTY TARNU_CONTENT_${ARG_NAME} ${ARG_SOURCES} ${ARG_DESCRIPTIONS})
endfunction()
