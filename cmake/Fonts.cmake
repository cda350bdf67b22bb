# The game's font comes from Debian's fonts-comfortaa and is copied into the baked assets.
set(GRINWICK_FONT_SOURCE /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
set(GRINWICK_FONT_OUTPUT ${GRINWICK_ASSET_DIR}/Fonts/Comfortaa-Bold.ttf)
add_custom_command(
  OUTPUT ${GRINWICK_FONT_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${GRINWICK_FONT_SOURCE} ${GRINWICK_FONT_OUTPUT}
  DEPENDS ${GRINWICK_FONT_SOURCE}
  COMMENT "Copying the game font")
list(APPEND GRINWICK_ASSET_OUTPUTS ${GRINWICK_FONT_OUTPUT})

# The font's licence (the SIL Open Font License, with its copyright line) goes beside it: the OFL
# asks that every copy of the font carries it.
set(GRINWICK_FONT_LICENCE_SOURCE /usr/share/doc/fonts-comfortaa/OFL.txt.gz)
set(GRINWICK_FONT_LICENCE ${GRINWICK_ASSET_DIR}/Fonts/OFL.txt)
add_custom_command(
  OUTPUT ${GRINWICK_FONT_LICENCE}
  COMMAND sh -c "gzip -dc \"$0\" > \"$1.part\" && mv \"$1.part\" \"$1\"" ${GRINWICK_FONT_LICENCE_SOURCE} ${GRINWICK_FONT_LICENCE}
  DEPENDS ${GRINWICK_FONT_LICENCE_SOURCE}
  COMMENT "Copying the game font's licence"
  VERBATIM)
list(APPEND GRINWICK_ASSET_OUTPUTS ${GRINWICK_FONT_LICENCE})

# Cyrillic text is set in Andika (Debian's fonts-sil-andika), whose Cyrillic is drawn for children
# learning to read. Its licence is the OFL too; Debian keeps it in the package's copyright file, from
# which the licence's own text (with its copyright line) is taken for the copy beside the font.
set(GRINWICK_CYRILLIC_FONT_SOURCE /usr/share/fonts/truetype/andika/Andika-Bold.ttf)
set(GRINWICK_CYRILLIC_FONT_OUTPUT ${GRINWICK_ASSET_DIR}/Fonts/Andika-Bold.ttf)
add_custom_command(
  OUTPUT ${GRINWICK_CYRILLIC_FONT_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${GRINWICK_CYRILLIC_FONT_SOURCE} ${GRINWICK_CYRILLIC_FONT_OUTPUT}
  DEPENDS ${GRINWICK_CYRILLIC_FONT_SOURCE}
  COMMENT "Copying the Cyrillic font")
list(APPEND GRINWICK_ASSET_OUTPUTS ${GRINWICK_CYRILLIC_FONT_OUTPUT})

set(GRINWICK_CYRILLIC_FONT_LICENCE_SOURCE /usr/share/doc/fonts-sil-andika/copyright)
set(GRINWICK_CYRILLIC_FONT_LICENCE ${GRINWICK_ASSET_DIR}/Fonts/Andika-OFL.txt)
add_custom_command(
  OUTPUT ${GRINWICK_CYRILLIC_FONT_LICENCE}
  COMMAND sh -c "awk 'body && /^[^ ]/ { body = 0 } body { sub(/^ /, \"\"); if ($0 == \".\") $0 = \"\"; print } /^License: OFL/ && blank { body = 1 } { blank = ($0 == \"\") }' \"$0\" > \"$1.part\" && test -s \"$1.part\" && mv \"$1.part\" \"$1\"" ${GRINWICK_CYRILLIC_FONT_LICENCE_SOURCE} ${GRINWICK_CYRILLIC_FONT_LICENCE}
  DEPENDS ${GRINWICK_CYRILLIC_FONT_LICENCE_SOURCE}
  COMMENT "Copying the Cyrillic font's licence"
  VERBATIM)
list(APPEND GRINWICK_ASSET_OUTPUTS ${GRINWICK_CYRILLIC_FONT_LICENCE})
