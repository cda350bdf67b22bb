# Checks every rig under assets/rigs/ against the baked atlases and copies it into
# ${GRINWICK_ASSET_DIR}/Rigs/. A rig that names an unknown bone or a picture its
# atlas lacks stops the build with the file and the fault. Each rig depends on every
# baked atlas layout, so a picture removed from an atlas checks the rigs again.
set(GRINWICK_RIG_DIR ${PROJECT_SOURCE_DIR}/assets/rigs)
file(GLOB grinwick_rigs CONFIGURE_DEPENDS ${GRINWICK_RIG_DIR}/*.json)
set(grinwick_atlas_layouts "")
foreach(output IN LISTS GRINWICK_ASSET_OUTPUTS)
  if(output MATCHES "/Atlases/[^/]+\\.json$")
    list(APPEND grinwick_atlas_layouts ${output})
  endif()
endforeach()
# The checker reads rigs with the engine's own loader; linked shared, a change to that loader does not
# link the checker again, so the rigs depend on the libraries themselves.
set(grinwick_rig_checker_libraries "")
if(GRINWICK_SHARED_LIBS)
  foreach(library engine_bones engine_render engine_storage engine_core)
    list(APPEND grinwick_rig_checker_libraries $<TARGET_FILE:${library}>)
  endforeach()
endif()
foreach(rig IN LISTS grinwick_rigs)
  get_filename_component(rig_file ${rig} NAME)
  set(output ${GRINWICK_ASSET_DIR}/Rigs/${rig_file})
  add_custom_command(
    OUTPUT ${output}
    COMMAND $<TARGET_FILE:rig_checker> ${GRINWICK_ASSET_DIR} ${rig}
    DEPENDS ${rig} rig_checker ${grinwick_rig_checker_libraries} ${grinwick_atlas_layouts}
    COMMENT "Checking rig ${rig_file}"
    VERBATIM)
  list(APPEND GRINWICK_ASSET_OUTPUTS ${output})
endforeach()
