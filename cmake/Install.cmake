# What `cmake --install` puts under the prefix, in the usual places (GNUInstallDirs):
#   bin/grinwick                                       the program
#   share/grinwick/                                    the baked assets, found from the program's own folder
#   share/applications/, share/metainfo/              the launcher and the software centres' description
#   share/icons/hicolor/<size>/apps/                   the icon in every size, and the SVG it is drawn from
#   share/man/man6/grinwick.6                          the manual page, made from the program's --help table
# The program finds its assets by their place relative to its own folder, so a prefix that is moved
# (a package unpacked elsewhere, a copied folder) still runs. Install from a static build (the
# release preset): the development build's shared libraries are not installed.
include(GNUInstallDirs)

set(GRINWICK_APP_ID "com.quillmere.grinwick")
set(grinwick_data_dir ${CMAKE_INSTALL_DATADIR}/grinwick)
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE grinwick_bin_full)
cmake_path(ABSOLUTE_PATH grinwick_data_dir BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE grinwick_data_full)
cmake_path(RELATIVE_PATH grinwick_data_full BASE_DIRECTORY ${grinwick_bin_full} OUTPUT_VARIABLE grinwick_assets_from_program)
target_compile_definitions(grinwick PRIVATE GRINWICK_ASSETS_FROM_PROGRAM="${grinwick_assets_from_program}")

# The manual page: the program prints it from the same table as its --help.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/grinwick.6
  COMMAND grinwick --man-page > ${CMAKE_BINARY_DIR}/grinwick.6.part
  COMMAND ${CMAKE_COMMAND} -E rename ${CMAKE_BINARY_DIR}/grinwick.6.part ${CMAKE_BINARY_DIR}/grinwick.6
  DEPENDS grinwick
  COMMENT "Writing the manual page")
add_custom_target(man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/grinwick.6)

install(TARGETS grinwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${GRINWICK_ASSET_DIR}/ DESTINATION ${grinwick_data_dir})
install(FILES ${CMAKE_BINARY_DIR}/grinwick.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${GRINWICK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${GRINWICK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${GRINWICK_ASSET_DIR}/Icons/${size}x${size}/grinwick.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${GRINWICK_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/grinwick.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${GRINWICK_APP_ID}.svg)
