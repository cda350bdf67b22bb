# Copies the text tables under assets/localization/<lang>/ into
# ${GRINWICK_ASSET_DIR}/Localization/<lang>/, where the game reads them as
# "Localization/<lang>/<topic>-<lang>". The tables are used as written, so
# baking is a copy; one command per file, so only a changed table is copied again.
set(GRINWICK_LOCALIZATION_DIR ${PROJECT_SOURCE_DIR}/assets/localization)

file(GLOB_RECURSE grinwick_localization_tables CONFIGURE_DEPENDS ${GRINWICK_LOCALIZATION_DIR}/*.txt)
foreach(table IN LISTS grinwick_localization_tables)
  file(RELATIVE_PATH relative ${GRINWICK_LOCALIZATION_DIR} ${table})
  set(output ${GRINWICK_ASSET_DIR}/Localization/${relative})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${table} ${output}
    DEPENDS ${table}
    COMMENT "Copying the text table ${relative}"
    VERBATIM)
  list(APPEND GRINWICK_ASSET_OUTPUTS ${output})
endforeach()
