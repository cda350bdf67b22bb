# The game's font comes from Debian's fonts-comfortaa and is copied into the baked assets.
set(GRINWICK_FONT_SOURCE /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
set(GRINWICK_FONT_OUTPUT ${GRINWICK_ASSET_DIR}/Fonts/Comfortaa-Bold.ttf)
add_custom_command(
  OUTPUT ${GRINWICK_FONT_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${GRINWICK_FONT_SOURCE} ${GRINWICK_FONT_OUTPUT}
  DEPENDS ${GRINWICK_FONT_SOURCE}
  COMMENT "Copying the game font")
list(APPEND GRINWICK_ASSET_OUTPUTS ${GRINWICK_FONT_OUTPUT})
