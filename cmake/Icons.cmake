# The program's icon in the desktop's usual sizes (hicolor), drawn from the one SVG of the tooth
# into the baked assets: Icons/<size>x<size>/grinwick.png. The window takes its icon from there
# too, and the install puts each size in share/icons/hicolor/.
set(GRINWICK_ICON_SVG ${PROJECT_SOURCE_DIR}/assets/icon/grinwick.svg)
set(GRINWICK_ICON_SIZES 16 24 32 48 64 128 256 512)
set(grinwick_icon_outputs "")
foreach(size IN LISTS GRINWICK_ICON_SIZES)
  list(APPEND grinwick_icon_outputs ${GRINWICK_ASSET_DIR}/Icons/${size}x${size}/grinwick.png)
endforeach()
add_custom_command(
  OUTPUT ${grinwick_icon_outputs}
  COMMAND atlas_baker --icon ${GRINWICK_ICON_SVG} ${GRINWICK_ASSET_DIR}/Icons ${GRINWICK_ICON_SIZES}
  DEPENDS ${GRINWICK_ICON_SVG} atlas_baker
  COMMENT "Drawing the program's icons")
list(APPEND GRINWICK_ASSET_OUTPUTS ${grinwick_icon_outputs})
