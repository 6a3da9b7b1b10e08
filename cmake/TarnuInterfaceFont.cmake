# The interface kit's font: DejaVu Sans (fonts-dejavu-core) under the name the kit's glyph renderer
# opens from the application folder, the parent of the data folder.
include_guard(GLOBAL)

# tarnu_interface_font(<target> <application folder>): <target> copies the font into the folder.
function(tarnu_interface_font target folder)
  set(source /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  set(font ${folder}/InterfaceFont.ttf)
  add_custom_command(OUTPUT ${font}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${font}
    DEPENDS ${source}
    COMMENT "Copying the interface font into ${folder}")
  add_custom_target(${target} DEPENDS ${font})
endfunction()

# tarnu_glyph_functions(<executable>): the executable exports the glyph functions the kit's
# FreeTypeFont imports from "__Internal", kept though nothing native calls them.
function(tarnu_glyph_functions target)
  target_link_libraries(${target} PRIVATE tarnu_plugins)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  foreach(name InitFreeType InitFontFace SetFontSize RenderGraph)
    target_link_options(${target} PRIVATE -Wl,-u,${name})
  endforeach()
endfunction()
