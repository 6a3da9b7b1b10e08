# Writes the update tests' file list bundles, whose stamps are the SHA-256 of the bundles they
# list: "filelist.tarnu3d" (a, b, c, the resident ui/common served with b's bytes, the index and
# the data bundle) and "evillist.tarnu3d" (one name that climbs out of the storage folder).
# Arguments: WRITER (the data writer), KIT (folder of a, b, c), UPDATE (folder of index, data),
# OUT (output folder).
function(stamp var file)
  file(SHA256 ${file} hash)
  set(${var} ${hash} PARENT_SCOPE)
endfunction()
stamp(a ${KIT}/a.tarnu3d)
stamp(b ${KIT}/b.tarnu3d)
stamp(c ${KIT}/c.tarnu3d)
stamp(index ${UPDATE}/index.tarnu3d)
stamp(data ${UPDATE}/data.tarnu3d)

function(list_description file name lines)
  file(WRITE ${file}
    "bundle \"CAB-update-${name}\"\n"
    "object 1 AssetBundle\n"
    "  m_Name = \"${name}\"\n"
    "  m_Container = [\n"
    "    { first = \"${name}\", second = { preloadIndex = 0, preloadSize = 0, asset = ref 2 } }\n"
    "  ]\n"
    "  m_MainAsset = { preloadIndex = 0, preloadSize = 0, asset = ref 2 }\n"
    "end\n"
    "object 2 TextAsset\n"
    "  m_Name = \"${name}\"\n"
    "  m_Script = \"${lines}\"\n"
    "end\n")
endfunction()
file(MAKE_DIRECTORY ${OUT}/descriptions)
list_description(${OUT}/descriptions/filelist.tarnu3d.txt filelist
  "bundles/a.assetbundle$${a}\\nbundles/b.assetbundle$${b}\\nbundles/c.assetbundle$${c}\\nbundles/ui/common.assetbundle$${b}\\nindex.tarnu3d$${index}\\ndata.tarnu3d$${data}\\n")
list_description(${OUT}/descriptions/evillist.tarnu3d.txt evillist
  "../evil.assetbundle$${a}\\nindex.tarnu3d$${index}\\n")
execute_process(COMMAND ${WRITER} ${OUT} ${OUT}/descriptions/filelist.tarnu3d.txt ${OUT}/descriptions/evillist.tarnu3d.txt
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the file lists were not written")
endif()
